/*
 * Performs step 4. It judges the dynamic factor Kv against the wheel speed and the wheel material
 * against the sliding speed. It then computes the mesh efficiency η1 from the lead and friction
 * angles, and the total efficiency η set against the estimated one. When the step is left, it
 * computes the main geometry. The two verifications only read the record, while the other
 * functions write to it. ComputeMeshEfficiency must run before ComputeTotalEfficiency, which
 * multiplies the eta1 to eta3 it stores. ComputeMainGeometry stores the d2 and Ygamma that
 * ComputeBendingStress uses.
 */
#include "EfficiencyChecks.h"

#include "Angles.h"
#include "Storable.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

#include <cmath>

Verification VerifyDynamicFactor(const DesignRecord& r) {
    // A v2 of exactly 3 counts as slow. Both ranges are inclusive, so a Kv of 1.1 is accepted at
    // either speed.
    const bool slow = r.v2 <= 3.0f;
    const bool usable = slow ? (1.0f <= r.Kv && r.Kv <= 1.1f) : (1.1f <= r.Kv && r.Kv <= 1.2f);
    const std::string Kv = numberText(r.Kv);
    if (usable) {
        return {true, filledMessage(MessageStyle::Information,
                                    slow ? WD_TR("core", "由于V2 ≤ 3m/s，选取Kv=%1可用。")
                                         : WD_TR("core", "由于V2 > 3m/s，选取Kv=%1可用。"),
                                    {Kv})};
    }
    return {false, filledMessage(MessageStyle::Critical,
                                 slow ? WD_TR("core", "由于V2 ≤ 3m/s，选取Kv=%1不可用！\r\n"
                                                      "请重新选取动载荷系数Kv。")
                                      : WD_TR("core", "由于V2 > 3m/s，选取Kv=%1不可用！\r\n"
                                                      "请重新选取载荷系数Kv。"),
                                 {Kv})};
}

Verification VerifyWheelMaterial(const DesignRecord& r, std::string_view wheelMaterialText) {
    const std::vector<std::string> args{numberText(r.vsAllow), std::string(wheelMaterialText)};
    // The comparison is strict, so a vs equal to vsAllow falls to the second branch.
    if (r.vs < static_cast<float>(r.vsAllow)) {
        return {true, filledMessage(MessageStyle::Information,
                                    WD_TR("core", "由于Vs < %1m/s，蜗轮材料选择%2可用。"), args)};
    }
    return {false, filledMessage(MessageStyle::Critical,
                                 WD_TR("core", "由于Vs > %1m/s，蜗轮材料选择%2不可用！\r\n"
                                               "请重新选取蜗轮材料。"),
                                 args)};
}

std::optional<MeshEfficiencyTexts> ComputeMeshEfficiency(DesignRecord& r,
                                                         std::string_view rhoText) {
    r.rho = entrySingle(rhoText);
    // ρ′ has already been stored at this point, even when it is refused.
    if (r.rho == 0 || r.rho > 10.0f) {
        return std::nullopt;
    }
    const double gammaR = radians(r.gamma);
    const double rhoR = radians(r.rho);
    // η1 = tan γ ÷ tan(γ + ρ′). For example, γ 11.31° and ρ′ 1.5° give 0.2 ÷ 0.2273, which rounds
    // to 0.88.
    const float eta1 = roundDouble(std::tan(gammaR) / std::tan(gammaR + rhoR), 2);
    if (!storable(eta1)) {
        return std::nullopt;
    }
    r.eta1 = eta1;
    // eta2 and eta3 are set to fixed values on every call, replacing any earlier ones.
    r.eta2 = 0.99f;
    r.eta3 = 0.96f;
    return MeshEfficiencyTexts{numberText(r.eta1), numberText(r.eta2), numberText(r.eta3)};
}

TotalEfficiency ComputeTotalEfficiency(DesignRecord& r) {
    // The product is computed in single precision and rounded to three decimals. For example, 0.88
    // × 0.99 × 0.96 = 0.83635 is stored as 0.836.
    const float eta = (r.eta2 * r.eta1) * r.eta3;
    r.eta = roundSingle(eta, 3);
    // The initial estimate comes from the eta1d to eta3d fields and is shown to three decimals,
    // leaving the user to compare the two.
    const float estimate = (r.eta2d * r.eta1d) * r.eta3d;
    const std::string etaText = numberText(r.eta);
    return {etaText, filledMessage(MessageStyle::Question,
                                   WD_TR("core", "实际传动效率η=%1与初定效率η=%2是否接近？\r\n"
                                                 "如果不够接近，请重新估取η1、η2、η3。"),
                                   {etaText, fixedText(estimate, 3)})};
}

double CentreDistance(const DesignRecord& r) {
    // The mean of the two reference diameters: d1 as entered, d2 = z2·m as the
    // geometry stores it. Not (z2 + q)·m ÷ 2: q is the table's rounded quotient
    // d1 ÷ m, and its rounding would shift a off the diameters it joins.
    const float z2 = r.z2;
    const double d2 = static_cast<double>(z2) * r.m;
    // d2 passes through single precision only when it fits, matching the value that
    // ComputeMainGeometry stores. For example, d1 50, z2 41 and m 5 give (50 + 205) ÷ 2 = 127.5.
    const double d2Single = storable(d2) ? static_cast<double>(static_cast<float>(d2)) : d2;
    return (static_cast<double>(r.d1) + d2Single) / 2;
}

MainGeometry ComputeMainGeometry(DesignRecord& r) {
    const float z2 = r.z2;
    const double d2 = static_cast<double>(z2) * r.m;
    // Tip diameters are da = d + 2m, and da2 is built on d2 after it has been narrowed to a
    // single.
    const double da1 = (static_cast<double>(r.m) + r.m) + r.d1;
    const double da2 = (static_cast<double>(r.m) + r.m) + static_cast<float>(d2);
    const double a = CentreDistance(r);
    // Zv = z2 ÷ cos³γ. For example, z2 40 and γ 11.31° give 40 ÷ 0.9429, which rounds to 42.42.
    const float Zv = roundDouble(z2 / std::pow(std::cos(radians(r.gamma)), 3), 2);
    // Yγ = 1 − γ ÷ 140. For example, 11.31° gives 0.919, which rounds to 0.92.
    const float Ygamma = roundSingle(1.0f - r.gamma / 140.0f, 2);
    // Ygamma is not range-checked here. Nothing is stored if any of the checked values fails.
    for (const double value : {d2, da1, da2, a, static_cast<double>(Zv)}) {
        if (!storable(value)) {
            return {outOfRange(WD_TR("core", "蜗杆传动的主要几何尺寸")), {}};
        }
    }
    r.d2 = static_cast<float>(d2);
    r.da1 = static_cast<float>(da1);
    r.da2 = static_cast<float>(da2);
    r.a = static_cast<float>(a);
    r.Zv = Zv;
    r.Ygamma = Ygamma;
    return {std::nullopt,
            {WD_TR("core", "蜗杆分度圆直径d1=") + numberText(r.d1) + "mm",
             WD_TR("core", "蜗轮分度圆直径d2=") + numberText(r.d2) + "mm",
             WD_TR("core", "蜗杆顶圆直径da1=") + numberText(r.da1) + "mm",
             WD_TR("core", "蜗轮喉圆直径da2=") + numberText(r.da2) + "mm",
             WD_TR("core", "蜗杆传动的中心距a=") + numberText(r.a) + "mm",
             WD_TR("core", "蜗轮当量齿数Zv=") + numberText(r.Zv),
             WD_TR("core", "蜗轮螺旋角系数Yγ=") + numberText(r.Ygamma)}};
}
