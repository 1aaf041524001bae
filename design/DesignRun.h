#pragma once

#include "Design.h"
#include "DesignResult.h"
#include "record/Message.h"

#include <optional>
#include <string>
#include <string_view>

// One run of a design along the forward path of the five step windows: each
// entry's text typed as a whole, each list chosen, each button pressed in
// turn, every check and message as the windows give them, up to the complete
// parameter list of step 5 or the first stop.
class DesignRun {
public:
    explicit DesignRun(const Design& design) : design_(design) {}

    DesignResult run();

private:
    bool stepOne();
    bool stepTwo();
    bool stepThree();
    bool stepFour();
    bool stepFive();

    // The text a key gives, or nullopt (the run then is unusable) when the design lacks it.
    std::optional<std::string> required(std::string_view key);
    // The text a key gives, or `initial` when the design lacks it.
    std::string optional(std::string_view key, std::string_view initial) const;
    int position(std::string_view key);
    // "yes" unless the design says "no".
    bool answeredYes(std::string_view key) const;

    // Stops the run in step `step` at the named entry or button: with the
    // window's message box, or with a text saying why the window goes no further.
    bool refuse(int step, std::string_view where, const std::string& text);
    bool refuse(int step, std::string_view where, const Message& message);

    const Design& design_;
    DesignResult result_;
    int wheelMaterialIndex_ = -1;
    int workingCondition_ = -1;
};

// The design run once: the same as DesignRun(design).run().
inline DesignResult runDesign(const Design& design) {
    return DesignRun(design).run();
}
