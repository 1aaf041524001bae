#include "CheckVerdicts.h"

#include "calc/MaterialTables.h"
#include "calc/ThermalBalance.h"
#include "record/NumberText.h"

std::string AllowableContactStressVerdict(const DesignRecord& r, int wheelMaterialIndex) {
    const std::string sigmaH = "[σH]=" + numberText(r.sigmaH) + "MPa";
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        return sigmaH + "在区间(" + numberText(r.sigmaHLow) + "～" + numberText(r.sigmaHHigh) +
               ")MPa内，取值合理。";
    case WheelGroup::AluminiumIronBronze:
        return sigmaH + "不小于100MPa，取值合理。";
    case WheelGroup::GreyCastIron:
        return sigmaH + "不小于140MPa，取值合理。";
    case WheelGroup::None:
        break;
    }
    return {};
}

std::string TemperatureRiseVerdict(const DesignRecord& r) {
    const TemperatureJudgement judgement = JudgeTemperatureRise(r);
    if (judgement.verdict == TemperatureVerdict::WithinLimits) {
        return "润滑油的温升Δt=" + numberText(r.deltaT) +
               "℃在55～70℃之间，设计者确认符合设计要求。";
    }
    return judgement.message.text;
}
