#pragma once

#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>
#include <string_view>

// Step 5: the bending fatigue check of the wheel teeth.

struct BendingStress {
    std::optional<Message> refusal; // a zero d1, d2 or m; sigmaF stays as it was
    std::string text;               // σF with its unit
};

struct ToothFormFactor {
    bool usable = false;  // YF ≠ 0 and YF ≤ 3
    BendingStress stress; // computed only when usable
};
ToothFormFactor SetToothFormFactor(DesignRecord& record, std::string_view YFText);
BendingStress ComputeBendingStress(DesignRecord& record);

void ComputeAllowableBendingStress(DesignRecord& record, int wheelMaterialIndex);

struct BendingVerdict {
    bool passed = false;
    Message message;
    std::string allowableText; // [σF] with its unit, shown when passed
};
BendingVerdict JudgeBendingStrength(const DesignRecord& record);
