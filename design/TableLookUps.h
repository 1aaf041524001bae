#pragma once

#include "calc/ReferenceTables.h"
#include "record/DesignRecord.h"
#include "record/Message.h"
#include "record/Translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values an engineer reads off the reference tables, read by the program
// exactly as the table notes tell the engineer. Each gives the text the
// engineer would type into the entry; typed there, it meets every rule of the
// entry as typing does. Where the table has no answer the look-up is refused
// with a message naming the value and the table: it never guesses and never
// extrapolates.

// A looked-up text, or the refusal (an exclamation box) that stands for it.
struct LookUp {
    std::optional<Message> refusal;
    std::string text;
};

// ZE for a steel worm (all three worm materials are steels) against the group
// of the wheel material: tin bronzes 160, aluminium-iron bronzes 156 (cast
// aluminium bronze), grey cast irons 164. Refused when no wheel material is chosen.
LookUp LookUpElasticCoefficient(int wheelMaterialIndex);

// The conservative end of what step 3 admits for [σH]: for tin bronzes the
// lower end of the range of step 2 (sigmaHLow), for aluminium-iron bronzes
// 300 − 25·vsAllow, for grey cast irons 210 − 35·vsAllow. Refused when no
// wheel material is chosen.
LookUp LookUpAllowableContactStress(const DesignRecord& record, int wheelMaterialIndex);

// One row of the worm parameter table that serves the design's z1 and whose
// m³q is at least m3qMin.
struct WormRow {
    std::size_t index = 0;         // position in kWormParameters
    const WormParameterRow* row{}; // the row as printed ("(18)" for a bracketed d1)
    bool bracketed = false;        // d1 in brackets: to be avoided where possible
    int m3q = 0;                   // the table's whole number
    // The texts typed into the four entries: as printed, d1 without brackets.
    std::string m3qText, qText, d1Text, mText;
};

// Every row for z1 with m³q ≥ m3qMin (the whole number against the stored
// single), in table order. Empty when none qualifies or z1 is not 1, 2, 4 or 6.
std::vector<WormRow> QualifyingWormRows(const DesignRecord& record);

// The row chosen by the table note: the smallest m³q among the qualifying
// rows whose d1 is not in brackets, else the smallest bracketed one; at equal
// m³q the first in table order.
struct WormRowLookUp {
    std::optional<Message> refusal; // no row qualifies
    WormRow row;
};
WormRowLookUp LookUpWormRow(const DesignRecord& record);

// The column of the ρ′ table for the group of the wheel material and the worm
// hardness (worm materials 1 and 2 reach 45HRC, 3 does not), and its name as
// the sheet prints it ("锡青铜，蜗杆齿面硬度≥45HRC", a marked text, so that it is
// shown in the interface's language by its text alone). No column where the table
// has none for the pair (aluminium-iron bronze against a soft worm) or no
// wheel material is chosen; the name is empty only for the latter.
struct FrictionColumn {
    std::optional<FrictionAngleColumn> column;
    std::string name;
};
FrictionColumn FrictionAngleColumnOf(int wheelMaterialIndex, int wormMaterialIndex);

// The refusal of the ρ′ look-up where the table has no column for the pair of
// materials.
inline constexpr const char* kNoFrictionAngleColumn =
    WD_TR("core", "当量摩擦角ρ′表中没有无锡青铜蜗轮配硬度<45HRC蜗杆的数值，请自行选取ρ′。");

// ρ′ for the stored vs in the column of the wheel group and the worm hardness
// (worm materials 1 and 2 at least 45HRC, 3 below), interpolated between the
// row with the largest vs not above the stored vs and the next row (at the
// column's last row: that row and the one before) exactly as the ρ′
// interpolation dialog computes it. The text is the decimal degrees the ρ′
// entry takes ("1.887"). Refused outside the column's rows, or where the table
// has no column for the pair of materials.
LookUp LookUpFrictionAngle(const DesignRecord& record, int wheelMaterialIndex,
                           int wormMaterialIndex);

// YF for the stored Zv, the same way through the YF interpolation. Refused for
// Zv outside 20 to 300.
LookUp LookUpFormFactor(const DesignRecord& record);
