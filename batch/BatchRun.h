#pragma once

#include "DesignFile.h"
#include "record/DesignRecord.h"
#include "record/Message.h"
#include "record/ParameterList.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

enum class BatchOutcome {
    Complete, // the step 5 parameter list is composed
    Refused,  // a rule of the method stopped the design
    Unusable, // the design file lacks a key the path needs
};

struct BatchResult {
    BatchOutcome outcome = BatchOutcome::Unusable;
    QString error; // Refused: the step, the entry or button and the message; Unusable: the cause
    DesignRecord record;
    StepOneChoiceTexts choices;
    std::string list; // the parameter list, CR LF line ends
};

// The forward path of the five step windows on a design file: each entry's
// text typed as a whole, each button pressed in turn, every check and message
// as the windows give them, up to the complete parameter list of step 5.
class BatchRun {
public:
    explicit BatchRun(const DesignFile& design) : design_(design) {}

    BatchResult run();

private:
    bool stepOne();
    bool stepTwo();
    bool stepThree();
    bool stepFour();
    bool stepFive();

    // The text a key gives, or nullopt (the run then is unusable) when the file lacks it.
    std::optional<std::string> required(std::string_view key);
    // The text a key gives, or `initial` when the file lacks it.
    std::string optional(std::string_view key, std::string_view initial) const;
    int position(std::string_view key);
    // "yes" unless the file says "no".
    bool answeredYes(std::string_view key) const;

    // Stops the run with a refusal of step `step` at the named entry or button.
    bool refuse(int step, std::string_view where, const std::string& text);
    bool refuse(int step, std::string_view where, const Message& message) {
        return refuse(step, where, message.text);
    }

    const DesignFile& design_;
    BatchResult result_;
    int wheelMaterialIndex_ = -1;
    int workingCondition_ = -1;
};
