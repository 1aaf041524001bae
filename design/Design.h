#pragma once

#include "record/Message.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value a design gives one key.
struct DesignValue {
    std::string text;  // UTF-8, blanks around it trimmed
    int position = -1; // lists: the chosen item's position in the step window's list
    int line = 0;      // where the key stands in the file, from 1; 0 when set by code
};

// Why a key's value cannot be used: a marked template that begins with the
// key ("键“%1”：…") and its arguments after the key; none when it can be used.
struct KeyRefusal {
    const char* source = nullptr;
    std::vector<std::string> args{};

    explicit operator bool() const { return source != nullptr; }
};

// A design as the engineer would type it into the five step windows: the text
// of each entry, the item of each list and the answer to each question, by key
// (DesignKey lists the keys). Written as a file it is UTF-8 text, one
// "key = value" a line, blank lines and lines starting with "#" ignored.
//
//     std::string error;
//     auto design = Design::parse(bytes, "drive.design", &error);
//     design->set("z1", "2");              // a change made by code
//     DesignResult result = runDesign(*design);
class Design {
public:
    // An empty design; `name` names it in error texts (usually its file).
    explicit Design(std::string name = {}) : name_(std::move(name)) {}

    // The design in `bytes`, read from the file called `name`; nullopt when the
    // input is unusable, with `error` naming the file, the line and the key
    // (`message`: the same filled from its marked template, the file and the
    // line its prefix). Every key must be known, given once, with a value its
    // entry, list or question can hold.
    static std::optional<Design> parse(std::string_view bytes, std::string_view name,
                                       std::string* error, Message* message = nullptr);

    // The value of a key, or nullptr when the design does not give it.
    const DesignValue* value(std::string_view key) const;

    // Gives `key` the value `text` (an entry's text, a list item by its text or
    // position, "yes"/"no"), replacing what it held. Refused, with the design
    // unchanged and `error` saying why, when the key is unknown or cannot hold
    // that value.
    bool set(std::string_view key, std::string_view text, std::string* error = nullptr);

    // Whether the text of `key` was looked up in a table (the lookedUp line).
    bool lookedUp(std::string_view key) const;
    // The keys of the lookedUp line, in the order of the keys.
    const std::vector<std::string>& lookedUpKeys() const { return lookedUp_; }
    // Notes the text of `key` as looked up; refused unless the key takes "auto".
    bool setLookedUp(std::string_view key);

    // Takes the key out of the design, as if the file did not give it.
    void remove(std::string_view key);

    const std::string& name() const { return name_; }
    // Every value the design gives, by key.
    const std::map<std::string, DesignValue, std::less<>>& values() const { return values_; }

    // The error for a key the design needs but does not give.
    Message missingKey(std::string_view key) const;
    // The error for a value the design gives but cannot use, naming where it
    // stands: `source` a marked template "键“%1”：…" of the key alone.
    Message keyError(std::string_view key, const char* source) const;

private:
    // Reads the lookedUp line; why it cannot be used, or empty.
    KeyRefusal readLookedUp(std::string_view keys, int line);

    std::string name_;
    std::map<std::string, DesignValue, std::less<>> values_;
    std::vector<std::string> lookedUp_;
    int lookedUpLine_ = 0;
};
