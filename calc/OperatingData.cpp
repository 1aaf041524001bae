#include "OperatingData.h"

#include "MaterialTables.h"
#include "Storable.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

namespace {
bool atMaterial(int position, std::size_t count) {
    return position >= 1 && position <= static_cast<int>(count);
}
} // namespace

StepReadiness ChooseWheelMaterial(DesignRecord& record, int wheelMaterialIndex,
                                  int wormMaterialIndex) {
    if (!atMaterial(wheelMaterialIndex, kWheelMaterials.size())) {
        return StepReadiness::NotReady;
    }
    const WheelMaterial& material = kWheelMaterials[static_cast<std::size_t>(wheelMaterialIndex - 1)];
    record.sigmaB = material.sigmaB;
    if (material.sigmaS) {
        record.sigmaS = *material.sigmaS;
    }
    if (material.sigmaBB) {
        record.sigmaBB = *material.sigmaBB;
    }
    record.vsAllow = material.vsAllow;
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
    if (loadCharacterPosition != kHeavyShock) {
        return std::nullopt;
    }
    return Message{MessageStyle::Information, "对不起，本软件暂不考虑此种情况。\r\n"
                                              "您将在本软件以后的版本中使用这项功能。"};
}

std::optional<Message> CheckDailyHours(float hoursPerDay) {
    if (hoursPerDay != 0 && hoursPerDay <= 24.0f) {
        return std::nullopt;
    }
    return invalidParameter();
}

WheelSpeed ComputeWheelSpeed(DesignRecord& record) {
    if (record.ratio == 0) {
        return {Message{MessageStyle::Exclamation,
                        "传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。"},
                {}};
    }
    const float quotient = record.n1 / record.ratio;
    const float n2 = roundSingle(quotient, 2);
    if (!storable(n2)) {
        return {outOfRange("蜗轮转速n2"), {}};
    }
    record.n2 = n2;
    return {std::nullopt, numberText(n2)};
}
