#pragma once

#include "record/DesignRecord.h"
#include "record/Message.h"
#include "record/ParameterList.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

enum class DesignOutcome {
    Complete, // the step 5 parameter list is composed
    Stopped,  // a rule of the method stopped the design
    Unusable, // the design lacks a key the path needs, or mixes keys that do not go together
};

// Where and why a design stopped: what the step window would have shown.
struct DesignStop {
    int step = 0;      // 1 to 5
    std::string where; // the entry or button, as the window labels it ("[σH]", "检验Kv")
    std::string text;  // the message, line breaks CR LF
    // The box the window shows (icon and buttons); none where the window stops
    // without a message and the text only says why.
    std::optional<MessageStyle> style;
    // The marked template of the message and its arguments, for a front end
    // that shows it translated; no source when the text is itself marked.
    const char* source = nullptr;
    std::vector<std::string> args{};
};

// A value the design left to the program ("auto") and the text it typed.
struct LookedUp {
    std::string key;
    std::string text;
};

// The outcome of one run of a design through the five steps.
struct DesignResult {
    DesignOutcome outcome = DesignOutcome::Unusable;
    DesignStop stop; // Stopped
    Message cause;   // Unusable: names the design (file), the line and the key
    DesignRecord record;
    StepOneChoiceTexts choices;     // the texts of the four step 1 lists
    std::string list;               // the parameter list so far, CR LF line ends
    std::vector<LookedUp> lookedUp; // in the order they were typed
    // The checks that ran and passed for the values of this result, by name
    // ("sigmaH", "Kv", "material", "bending", "temperature"), each with the
    // sentence it states. A check that did not run states nothing.
    std::map<std::string, TranslatableText> verdicts;
};
