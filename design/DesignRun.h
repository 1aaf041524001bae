#pragma once

#include "Design.h"
#include "DesignResult.h"
#include "TableLookUps.h"
#include "record/Message.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where a run stands once step 3 shows the required m³q: everything the rest
// of the path (the worm row, steps 4 and 5) starts from.
struct RequiredM3qPoint {
    DesignResult result; // the record, the choices, the list through step 2, the look-ups so far
    int wheelMaterialIndex = -1;
    int wormMaterialIndex = -1;
    int workingCondition = -1;
};

// One run of a design along the forward path of the five step windows: each
// entry's text typed as a whole, each list chosen, each button pressed in
// turn, every check and message as the windows give them, up to the complete
// parameter list of step 5 or the first stop.
class DesignRun {
public:
    explicit DesignRun(const Design& design) : design_(design) {}

    DesignResult run();

    // The run up to the required m³q of step 3. The point reached, or nullopt
    // when the design stops or is unusable before it; `before` then says why.
    std::optional<RequiredM3qPoint> runToRequiredM3q(DesignResult& before);
    // The rest of the path from `point` (the worm row of step 3, steps 4 and 5)
    // with the design's texts: run() is runToRequiredM3q then runFrom.
    DesignResult runFrom(const RequiredM3qPoint& point);

private:
    bool stepOne();
    bool stepTwo();
    // Step 3 up to the required m³q ([σH], ZE), then the worm row and the speeds.
    bool requiredM3q();
    bool stepThree();
    bool stepFour();
    bool stepFive();

    // The text a key gives, or nullopt (the run then is unusable) when the design lacks it.
    std::optional<std::string> required(std::string_view key);
    // The text of an entry the design may leave to a table look-up ("auto"):
    // the design's own text, or the looked-up one, noted in lookedUp. nullopt
    // when the key is missing (unusable) or the look-up is refused (a stop).
    std::optional<std::string> typedOrLookedUp(int step, std::string_view where,
                                               std::string_view key,
                                               const std::function<LookUp()>& lookUp);
    bool isAuto(std::string_view key) const;
    // m³q, q and d1 follow m: all from the table ("auto" or absent) or none.
    bool wormRowKeysAgree();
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
    int wormMaterialIndex_ = -1;
};

// The design run once: the same as DesignRun(design).run(). An entry given as
// "auto" (sigmaH, ZE, m with m3q, q and d1, rho, YF) takes the text of its
// table look-up (TableLookUps.h), typed as the engineer would type it.
inline DesignResult runDesign(const Design& design) {
    return DesignRun(design).run();
}

// The stops of step 3 before the required m³q for an entry left empty: [σH]
// (ZE cannot be entered) and ZE (m³q cannot be computed).
DesignStop EmptyAllowableContactStressStop();
DesignStop EmptyElasticCoefficientStop();

// Where a run stopped and the message as the window shows it, its line breaks
// dropped: "第3步 [σH]: …".
std::string stopText(const DesignStop& stop);
