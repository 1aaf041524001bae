#include "EfficiencyChecks.h"

#include "Angles.h"
#include "Storable.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

#include <cmath>

Verification VerifyDynamicFactor(const DesignRecord& r) {
    const bool slow = r.v2 <= 3.0f;
    const char* speed = slow ? "由于V2 ≤ 3m/s，选取Kv=" : "由于V2 > 3m/s，选取Kv=";
    const bool usable = slow ? (1.0f <= r.Kv && r.Kv <= 1.1f) : (1.1f <= r.Kv && r.Kv <= 1.2f);
    const std::string opening = speed + numberText(r.Kv);
    if (usable) {
        return {true, {MessageStyle::Information, opening + "可用。"}};
    }
    const char* request = slow ? "请重新选取动载荷系数Kv。" : "请重新选取载荷系数Kv。";
    return {false, {MessageStyle::Critical, opening + "不可用！\r\n" + request}};
}

Verification VerifyWheelMaterial(const DesignRecord& r, std::string_view wheelMaterialText) {
    const std::string allowed =
        numberText(r.vsAllow) + "m/s，蜗轮材料选择" + std::string(wheelMaterialText);
    if (r.vs < static_cast<float>(r.vsAllow)) {
        return {true, {MessageStyle::Information, "由于Vs < " + allowed + "可用。"}};
    }
    return {false,
            {MessageStyle::Critical, "由于Vs > " + allowed + "不可用！\r\n请重新选取蜗轮材料。"}};
}

std::optional<MeshEfficiencyTexts> ComputeMeshEfficiency(DesignRecord& r,
                                                         std::string_view rhoText) {
    r.rho = entrySingle(rhoText);
    if (r.rho == 0 || r.rho > 10.0f) {
        return std::nullopt;
    }
    const double gammaR = radians(r.gamma);
    const double rhoR = radians(r.rho);
    const float eta1 = roundDouble(std::tan(gammaR) / std::tan(gammaR + rhoR), 2);
    if (!storable(eta1)) {
        return std::nullopt;
    }
    r.eta1 = eta1;
    r.eta2 = 0.99f;
    r.eta3 = 0.96f;
    return MeshEfficiencyTexts{numberText(r.eta1), numberText(r.eta2), numberText(r.eta3)};
}

TotalEfficiency ComputeTotalEfficiency(DesignRecord& r) {
    const float eta = (r.eta2 * r.eta1) * r.eta3;
    r.eta = roundSingle(eta, 3);
    const float estimate = (r.eta2d * r.eta1d) * r.eta3d;
    const std::string etaText = numberText(r.eta);
    return {etaText,
            {MessageStyle::Question, "实际传动效率η=" + etaText +
                                         "与初定效率η=" + fixedText(estimate, 3) +
                                         "是否接近？\r\n如果不够接近，请重新估取η1、η2、η3。"}};
}

double CentreDistance(const DesignRecord& r) {
    // The mean of the two reference diameters: d1 as entered, d2 = z2·m as the
    // geometry stores it. Not (z2 + q)·m ÷ 2: q is the table's rounded quotient
    // d1 ÷ m, and its rounding would shift a off the diameters it joins.
    const float z2 = r.z2;
    const double d2 = static_cast<double>(z2) * r.m;
    const double d2Single = storable(d2) ? static_cast<double>(static_cast<float>(d2)) : d2;
    return (static_cast<double>(r.d1) + d2Single) / 2;
}

MainGeometry ComputeMainGeometry(DesignRecord& r) {
    const float z2 = r.z2;
    const double d2 = static_cast<double>(z2) * r.m;
    const double da1 = (static_cast<double>(r.m) + r.m) + r.d1;
    const double da2 = (static_cast<double>(r.m) + r.m) + static_cast<float>(d2);
    const double a = CentreDistance(r);
    const float Zv = roundDouble(z2 / std::pow(std::cos(radians(r.gamma)), 3), 2);
    const float Ygamma = roundSingle(1.0f - r.gamma / 140.0f, 2);
    for (const double value : {d2, da1, da2, a, static_cast<double>(Zv)}) {
        if (!storable(value)) {
            return {outOfRange("蜗杆传动的主要几何尺寸"), {}};
        }
    }
    r.d2 = static_cast<float>(d2);
    r.da1 = static_cast<float>(da1);
    r.da2 = static_cast<float>(da2);
    r.a = static_cast<float>(a);
    r.Zv = Zv;
    r.Ygamma = Ygamma;
    return {std::nullopt,
            {"蜗杆分度圆直径d1=" + numberText(r.d1) + "mm",
             "蜗轮分度圆直径d2=" + numberText(r.d2) + "mm",
             "蜗杆顶圆直径da1=" + numberText(r.da1) + "mm",
             "蜗轮喉圆直径da2=" + numberText(r.da2) + "mm",
             "蜗杆传动的中心距a=" + numberText(r.a) + "mm", "蜗轮当量齿数Zv=" + numberText(r.Zv),
             "蜗轮螺旋角系数Yγ=" + numberText(r.Ygamma)}};
}
