#pragma once

#include "DesignResult.h"
#include "record/Translatable.h"

#include <string>
#include <vector>

// The calculation sheet of a complete design, as data: what each renderer
// (HTML, ODT, PDF) lays out in the two columns "计算与说明 | 结果". Every text
// the engineer reads is a TranslatableText: Chinese as the sheet states it, with its
// template and numbers for a renderer that writes it in another language.
// Symbols, numbers and the formulas in symbols are plain texts.

// One quantity: its name as the parameter list labels it, the formula in
// symbols, the formula with the design's numbers, the result as the list
// writes it, and where a chosen or looked-up value came from.
struct SheetLine {
    TranslatableText label;   // "蜗轮转速n2", as the list's label without "=" or "："
    std::string symbol;       // "n2"; empty for the texts of step 1
    TranslatableText formula; // "n1 ÷ i"; empty for a value that is chosen or given
    std::string substituted;  // "1440 ÷ 20"
    TranslatableText result;  // "72r/min": the list's number text and unit
    TranslatableText source;  // "设计者选取", a look-up, "已知条件"; empty when computed

    // The result column: "n2=72r/min".
    std::string resultText() const {
        return symbol.empty() ? result.text : symbol + "=" + result.text;
    }
};

struct SheetSection {
    TranslatableText title;
    std::vector<SheetLine> lines;
    std::vector<TranslatableText> verdicts; // the sentences of the section's checks
};

struct SheetPoint {
    double x = 0;
    double y = 0;
};

struct SheetMark {
    SheetPoint at;
    std::string label;
};

// A plot drawn from data: a curve (or the table's points joined), marks on
// it, and the design's own point.
struct SheetPlot {
    TranslatableText caption; // "图1 ……"
    TranslatableText xAxis;   // name and unit: "导程角γ/(°)"
    TranslatableText yAxis;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    std::vector<SheetPoint> curve;
    bool tablePoints = false; // the curve's points are table rows, drawn as dots
    std::vector<SheetMark> marks;
    SheetMark design;
};

struct SheetGeometryRow {
    TranslatableText name;    // "模数"
    std::string symbol;       // "m"
    TranslatableText value;   // "8mm"
    TranslatableText formula; // "d1 + 2m", then the numbers; empty for a value of the design
};

struct CalculationSheet {
    TranslatableText title; // "蜗杆传动设计计算说明书"
    std::string date;       // in the language of the sheet's reader
    std::vector<std::pair<TranslatableText, TranslatableText>> head; // operating data and materials
    std::vector<SheetSection> sections; // in the order of the procedure
    std::vector<SheetGeometryRow> geometry;
    std::vector<SheetPlot> plots;
};

// The sheet of a complete design (DesignOutcome::Complete), dated `date`.
CalculationSheet ComposeCalculationSheet(const DesignResult& result, const std::string& date);
