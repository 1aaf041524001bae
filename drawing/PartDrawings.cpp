/*
 * Picks a standard drawing scale, looks up blank runout values and composes the part sheets of a
 * design. ComposePartDrawings derives the drive geometry from the design record, bundles it with
 * the chosen materials, the worm hardness, the date and the text function, and passes that input
 * to the wheel and worm drawing functions.
 */
#include "PartDrawings.h"

#include "record/Translatable.h"

#include <array>

std::string ChineseDrawingText(const char* source, const std::vector<std::string>& args) {
    return fillTemplate(source, args);
}

DrawingScale ChooseScale(double width, double height, double roomWidth, double roomHeight) {
    // The scales are ordered from the largest factor to the smallest, so the first that fits is
    // the largest. For example, a 150 × 300 mm part in 200 × 240 mm of room fails at 1:1 (300 >
    // 240) and fits at 1:1.5 (100 × 200).
    static const std::array<DrawingScale, 14> scales{{
        {5, "5:1"},
        {4, "4:1"},
        {2.5, "2.5:1"},
        {2, "2:1"},
        {1, "1:1"},
        {1 / 1.5, "1:1.5"},
        {1 / 2.0, "1:2"},
        {1 / 2.5, "1:2.5"},
        {1 / 3.0, "1:3"},
        {1 / 4.0, "1:4"},
        {1 / 5.0, "1:5"},
        {1 / 10.0, "1:10"},
        {1 / 20.0, "1:20"},
        {1 / 50.0, "1:50"},
    }};
    for (const DrawingScale& scale : scales) {
        if (width * scale.factor <= roomWidth && height * scale.factor <= roomHeight) {
            return scale;
        }
    }
    // A part that is too big even at 1:50 still gets 1:50.
    return scales.back();
}

double BlankRunout(double diameter, int grade) {
    // Diameter up to → runout for grades 7 and 8.
    static const std::array<std::pair<double, double>, 6> table{{
        {31.5, 0.011},
        {63, 0.013},
        {125, 0.015},
        {400, 0.018},
        {800, 0.022},
        {1600, 0.025},
    }};
    // Diameters above 1600 mm keep the last entry. Otherwise the first bound at or above the
    // diameter wins, so 100 mm gives 0.015.
    double runout = table.back().second;
    for (const auto& [upTo, value] : table) {
        if (diameter <= upTo) {
            runout = value;
            break;
        }
    }
    // Grades of 6 or below take two thirds of the value, so 0.015 becomes 0.01.
    return grade <= 6 ? runout * 2 / 3 : runout;
}

std::vector<DrawingSheet> ComposePartDrawings(const DesignResult& result,
                                              std::optional<DrawingPart> part,
                                              const std::string& date, DrawingTextFunction text) {
    const PartDrawingInput input{ComputeDriveGeometry(result.record),
                                 result.choices.wheelMaterial,
                                 result.choices.wormMaterial,
                                 result.record.wormHardness,
                                 date,
                                 text};
    std::vector<DrawingSheet> sheets;
    // An empty part asks for both sheets, and the wheel is pushed first.
    if (!part || *part == DrawingPart::Wheel) {
        sheets.push_back(DrawWormWheel(input));
    }
    if (!part || *part == DrawingPart::Worm) {
        sheets.push_back(DrawWorm(input));
    }
    return sheets;
}
