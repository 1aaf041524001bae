#pragma once

#include "record/Translatable.h"

#include <map>
#include <string>

// The checks of the windows that passed for the values the entries hold now,
// each with the sentence it states, by name ("sigmaH", "Kv", "material",
// "bending", "temperature"). A window notes a check when it passes and
// withdraws it when an entry the check ran with changes, so the sheet states
// only what was checked.
class PassedChecks {
public:
    void pass(const std::string& name, TranslatableText verdict) {
        verdicts_[name] = std::move(verdict);
    }
    void withdraw(const std::string& name) { verdicts_.erase(name); }
    bool passed(const std::string& name) const { return verdicts_.count(name) != 0; }
    const std::map<std::string, TranslatableText>& verdicts() const { return verdicts_; }

private:
    std::map<std::string, TranslatableText> verdicts_;
};
