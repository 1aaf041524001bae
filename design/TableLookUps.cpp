/*
 * Reads values off the reference tables for a design record, each look-up giving either the text
 * to type into an entry or a refusal message. The material look-ups turn the wheel material index
 * into its group with wheelGroup and then pick a column or a formula. The worm-row look-up filters
 * kWormParameters by z1 and m³q, then picks the smallest m³q, taking rows whose d1 is not
 * bracketed first. The ρ′ and YF look-ups collect a column's rows and check that the stored value
 * lies between the first and last row. They then find the bracketing pair with rowsAround, hand it
 * to the interpolation functions and pass on any refusal those return.
 */
#include "TableLookUps.h"

#include "calc/Interpolation.h"
#include "calc/MaterialTables.h"
#include "record/EntryValue.h"
#include "record/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Every refusal here is an exclamation-style message filled from a marked template and its
// arguments.
Message refused(const char* source, std::vector<std::string> args = {}) {
    return filledMessage(MessageStyle::Exclamation, source, std::move(args));
}

// The text stays empty, so callers test the refusal and not the text.
LookUp refusedLookUp(const char* source, std::vector<std::string> args = {}) {
    return {refused(source, std::move(args)), {}};
}

// Two rows of a table column to interpolate between: the row with the largest
// abscissa not above x and the next one; at the last row that row and the one
// before it. x must lie within the column.
struct RowPair {
    std::size_t first = 0;
    std::size_t second = 0;
};
// Steps forward while the next abscissa is not above x, so the rows must be in ascending order.
// Example: {1, 2, 3} with x = 2.5 stops at row 1 and gives {1, 2}; with x = 3 it reaches the last
// row and gives {2, 1}.
RowPair rowsAround(const std::vector<float>& abscissae, float x) {
    std::size_t first = 0;
    while (first + 1 < abscissae.size() && abscissae[first + 1] <= x) {
        ++first;
    }
    return first + 1 < abscissae.size() ? RowPair{first, first + 1} : RowPair{first, first - 1};
}

// At least two rows are needed to form a pair. Both ends are inclusive, and front and back serve
// as the bounds because the rows ascend.
bool inColumn(const std::vector<float>& abscissae, float x) {
    return abscissae.size() >= 2 && abscissae.front() <= x && x <= abscissae.back();
}

// The numbers of threads a row serves, "1、2、4", hold z1.
bool servesThreads(std::string_view threads, std::int16_t z1) {
    // The separator is a multi-byte character, so remove_prefix skips separator.size() bytes, not
    // one.
    constexpr std::string_view separator = "、";
    while (!threads.empty()) {
        const std::size_t end = threads.find(separator);
        const std::string_view number = threads.substr(0, end);
        // Only one-character pieces can match, compared as digit minus '0'; a piece of two digits
        // never matches.
        if (number.size() == 1 && number[0] - '0' == z1) {
            return true;
        }
        // The last piece has no separator after it, so the loop ends once that piece has been
        // checked.
        if (end == std::string_view::npos) {
            break;
        }
        threads.remove_prefix(end + separator.size());
    }
    return false;
}

int wholeNumber(std::string_view text) {
    int value = 0;
    // from_chars leaves value unchanged when no digit leads, so such text gives 0; parsing stops
    // at the first non-digit.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

FrictionColumn FrictionAngleColumnOf(int wheelMaterialIndex, int wormMaterialIndex) {
    // Worm materials 1 and 2 count as hard; every other index, 0 included, counts as soft.
    const bool hard = wormMaterialIndex == 1 || wormMaterialIndex == 2;
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        return {hard ? kTinBronzeHard : kTinBronzeSoft,
                hard ? WD_TR("core", "锡青铜，蜗杆齿面硬度≥45HRC")
                     : WD_TR("core", "锡青铜，蜗杆齿面硬度<45HRC")};
    case WheelGroup::AluminiumIronBronze:
        // Against a soft worm this group keeps its name but gets no column. Only the None group
        // reaches the empty result below, with neither name nor column.
        return {hard ? std::optional(kTinFreeBronzeHard) : std::nullopt,
                hard ? WD_TR("core", "无锡青铜，蜗杆齿面硬度≥45HRC")
                     : WD_TR("core", "无锡青铜，蜗杆齿面硬度<45HRC")};
    case WheelGroup::GreyCastIron:
        return {hard ? kGreyCastIronHard : kGreyCastIronSoft,
                hard ? WD_TR("core", "灰铸铁，蜗杆齿面硬度≥45HRC")
                     : WD_TR("core", "灰铸铁，蜗杆齿面硬度<45HRC")};
    case WheelGroup::None:
        break;
    }
    return {};
}

LookUp LookUpElasticCoefficient(int wheelMaterialIndex) {
    // Only the first row of the coefficient table is read, whatever the worm material.
    const auto& steelWorm = kElasticCoefficients[0].values;
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        return {std::nullopt, std::string(steelWorm[kTinBronzeColumn])};
    case WheelGroup::AluminiumIronBronze:
        return {std::nullopt, std::string(steelWorm[kCastAluminiumBronzeColumn])};
    case WheelGroup::GreyCastIron:
        return {std::nullopt, std::string(steelWorm[kGreyCastIronColumn])};
    case WheelGroup::None:
        break;
    }
    return refusedLookUp(WD_TR("core", "未选择蜗轮材料，无法从弹性系数ZE表查取ZE。"));
}

LookUp LookUpAllowableContactStress(const DesignRecord& r, int wheelMaterialIndex) {
    // The bound is truncated to int16 by the cast. Example: bound(300, 25) with vsAllow 4 gives
    // 300 − 100 = 200.
    const auto bound = [&](int base, int perSpeed) {
        return numberText(static_cast<std::int16_t>(base - perSpeed * r.vsAllow));
    };
    switch (wheelGroup(wheelMaterialIndex)) {
    case WheelGroup::TinBronze:
        return {std::nullopt, numberText(r.sigmaHLow)};
    case WheelGroup::AluminiumIronBronze:
        return {std::nullopt, bound(300, 25)};
    case WheelGroup::GreyCastIron:
        return {std::nullopt, bound(210, 35)};
    case WheelGroup::None:
        break;
    }
    return refusedLookUp(WD_TR("core", "未选择蜗轮材料，无法确定蜗轮许用接触应力[σH]。"));
}

std::vector<WormRow> QualifyingWormRows(const DesignRecord& r) {
    std::vector<WormRow> rows;
    for (std::size_t index = 0; index < kWormParameters.size(); ++index) {
        const WormParameterRow& printed = kWormParameters[index];
        const int m3q = wholeNumber(printed.m3q);
        if (!servesThreads(printed.threads, r.z1) ||
            !(static_cast<double>(m3q) >= static_cast<double>(r.m3qMin))) {
            continue;
        }
        // A bracketed d1 loses its first and last character: "(18)" becomes "18".
        const bool bracketed = printed.d1.starts_with('(');
        const std::string_view d1 =
            bracketed ? printed.d1.substr(1, printed.d1.size() - 2) : printed.d1;
        // row points into kWormParameters, so it stays valid as long as that table does.
        rows.push_back({index, &printed, bracketed, m3q, std::string(printed.m3q),
                        std::string(printed.q), std::string(d1), std::string(printed.m)});
    }
    return rows;
}

WormRowLookUp LookUpWormRow(const DesignRecord& r) {
    const std::vector<WormRow> rows = QualifyingWormRows(r);
    const WormRow* chosen = nullptr;
    // Two passes, unbracketed rows first; the bracketed pass runs only when the first found
    // nothing. The strict < keeps the earliest row among equal m³q.
    for (const bool bracketed : {false, true}) {
        for (const WormRow& row : rows) {
            if (row.bracketed == bracketed && (!chosen || row.m3q < chosen->m3q)) {
                chosen = &row;
            }
        }
        if (chosen) {
            return {std::nullopt, *chosen};
        }
    }
    // Nothing qualifies, so the largest m³q for this z1 is found to word the refusal. A largest of
    // 0 means no row serves z1 at all.
    int largest = 0;
    for (const WormParameterRow& printed : kWormParameters) {
        if (servesThreads(printed.threads, r.z1)) {
            largest = std::max(largest, wholeNumber(printed.m3q));
        }
    }
    if (largest == 0) {
        return {refused(WD_TR("core", "蜗杆头数Z1=%1不在蜗杆基本参数表中，无法查取蜗杆参数，"
                                      "请先确定蜗杆头数Z1。"),
                        {numberText(r.z1)}),
                {}};
    }
    return {refused(WD_TR("core", "要求的m³q≥%1超出蜗杆基本参数表的范围（Z1=%2时m³q至多为%3），"
                                  "请自行选取蜗杆参数。"),
                    {numberText(r.m3qMin), numberText(r.z1), std::to_string(largest)}),
            {}};
}

LookUp LookUpFrictionAngle(const DesignRecord& r, int wheelMaterialIndex, int wormMaterialIndex) {
    const WheelGroup group = wheelGroup(wheelMaterialIndex);
    if (group == WheelGroup::None) {
        return refusedLookUp(WD_TR("core", "未选择蜗轮材料，无法从当量摩擦角ρ′表查取ρ′。"));
    }
    // Valid worm indices run from 1 to the number of worm materials.
    if (wormMaterialIndex < 1 || wormMaterialIndex > static_cast<int>(kWormMaterials.size())) {
        return refusedLookUp(WD_TR("core", "未选择蜗杆材料，无法从当量摩擦角ρ′表查取ρ′。"));
    }
    // The group is known not to be None here, so a missing column can only mean a pair the table
    // lacks.
    const auto column = FrictionAngleColumnOf(wheelMaterialIndex, wormMaterialIndex).column;
    if (!column) {
        return refusedLookUp(kNoFrictionAngleColumn);
    }
    std::vector<float> speeds;
    std::vector<std::string_view> speedTexts;
    std::vector<FrictionAngle> angles;
    // Only rows with a value in this column are kept, so the three vectors stay parallel but may
    // skip table rows.
    for (const FrictionAngleRow& row : kFrictionAngles) {
        if (const auto& angle = row.angles[*column]) {
            speeds.push_back(entrySingle(row.vs));
            speedTexts.push_back(row.vs);
            angles.push_back(*angle);
        }
    }
    // The range in the message quotes the printed speeds of the first and last kept rows.
    if (!inColumn(speeds, r.vs)) {
        return refusedLookUp(
            WD_TR("core", "滑动速度Vs=%1m/s超出当量摩擦角ρ′表的范围（%2～%3m/s），请自行选取ρ′。"),
            {numberText(r.vs), std::string(speedTexts.front()), std::string(speedTexts.back())});
    }
    const RowPair pair = rowsAround(speeds, r.vs);
    const FrictionAngle& first = angles[pair.first];
    const FrictionAngle& second = angles[pair.second];
    // Degrees and minutes go over separately as floats; the result carries either a value or a
    // refusal.
    const Interpolated rho = InterpolateFrictionAngle(
        {speeds[pair.first], static_cast<float>(first.degrees), static_cast<float>(first.minutes),
         speeds[pair.second], static_cast<float>(second.degrees),
         static_cast<float>(second.minutes), r.vs});
    if (rho.refusal) {
        return {rho.refusal, {}};
    }
    return {std::nullopt, numberText(rho.value)};
}

LookUp LookUpFormFactor(const DesignRecord& r) {
    std::vector<float> teeth;
    std::vector<float> factors;
    // Every row of the table is used, so the range in the refusal below is the table's first and
    // last Zv as printed.
    for (const FormFactorRow& row : kFormFactors) {
        teeth.push_back(entrySingle(row.Zv));
        factors.push_back(entrySingle(row.YF));
    }
    if (!inColumn(teeth, r.Zv)) {
        return refusedLookUp(
            WD_TR("core", "蜗轮当量齿数Zv=%1超出齿形系数YF表的范围（%2～%3），请自行选取YF。"),
            {numberText(r.Zv), std::string(kFormFactors.front().Zv),
             std::string(kFormFactors.back().Zv)});
    }
    const RowPair pair = rowsAround(teeth, r.Zv);
    const Interpolated YF = InterpolateFormFactor(
        {teeth[pair.first], factors[pair.first], teeth[pair.second], factors[pair.second], r.Zv});
    if (YF.refusal) {
        return {YF.refusal, {}};
    }
    // The interpolation's own text is returned, not a reformatting of its value.
    return {std::nullopt, YF.text};
}
