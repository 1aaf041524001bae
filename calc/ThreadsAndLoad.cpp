/*
 * Handles the step 2 entries on a DesignRecord. SetWormThreads fixes z1, z2 and the m³q factor,
 * and the Check functions accept or reject single entries. The Compute functions derive T2, K, the
 * stress cycles N and the admissible [σH] range; T2 and K are written only when a single can hold
 * them. ComputeContactStressRange reads the cycles that ComputeStressCycles wrote, and
 * ContactStressHint reads the range, so they run in that order.
 */
#include "ThreadsAndLoad.h"

#include "MaterialTables.h"
#include "Storable.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The factor of the required m³q for each allowed number of worm threads.
constexpr std::array<std::pair<std::string_view, float>, 4> kThreads{{
    {"1", 9.42f},
    {"2", 9.26f},
    {"4", 8.71f},
    {"6", 8.13f},
}};

bool withinSingles(float value, float low, float high) {
    return low <= value && value <= high;
}

} // namespace

WormThreads SetWormThreads(DesignRecord& record, std::string_view z1Text) {
    // An empty entry clears only z1; z2 and coefZ1 keep their earlier values.
    if (z1Text.empty()) {
        record.z1 = 0;
        return {WormThreadsOutcome::Cleared, std::nullopt, {}};
    }
    // Only the exact texts 1, 2, 4 and 6 match; anything else, such as "3" or " 2", falls through
    // to the invalid-parameter refusal.
    for (const auto& [text, coefficient] : kThreads) {
        if (z1Text != text) {
            continue;
        }
        // Every matching text is one digit, so its first character minus '0' is z1.
        const std::int16_t z1 = static_cast<std::int16_t>(text[0] - '0');
        // Half to the even neighbour: the default rounding mode.
        const double z2 = std::nearbyint(z1 * static_cast<double>(record.ratio));
        // Example: z1 = 2 with ratio 20.25 gives 40.5, stored as 40. z2 must fit an int16, so z1 =
        // 6 with ratio 6000 (36000) is rejected and the record keeps its values.
        if (z2 > std::numeric_limits<std::int16_t>::max()) {
            return {WormThreadsOutcome::Rejected,
                    Message{MessageStyle::Exclamation,
                            WD_TR("core",
                                  "蜗轮齿数Z2=Z1×i超过32767，超出允许范围！请减小蜗杆头数Z1。")},
                    {}};
        }
        record.z1 = z1;
        record.z2 = static_cast<std::int16_t>(z2);
        record.coefZ1 = coefficient;
        return {WormThreadsOutcome::Set, std::nullopt, numberText(record.z2)};
    }
    return {WormThreadsOutcome::Rejected, invalidParameter(), {}};
}

EntryCheck CheckEfficiencyEstimate(std::string_view text, float& field) {
    // The field is written before judging, so a rejected value stays in the record; any value
    // below 1 passes.
    field = entrySingle(text);
    return field < 1.0f ? EntryCheck::accept() : EntryCheck::reject(invalidParameter());
}

WheelTorque ComputeWheelTorque(DesignRecord& r) {
    // n1 is the divisor and is checked first; when it is 0, T2 in the record is left alone.
    if (r.n1 == 0) {
        return {zeroDivisor(WD_TR("core", "蜗杆转速n1"), WD_TR("core", "工作转矩T2")), {}};
    }
    const double torque =
        (((((1e6 * 9.55) * r.P1) * r.eta1d) * r.eta2d) * r.eta3d) * r.ratio / r.n1;
    // Example: P1 = 5, η1 = 0.8, η2 = η3 = 0.99, i = 20 and n1 = 1440 give about 519,998 N·mm,
    // computed in double before the range check.
    if (!storable(torque)) {
        return {outOfRange(WD_TR("core", "工作转矩T2")), {}};
    }
    r.T2 = static_cast<float>(torque);
    return {std::nullopt, numberText(r.T2) + "N·mm"};
}

std::optional<std::string> LoadDistributionAdvice(std::string_view loadCharacter) {
    // The comparison is with the list texts, so the caller passes the load character as shown;
    // heavy shock shares the varying-load advice even though CheckLoadCharacter refuses it.
    if (loadCharacter == kLoadCharacters[0]) {
        return WD_TR("core", "载荷稳定时，应取Kβ=1。");
    }
    if (loadCharacter == kLoadCharacters[1] || loadCharacter == kLoadCharacters[2]) {
        return WD_TR("core", "载荷变化时，取Kβ=1.1～1.3，刚度大的蜗杆取小值反之取大值。");
    }
    return std::nullopt;
}

EntryCheck CheckApplicationFactor(float KA) {
    // Both bounds are inclusive: 0.8 and 2.25 themselves pass.
    return withinSingles(KA, 0.8f, 2.25f) ? EntryCheck::accept()
                                          : EntryCheck::reject(invalidParameter());
}

EntryCheck CheckDynamicFactor(std::string_view KvText, float Kv) {
    // An empty Kv entry passes whatever Kv holds; a given entry must lie in [1, 1.2]. Kβ below
    // follows the same rule with [1, 1.3].
    return KvText.empty() || withinSingles(Kv, 1.0f, 1.2f) ? EntryCheck::accept()
                                                           : EntryCheck::reject(invalidParameter());
}

EntryCheck CheckDistributionFactor(std::string_view KbetaText, float Kbeta) {
    return KbetaText.empty() || withinSingles(Kbeta, 1.0f, 1.3f)
               ? EntryCheck::accept()
               : EntryCheck::reject(invalidParameter());
}

std::optional<std::string> ComputeLoadFactor(DesignRecord& r) {
    // A zero Kβ gives no text and leaves the earlier K in the record.
    if (r.Kbeta == 0) {
        return std::nullopt;
    }
    // Example: Kv = 1.1, KA = 1 and Kβ = 1.2 give K = 1.32.
    const double K = (static_cast<double>(r.Kv) * r.KA) * r.Kbeta;
    if (!storable(K)) {
        return std::nullopt;
    }
    r.K = static_cast<float>(K);
    return numberText(r.K);
}

void ComputeStressCycles(DesignRecord& r) {
    constexpr float cap = 25e7f;
    // Example: n2 = 48, 5 years and 8 hours give 48 × 60 × 5 × 250 × 8 = 2.88×10⁷, below the cap;
    // any product above 25×10⁷ is stored as the cap.
    const double N = (((static_cast<double>(r.n2) * 60) * r.lifeYears) * 250) * r.hoursPerDay;
    r.cycles = N > cap ? cap : static_cast<float>(N);
}

std::optional<Message> ComputeContactStressRange(DesignRecord& r) {
    if (r.cycles == 0) {
        return Message{MessageStyle::Exclamation,
                       WD_TR("core", "应力循环次数N为0，无法计算蜗轮许用接触应力[σH]的范围！\r\n"
                                     "请检查蜗轮转速n2、预计使用寿命和每天工作时间。")};
    }
    // Example: N = 10⁷ gives KHN = 1, so σb = 220 gives 165 and 198. Adding 0.5 before truncating
    // rounds halves up for these positive values.
    const double KHN = std::pow(1e7 / r.cycles, 1.0 / 8);
    r.sigmaHLow = static_cast<float>(std::trunc(KHN * (0.75 * r.sigmaB) + 0.5));
    r.sigmaHHigh = static_cast<float>(std::trunc(KHN * (0.9 * r.sigmaB) + 0.5));
    return std::nullopt;
}

std::optional<std::string> ContactStressHint(int wheelMaterialIndex, const DesignRecord& r) {
    // The bound is base minus perSpeed × [Vs]: aluminium-iron bronze with [Vs] = 8 gives 300 − 200
    // = 100, and grey cast iron with [Vs] = 2 gives 210 − 70 = 140.
    const auto bound = [&](int base, int perSpeed) {
        return numberText(static_cast<std::int16_t>(base - perSpeed * r.vsAllow));
    };
    // Only tin bronze reports the range from ComputeContactStressRange; a position outside 1–10
    // gives no hint.
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        return fillTemplate(WD_TR("core", "蜗轮许用接触应力[σH]应该在区间(%1～%2)MPa选取"),
                            {numberText(r.sigmaHLow), numberText(r.sigmaHHigh)});
    case WheelGroup::AluminiumIronBronze:
        return fillTemplate(WD_TR("core", "蜗轮许用接触应力[σH]应该大于或等于%1MPa"),
                            {bound(300, 25)});
    case WheelGroup::GreyCastIron:
        return fillTemplate(WD_TR("core", "蜗轮许用接触应力[σH]应该大于等或于%1MPa"),
                            {bound(210, 35)});
    case WheelGroup::None:
        break;
    }
    return std::nullopt;
}
