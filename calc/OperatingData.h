#pragma once

#include "EntryCheck.h"
#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>

// Step 1: operating data and materials.

// Whether step 1 may be concluded: both material lists stand at a material.
enum class StepReadiness { NotReady, Ready };

StepReadiness ChooseWheelMaterial(DesignRecord& record, int wheelMaterialIndex,
                                  int wormMaterialIndex);
StepReadiness ChooseWormMaterial(DesignRecord& record, int wormMaterialIndex,
                                 int wheelMaterialIndex);

// Heavy shock is refused with an information message; the list then falls
// back to this position.
inline constexpr int kLoadCharacterFallback = 0;
std::optional<Message> CheckLoadCharacter(int loadCharacterPosition);

// Daily hours are accepted when not 0 and not above 24.
std::optional<Message> CheckDailyHours(float hoursPerDay);

// n2 = n1 / ratio in single precision, rounded to two decimals. A zero ratio is
// refused and leaves n2 as it was.
struct WheelSpeed {
    std::optional<Message> refusal;
    std::string text; // the text of n2
};
WheelSpeed ComputeWheelSpeed(DesignRecord& record);

// The operating data entries of step 1, in their tab order.
enum class OperatingEntry { P1, ratio, n1, lifeYears, hoursPerDay };

// Step 1 concludes ("显示参数", "下一步") only with every operating datum
// given and not 0: later steps divide by them or multiply them into the
// stress cycles. The first one missing, in tab order, is refused.
std::optional<MissingEntry<OperatingEntry>> CheckOperatingData(const DesignRecord& record);
