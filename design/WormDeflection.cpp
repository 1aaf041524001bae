#include "WormDeflection.h"

#include "calc/Angles.h"
#include "calc/Storable.h"
#include "record/DecimalText.h"
#include "record/NumberText.h"

#include <cmath>

WormDeflectionResult CheckWormDeflection(const DesignRecord& r, const DriveForces& f) {
    WormDeflection w;
    w.df1 = r.d1 - 2.4 * r.m;
    // The negated test also refuses a NaN root diameter.
    if (!(w.df1 > 0)) {
        return {filledMessage(MessageStyle::Exclamation,
                              WD_TR("core", "蜗杆齿根圆直径df1=%1mm不大于0，无法校核蜗杆刚度！"),
                              {numberText(static_cast<float>(w.df1))}),
                {}};
    }
    w.L = 0.9 * r.d2;
    w.I = kPi * std::pow(w.df1, 4) / 64;
    const double load = std::hypot(f.Ft1, f.Fr1);
    // Mid-span deflection of a simply supported beam under a central load, F·L³ ÷ (48·E·I), with F
    // the resultant of the tangential and radial forces.
    w.y = load * std::pow(w.L, 3) / (48 * kSteelModulus * w.I);
    w.yAllow = r.d1 / 1000.0;
    // Checked before the verdict, so a value that cannot be stored yields the out-of-range message
    // and not a pass or fail.
    if (!storable(w.I) || !storable(w.y)) {
        return {outOfRange(WD_TR("core", "蜗杆挠度y")), {}};
    }
    w.passed = w.y <= w.yAllow;
    // The sheet's own results: four significant digits, as much as the data justify.
    const auto fourDigits = [](double value) {
        const DecimalText decimal = DecimalText::fromValue(value, 4);
        // A value that rounds to zero is written as "0".
        return decimal.isZero() ? std::string("0") : decimal.plain();
    };
    // Both verdict templates take y first and [y] second.
    std::vector<std::string> values{fourDigits(w.y), fourDigits(w.yAllow)};
    w.verdict =
        w.passed ? filledText(WD_TR("core", "蜗杆最大挠度y=%1mm≤许用挠度[y]=%2mm，蜗杆刚度足够。"),
                              std::move(values))
                 : filledText(WD_TR("core", "蜗杆最大挠度y=%1mm＞许用挠度[y]=%2mm，蜗杆刚度不足！"
                                            "请加大蜗杆直径或减小支承跨距。"),
                              std::move(values));
    return {std::nullopt, w};
}
