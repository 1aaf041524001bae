#pragma once

#include "EntryCheck.h"
#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>
#include <string_view>

// Step 3: sizing by the contact strength of the wheel flank.

// Stores the value of the [σH] text in sigmaH, then judges it by the group of
// the wheel material.
EntryCheck CheckAllowableContactStress(DesignRecord& record, std::string_view sigmaHText,
                                       int wheelMaterialIndex);

struct RequiredM3q {
    std::optional<Message> refusal; // a zero z2 or [σH]; the record stays as it was
    std::string text;               // the text of m3qMin
};
RequiredM3q ComputeRequiredM3q(DesignRecord& record, std::string_view ZEText);

// The worm entries of step 3, in their tab order.
enum class WormEntry { q, d1, m };

// Step 3 shows its parameters only with q, d1 and m given and not 0: the
// speeds, the geometry and the bending stress divide by them. The first one
// missing, in tab order, is refused.
std::optional<MissingEntry<WormEntry>>
CheckWormParameters(std::string_view qText, std::string_view d1Text, std::string_view mText);

void TakeWormParameters(DesignRecord& record, std::string_view qText, std::string_view d1Text,
                        std::string_view mText);

struct SpeedTexts {
    std::string v2;
    std::string gamma;
    std::string vs;
};
struct Speeds {
    std::optional<Message> refusal; // a zero q or γ; the record stays as it was
    SpeedTexts texts;
};
Speeds ComputeSpeeds(DesignRecord& record);
