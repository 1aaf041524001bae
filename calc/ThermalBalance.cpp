/*
 * Computes the closed-drive oil temperature rise in steps that share the record.
 * EstimateHousingArea sets A from the centre distance a, and SetHeatTransferCoefficient stores h.
 * ComputeTemperatureRise then combines A and h with P1 and η into deltaT. JudgeTemperatureRise
 * sorts deltaT against the 55–70 ℃ band, and CoolingAdvice returns a fixed message.
 */
#include "ThermalBalance.h"

#include "Storable.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

#include <cmath>

std::string EstimateHousingArea(DesignRecord& r) {
    // Example: a = 200 mm gives 0.33 × 2^1.75 ≈ 1.110, stored as 1.11.
    const float area = roundDouble(0.33 * std::pow(r.a / 100.0, 1.75), 2);
    if (!storable(area)) {
        // No area can be estimated for such a centre distance: with A at 0 the
        // temperature rise is refused instead of using an earlier area.
        r.A = 0;
        return outOfRange(WD_TR("core", "估算箱体散热面积A")).text;
    }
    r.A = area;
    return WD_TR("core", "估算箱体散热面积A=") + numberText(r.A) + "m·m";
}

bool SetHeatTransferCoefficient(DesignRecord& r, std::string_view hText) {
    // h is stored even when it is 0; the false return then marks it unusable, and
    // ComputeTemperatureRise refuses on it.
    r.hHeat = entrySingle(hText);
    return r.hHeat != 0;
}

std::optional<Message> ComputeTemperatureRise(DesignRecord& r) {
    // A is checked before h, so when both are 0 the message names the area.
    if (r.A == 0) {
        return zeroDivisor(WD_TR("core", "估算箱体散热面积A"), WD_TR("core", "润滑油的温升Δt"));
    }
    if (r.hHeat == 0) {
        return zeroDivisor(WD_TR("core", "表面传热系数h"), WD_TR("core", "润滑油的温升Δt"));
    }
    // Example: P1 = 5, η = 0.8, h = 15 and A = 1.11 give 1000 × 0.2 × 5 ÷ 15 ÷ 1.11 ≈ 60.06, which
    // falls within 55–70.
    const double rise = ((((1.0 - r.eta) * 1000) * r.P1) / r.hHeat) / r.A;
    if (!storable(rise)) {
        return outOfRange(WD_TR("core", "润滑油的温升Δt"));
    }
    r.deltaT = roundSingle(static_cast<float>(rise), 2);
    return std::nullopt;
}

TemperatureJudgement JudgeTemperatureRise(const DesignRecord& r) {
    const std::string rise = numberText(r.deltaT);
    const std::string accepted = rise + "℃";
    // Both limits are strict, so exactly 55 or exactly 70 falls into the within-limits question;
    // the accepted text is the same for all three verdicts.
    if (r.deltaT < 55.0f) {
        return {TemperatureVerdict::BelowLimit,
                filledMessage(MessageStyle::Information,
                              WD_TR("core", "润滑油的温升Δt=%1℃小于55～70℃，蜗杆传动工作正常。"),
                              {rise}),
                accepted};
    }
    if (r.deltaT > 70.0f) {
        return {
            TemperatureVerdict::AboveLimit,
            filledMessage(MessageStyle::Critical,
                          WD_TR("core", "润滑油的温升Δt=%1℃大于55～70℃，蜗杆传动工作不正常！\r\n"
                                        "请重新选取表面传热系数h。"),
                          {rise}),
            accepted};
    }
    return {TemperatureVerdict::WithinLimits,
            filledMessage(MessageStyle::Question,
                          WD_TR("core", "润滑油的温升Δt=%1℃在55～70℃之间，是否符合设计要求？\r\n"
                                        "如果不符合，请重新选取表面传热系数h。"),
                          {rise}),
            accepted};
}

Message CoolingAdvice() {
    return {MessageStyle::Information, WD_TR("core", "建议采取如下措施提高散热能力：\r\n"
                                                     "\r\n"
                                                     "＞在箱体外表面加散热片以增加散热面积。\r\n"
                                                     "＞在蜗杆轴端安装风扇，加风扇后h=18～35，\r\n"
                                                     "  蜗杆转速高时取大值，反之取小值。\r\n"
                                                     "＞在油池内安装蛇形水管。\r\n"
                                                     "＞采用压力喷油循环润滑。")};
}
