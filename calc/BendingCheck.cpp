/*
 * Computes step 5's bending fatigue check of the wheel teeth: the actual stress σF, the allowable
 * stress [σF] by wheel material group, and the pass or fail verdict. SetToothFormFactor stores YF
 * and, when YF is usable, goes on to ComputeBendingStress, which writes r.sigmaF only when it
 * succeeds. ComputeAllowableBendingStress writes r.sigmaFAllow. JudgeBendingStrength reads both
 * values, so the two computations must run before it. Stresses are rounded to two decimals, and σF
 * is checked to fit a single before it is stored.
 */
#include "BendingCheck.h"

#include "MaterialTables.h"
#include "Storable.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

#include <cmath>

ToothFormFactor SetToothFormFactor(DesignRecord& r, std::string_view YFText) {
    // YF is stored before the range test, so a refused value still stays in the record.
    r.YF = entrySingle(YFText);
    if (r.YF == 0 || r.YF > 3.0f) {
        return {false, {}};
    }
    return {true, ComputeBendingStress(r)};
}

BendingStress ComputeBendingStress(DesignRecord& r) {
    if (r.d1 == 0 || r.d2 == 0 || r.m == 0) {
        return {
            Message{
                MessageStyle::Exclamation,
                WD_TR("core",
                      "蜗杆分度圆直径d1、蜗轮分度圆直径d2或模数m为0，无法计算蜗轮弯曲应力σF！")},
            {}};
    }
    // σF = K·1.64·T2·YF·Yγ ÷ (d1·d2·m), evaluated left to right in double. For example, K 1, T2
    // 100000, YF 2, Yγ 0.9, d1 50, d2 200 and m 5 give 295200 ÷ 50 ÷ 200 ÷ 5 = 5.904, stored as
    // 5.9 MPa.
    const double stress =
        ((((((static_cast<double>(r.K) * 1.64) * r.T2) * r.YF) * r.Ygamma) / r.d1) / r.d2) / r.m;
    const float sigmaF = roundDouble(stress, 2);
    if (!storable(sigmaF)) {
        return {outOfRange(WD_TR("core", "蜗轮弯曲应力σF")), {}};
    }
    r.sigmaF = sigmaF;
    return {std::nullopt, numberText(sigmaF) + "MPa"};
}

void ComputeAllowableBendingStress(DesignRecord& r, int wheelMaterialIndex) {
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
    case WheelGroup::AluminiumIronBronze: {
        // Cycles at or below 1e6 are raised to 1e6 in the record, so YN never exceeds 1. For
        // example, cycles 5.12e8 give YN = (1/512)^(1/9) = 0.5.
        if (r.cycles <= 1e6f) {
            r.cycles = 1e6f;
        }
        const double YN = std::pow(1e6 / r.cycles, 1.0 / 9);
        // For example, with σB 300, σS 200 and YN 0.5: (24 + 50) × 0.5 = 37 MPa.
        r.sigmaFAllow = roundDouble(YN * (r.sigmaB * 0.08 + r.sigmaS * 0.25), 2);
        break;
    }
    case WheelGroup::GreyCastIron:
        // Grey cast iron uses only σbb. For example, σbb 200 gives 24 MPa.
        r.sigmaFAllow = roundDouble(r.sigmaBB * 0.12, 2);
        break;
    // With no material group, sigmaFAllow keeps whatever value it held before.
    case WheelGroup::None:
        break;
    }
}

BendingVerdict JudgeBendingStrength(const DesignRecord& r) {
    const std::string sigmaF = numberText(r.sigmaF);
    const std::string allowed = numberText(r.sigmaFAllow);
    const std::string allowable = allowed + "MPa";
    // Equal stresses pass the check. Both texts come from the stored record values, not from fresh
    // computations.
    if (r.sigmaF > r.sigmaFAllow) {
        return {false,
                filledMessage(MessageStyle::Critical,
                              WD_TR("core", "蜗轮实际弯曲应力σF=%1MPa大于许用弯曲应力[σF]=%2MPa，"
                                            "\r\n验算不合格！请重新选择蜗轮材料。"),
                              {sigmaF, allowed}),
                allowable};
    }
    return {true,
            filledMessage(
                MessageStyle::Information,
                WD_TR("core", "蜗轮实际弯曲应力σF=%1MPa小于许用弯曲应力[σF]=%2MPa，验算合格。"),
                {sigmaF, allowed}),
            allowable};
}
