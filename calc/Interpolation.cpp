/*
 * Interpolates linearly between two table rows: the friction angle, given in degrees and minutes,
 * against the sliding speed, and the tooth form factor against the equivalent tooth count. Each
 * function first refuses two rows with the same abscissa. It then hands its value to result, which
 * rejects a value beyond the single range and otherwise rounds it to three decimals and appends
 * the unit.
 */
#include "Interpolation.h"

#include "Storable.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

namespace {

Message equalAbscissae(const char* abscissa) {
    return filledMessage(MessageStyle::Exclamation,
                         WD_TR("core", "两行的%1值相同，无法插值！请输入两个不同的%1值。"),
                         {abscissa});
}

// The value as a single, rounded to three decimals (the pattern "0.###").
Interpolated result(double value, const char* unit) {
    // A value out of range yields 0 together with the refusal message.
    if (!storable(value)) {
        return {outOfRange(WD_TR("core", "中间值")), 0, {}};
    }
    const float rounded = roundSingle(static_cast<float>(value), 3);
    return {std::nullopt, rounded, numberText(rounded) + unit};
}

} // namespace

Interpolated InterpolateFrictionAngle(const FrictionAngleRows& in) {
    if (in.vs1 == in.vs2) {
        return {equalAbscissae("Vs"), 0, {}};
    }
    // Minutes are turned into degrees by ÷ 60. For example, rows of 1°30′ at Vs 1 and 1°0′ at Vs 2
    // give a rise of 0.5 and a slope of 0.5, so Vs 1.5 gives 1.5 − 0.25 = 1.25°.
    const double rise =
        ((static_cast<double>(in.deg1) - in.deg2) + in.min1 / 60.0) - in.min2 / 60.0;
    const double slope = rise / (static_cast<double>(in.vs2) - in.vs1);
    if (!storable(slope)) {
        return {outOfRange(WD_TR("core", "中间值")), 0, {}};
    }
    // The slope is narrowed to a single before it is used.
    const float slopeSingle = static_cast<float>(slope);
    return result((in.min1 / 60.0 + in.deg1) - (static_cast<double>(in.vs) - in.vs1) * slopeSingle,
                  "°");
}

Interpolated InterpolateFormFactor(const FormFactorRows& in) {
    if (in.Zv1 == in.Zv2) {
        return {equalAbscissae("Zv"), 0, {}};
    }
    // YF = YF1 − (Zv − Zv1)(YF1 − YF2) ÷ (Zv2 − Zv1). For example, rows (20, 3.0) and (30, 2.8)
    // give 2.9 at Zv 25.
    const double product =
        (static_cast<double>(in.Zv) - in.Zv1) * (static_cast<double>(in.YF1) - in.YF2);
    return result(in.YF1 - product / (static_cast<double>(in.Zv2) - in.Zv1), "");
}
