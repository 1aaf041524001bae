/*
 * Builds the sentences the sheet states for two passed checks. The contact-stress sentence depends
 * on the wheel material's group, and only tin bronze quotes its interval. The temperature sentence
 * comes from JudgeTemperatureRise.
 */
#include "CheckVerdicts.h"

#include "calc/MaterialTables.h"
#include "calc/ThermalBalance.h"
#include "record/Message.h"
#include "record/NumberText.h"

TranslatableText AllowableContactStressVerdict(const DesignRecord& r, int wheelMaterialIndex) {
    const std::string sigmaH = numberText(r.sigmaH);
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        return filledText(WD_TR("core", "[σH]=%1MPa在区间(%2～%3)MPa内，取值合理。"),
                          {sigmaH, numberText(r.sigmaHLow), numberText(r.sigmaHHigh)});
    case WheelGroup::AluminiumIronBronze:
        return filledText(WD_TR("core", "[σH]=%1MPa不小于100MPa，取值合理。"), {sigmaH});
    case WheelGroup::GreyCastIron:
        return filledText(WD_TR("core", "[σH]=%1MPa不小于140MPa，取值合理。"), {sigmaH});
    // A wheel material with no group gives an empty text.
    case WheelGroup::None:
        break;
    }
    return {};
}

TranslatableText TemperatureRiseVerdict(const DesignRecord& r) {
    const TemperatureJudgement judgement = JudgeTemperatureRise(r);
    if (judgement.verdict == TemperatureVerdict::WithinLimits) {
        return filledText(
            WD_TR("core", "润滑油的温升Δt=%1℃在55～70℃之间，设计者确认符合设计要求。"),
            {numberText(r.deltaT)});
    }
    // Every judgement other than WithinLimits is stated by the judgement's own message.
    return translatableText(judgement.message);
}
