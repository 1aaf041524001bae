#pragma once

#include "record/Translatable.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Why the solid model cannot be built, as the model itself says it: the
// Chinese text (what()) filled from a marked template and its arguments, so
// that a front end shows it in the interface's language.
class ModelFailure : public std::runtime_error {
public:
    explicit ModelFailure(const char* source, std::vector<std::string> args = {})
        : std::runtime_error(fillTemplate(source, args)), source_(source), args_(std::move(args)) {}

    const char* source() const { return source_; }
    const std::vector<std::string>& args() const { return args_; }

private:
    const char* source_;
    std::vector<std::string> args_;
};
