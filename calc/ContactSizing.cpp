/*
 * Performs step 3, sizing by the contact strength of the wheel flank. It judges the entered [σH],
 * computes the least m³q the worm must reach, checks and takes q, d1 and m, and derives the
 * wheel's peripheral speed, the lead angle and the sliding speed. ComputeRequiredM3q reads z2 and
 * sigmaH from the record, so it needs CheckAllowableContactStress to run first. ComputeSpeeds
 * reads q, m, z1, z2 and n2, so TakeWormParameters must precede it. The computing functions write
 * to the record only after each result passes the single range check.
 */
#include "ContactSizing.h"

#include "Angles.h"
#include "MaterialTables.h"
#include "Storable.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"
#include "record/Rounding.h"

#include <cmath>

EntryCheck CheckAllowableContactStress(DesignRecord& r, std::string_view sigmaHText,
                                       int wheelMaterialIndex) {
    // sigmaH is stored before the judgement, so a rejected value still stays in the record.
    r.sigmaH = entrySingle(sigmaHText);
    bool accepted = true;
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        // For tin bronze, the bounds come from the record's sigmaHLow and sigmaHHigh and are
        // inclusive at both ends.
        accepted = r.sigmaHLow <= r.sigmaH && r.sigmaH <= r.sigmaHHigh;
        break;
    case WheelGroup::AluminiumIronBronze:
        accepted = r.sigmaH >= 100.0f;
        break;
    case WheelGroup::GreyCastIron:
        accepted = r.sigmaH >= 140.0f;
        break;
    // With no material group, every value is accepted.
    case WheelGroup::None:
        break;
    }
    if (accepted) {
        return EntryCheck::accept();
    }
    return EntryCheck::reject(
        {MessageStyle::Exclamation, WD_TR("core", "蜗轮许用接触应力[σH]取值不在规定范围内！")});
}

RequiredM3q ComputeRequiredM3q(DesignRecord& r, std::string_view ZEText) {
    if (r.z2 == 0) {
        return {Message{MessageStyle::Exclamation,
                        WD_TR("core", "蜗轮齿数Z2为0，无法计算m³q！请返回第2步选取蜗杆头数Z1。")},
                {}};
    }
    if (r.sigmaH == 0) {
        return {zeroDivisor(WD_TR("core", "蜗轮许用接触应力[σH]"), WD_TR("core", "m³q")), {}};
    }
    const float ZE = entrySingle(ZEText);
    // m³q = K·coefZ1·T2·(ZE ÷ (z2·[σH]))². For example, ZE 160, z2 40 and [σH] 200 give x = 0.02
    // and x² = 0.0004; with K·coefZ1·T2 = 1e6 the result is 400.
    const double x = (static_cast<double>(ZE) / static_cast<float>(r.z2)) / r.sigmaH;
    const double p = (static_cast<double>(r.K) * r.coefZ1) * r.T2;
    const float m3qMin = roundDouble(x * x * p, 2);
    if (!storable(m3qMin)) {
        return {outOfRange(WD_TR("core", "m³q")), {}};
    }
    // ZE is stored only together with a successful m³q.
    r.ZE = ZE;
    r.m3qMin = m3qMin;
    return {std::nullopt, numberText(m3qMin)};
}

std::optional<MissingEntry<WormEntry>>
CheckWormParameters(std::string_view qText, std::string_view d1Text, std::string_view mText) {
    // Each refusal carries the entry that should take the focus and a message naming that entry.
    const auto missing = [](WormEntry entry, const char* name) {
        return MissingEntry<WormEntry>{
            entry, filledMessage(MessageStyle::Exclamation, WD_TR("core", "请输入%1。"), {name})};
    };
    // The entries are tested in tab order, q, d1, then m, and only the first zero among them is
    // reported.
    if (entrySingle(qText) == 0) {
        return missing(WormEntry::q, WD_TR("core", "蜗杆直径系数q"));
    }
    if (entrySingle(d1Text) == 0) {
        return missing(WormEntry::d1, WD_TR("core", "蜗杆分度圆直径d1"));
    }
    if (entrySingle(mText) == 0) {
        return missing(WormEntry::m, WD_TR("core", "蜗杆模数m"));
    }
    return std::nullopt;
}

// The values are taken without any check; refusing a zero is left to CheckWormParameters.
void TakeWormParameters(DesignRecord& r, std::string_view qText, std::string_view d1Text,
                        std::string_view mText) {
    r.q = entrySingle(qText);
    r.d1 = entrySingle(d1Text);
    r.m = entrySingle(mText);
}

Speeds ComputeSpeeds(DesignRecord& r) {
    if (r.q == 0) {
        return {zeroDivisor(WD_TR("core", "蜗杆直径系数q"), WD_TR("core", "导程角γ")), {}};
    }
    // v2 = π·m·z2·n2 ÷ 60000, in m/s. For example, m 5, z2 40 and n2 30 give 18849.6 ÷ 60000,
    // which rounds to 0.31 m/s.
    const float v2 = roundDouble((((r.m * kPi) * r.z2) * r.n2) / 60000, 2);
    // γ = atan(z1 ÷ q), in degrees. For example, z1 2 and q 10 give atan 0.2 = 11.31°.
    const float gamma =
        roundDouble(std::atan(static_cast<float>(r.z1) / static_cast<double>(r.q)) * 180 / kPi, 2);
    // γ comes out as 0 when z1 is 0. The sliding speed below divides by sin γ, so a zero γ is
    // refused here.
    if (gamma == 0) {
        return {
            Message{MessageStyle::Exclamation,
                    WD_TR("core", "导程角γ为0，无法计算滑动速度Vs！请返回第2步选取蜗杆头数Z1。")},
            {}};
    }
    // For example, 0.31 ÷ sin 11.31° = 0.31 ÷ 0.1961, which rounds to 1.58 m/s.
    const float vs = roundDouble(v2 / std::sin(radians(gamma)), 2);
    if (!storable(v2) || !storable(vs)) {
        return {outOfRange(WD_TR("core", "蜗轮圆周速度V2和滑动速度Vs")), {}};
    }
    r.v2 = v2;
    r.gamma = gamma;
    r.vs = vs;
    return {std::nullopt,
            {WD_TR("core", "蜗轮圆周速度V2=") + numberText(v2) + "m/s",
             WD_TR("core", "蜗杆分度圆柱导程角γ=") + numberText(gamma) + "°",
             WD_TR("core", "蜗杆的滑动速度Vs=") + numberText(vs) + "m/s"}};
}
