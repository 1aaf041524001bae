#pragma once

#include <string>
#include <vector>

// A part drawing as data: what each renderer (DXF, Qt's painter for PDF and
// SVG) draws, in millimetres on the sheet, y upwards, origin at the sheet's
// lower-left corner. Every dimension is already resolved into its lines,
// arrows and value text, so that each renderer and each reader shows it.

struct DrawingPoint {
    double x = 0;
    double y = 0;
};

// The layers, each with its line type and width (GB/T 4457.4 / GB/T 17450).
enum class DrawingLayer {
    Outline,   // thick solid: visible outlines
    Thin,      // thin solid: root lines, leader and tolerance frames
    Centre,    // thin chain: axes, pitch lines
    Hatch,     // thin solid: section lines
    Dimension, // thin solid: dimension and extension lines, arrows, values
    Text,      // texts of tables and technical requirements
    Frame,     // the border, the frame and the title block
};

struct DrawingLine {
    DrawingPoint a, b;
    DrawingLayer layer = DrawingLayer::Outline;
};

// An arc counter-clockwise from `start` to `end` (degrees); a circle is 0 to 360.
struct DrawingArc {
    DrawingPoint centre;
    double radius = 0;
    double start = 0;
    double end = 360;
    DrawingLayer layer = DrawingLayer::Outline;
};

// A filled triangle: a dimension's arrowhead.
struct DrawingArrow {
    DrawingPoint tip, left, right;
};

enum class TextAlign { Left, Centre, Right };

// One line of text; `at` is its baseline point at the alignment.
struct DrawingText {
    DrawingPoint at;
    double height = 3.5; // character height, mm
    std::string text;    // UTF-8
    TextAlign align = TextAlign::Left;
    double angle = 0; // degrees counter-clockwise
    DrawingLayer layer = DrawingLayer::Text;
};

// A dimension as the drawing states it: its value text and the size it
// stands for (the tests read the value back).
struct DrawingDimension {
    std::string text; // "⌀348", "R32", "72", "⌀50H7"
    double value = 0;
};

struct DrawingSheet {
    std::string name; // "蜗轮"
    double width = 420;
    double height = 297;
    std::vector<DrawingLine> lines;
    std::vector<DrawingArc> arcs;
    std::vector<DrawingArrow> arrows;
    std::vector<DrawingText> texts;
    std::vector<DrawingDimension> dimensions;
};

// A text of a drawing in the language it is drawn in: a marked template
// (WD_TR, the Chinese text) filled with its arguments, each argument shown in
// that language too. The sheets are laid out with the texts this gives, so
// that each fits its cell in either language.
using DrawingTextFunction = std::string (*)(const char* source,
                                            const std::vector<std::string>& args);

// The texts as they are written: Chinese.
std::string ChineseDrawingText(const char* source, const std::vector<std::string>& args);

// The parts the drive's drawings show.
enum class DrawingPart { Wheel, Worm };
