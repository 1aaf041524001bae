/*
 * Validates the step 1 choices and entries and applies them to a DesignRecord. Choosing a material
 * copies its table constants into the record and reports whether both lists stand at a material.
 * The checks return a message only when an entry is refused, and ComputeWheelSpeed derives n2 from
 * n1 and the ratio. A refused material choice or wheel speed leaves the record as it was.
 */
#include "OperatingData.h"

#include "MaterialTables.h"
#include "Storable.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

namespace {
// Material positions start at 1 because position 0 is the list heading; count is the table size,
// so 0, negatives and positions past the table all fail.
bool atMaterial(int position, std::size_t count) {
    return position >= 1 && position <= static_cast<int>(count);
}

Message zeroRatio() {
    return {MessageStyle::Exclamation,
            WD_TR("core", "传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。")};
}

// Builds the exclamation asking for an entry, with the entry's caption filled in as %1.
Message enter(const std::string& name) {
    return filledMessage(MessageStyle::Exclamation, WD_TR("core", "请输入%1。"), {name});
}
} // namespace

StepReadiness ChooseWheelMaterial(DesignRecord& record, int wheelMaterialIndex,
                                  int wormMaterialIndex) {
    if (!atMaterial(wheelMaterialIndex, kWheelMaterials.size())) {
        return StepReadiness::NotReady;
    }
    const WheelMaterial& material =
        kWheelMaterials[static_cast<std::size_t>(wheelMaterialIndex - 1)];
    // A constant the material has no value for is 0, whatever an earlier
    // choice gave: the design depends on the material chosen, not on the
    // order of the choices (a design file knows only the last one).
    record.sigmaB = material.sigmaB;
    record.sigmaS = material.sigmaS.value_or(0.0f);
    record.sigmaBB = material.sigmaBB.value_or(0.0f);
    record.vsAllow = material.vsAllow;
    // Readiness needs only the other index to be at least 1; e.g. wheel 3 with worm 0 stores the
    // wheel constants yet reports NotReady.
    return wormMaterialIndex >= 1 ? StepReadiness::Ready : StepReadiness::NotReady;
}

StepReadiness ChooseWormMaterial(DesignRecord& record, int wormMaterialIndex,
                                 int wheelMaterialIndex) {
    if (!atMaterial(wormMaterialIndex, kWormMaterials.size())) {
        return StepReadiness::NotReady;
    }
    record.wormHardness = kWormMaterials[static_cast<std::size_t>(wormMaterialIndex - 1)].hardness;
    return wheelMaterialIndex >= 1 ? StepReadiness::Ready : StepReadiness::NotReady;
}

std::optional<Message> CheckLoadCharacter(int loadCharacterPosition) {
    // Only heavy shock at position 2 is refused; uniform load, moderate shock and any other
    // position pass without a message.
    if (loadCharacterPosition != kHeavyShock) {
        return std::nullopt;
    }
    return Message{MessageStyle::Information,
                   WD_TR("core", "对不起，本软件暂不考虑此种情况。\r\n"
                                 "您将在本软件以后的版本中使用这项功能。")};
}

std::optional<Message> CheckDailyHours(float hoursPerDay) {
    // Any value other than 0, up to and including 24, passes; a NaN fails the upper-bound test and
    // is refused.
    if (hoursPerDay != 0 && hoursPerDay <= 24.0f) {
        return std::nullopt;
    }
    return invalidParameter();
}

WheelSpeed ComputeWheelSpeed(DesignRecord& record) {
    // Checked before dividing, so a zero ratio gives the refusal instead of an infinite quotient.
    if (record.ratio == 0) {
        return {zeroRatio(), {}};
    }
    const float quotient = record.n1 / record.ratio;
    // Example: n1 = 1440 and ratio = 20 give 72; n1 = 1000 and ratio = 3 give 333.333…, stored as
    // 333.33.
    const float n2 = roundSingle(quotient, 2);
    if (!storable(n2)) {
        return {outOfRange(WD_TR("core", "蜗轮转速n2")), {}};
    }
    record.n2 = n2;
    return {std::nullopt, numberText(n2)};
}

std::optional<MissingEntry<OperatingEntry>> CheckOperatingData(const DesignRecord& record) {
    // The checks stop at the first zero entry, so each call names one entry; the ratio reuses the
    // zero-ratio message that ComputeWheelSpeed gives.
    if (record.P1 == 0) {
        return MissingEntry<OperatingEntry>{OperatingEntry::P1, enter(WD_TR("core", "输入功率P1"))};
    }
    if (record.ratio == 0) {
        return MissingEntry<OperatingEntry>{OperatingEntry::ratio, zeroRatio()};
    }
    if (record.n1 == 0) {
        return MissingEntry<OperatingEntry>{OperatingEntry::n1, enter(WD_TR("core", "蜗杆转速n1"))};
    }
    if (record.lifeYears == 0) {
        return MissingEntry<OperatingEntry>{OperatingEntry::lifeYears,
                                            enter(WD_TR("core", "预计使用寿命"))};
    }
    if (record.hoursPerDay == 0) {
        return MissingEntry<OperatingEntry>{OperatingEntry::hoursPerDay,
                                            enter(WD_TR("core", "每天工作时间"))};
    }
    return std::nullopt;
}
