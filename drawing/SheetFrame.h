#pragma once

#include "Drawing.h"

#include <string>
#include <vector>

// The sheet's frame (A3 landscape, GB/T 14689, with a binding margin), its
// title block (GB/T 10609.1) and the tables drawn on it.

// The inner frame of the A3 sheet: a = 25 mm binding margin, c = 5 mm.
inline constexpr double kFrameLeft = 25;
inline constexpr double kFrameRight = 415;
inline constexpr double kFrameBottom = 5;
inline constexpr double kFrameTop = 292;
// The title block, 180 × 56 mm in the lower right corner.
inline constexpr double kTitleBlockWidth = 180;
inline constexpr double kTitleBlockHeight = 56;

struct TitleBlock {
    std::string partName;      // "蜗轮"
    std::string material;      // "CuSn10P1"
    std::string scale;         // "1:2"
    std::string drawingNumber; // "WD-01"
    std::string date;          // "2026-12-13"
    int sheetCount = 1;
    int sheetNumber = 1;
};

// The frame and the title block, its headings in the language `text` gives.
void DrawFrame(DrawingSheet& sheet, const TitleBlock& title,
               DrawingTextFunction text = ChineseDrawingText);

// A table of `rows`, top-left corner at `topLeft`, thick outer lines and
// thin inner ones; texts centred and shrunk to fit their cells; a cell
// holding kSpanned continues the cell on its left.
inline constexpr const char* kSpanned = "<";
void DrawTable(DrawingSheet& sheet, DrawingPoint topLeft, const std::vector<double>& columns,
               double rowHeight, const std::vector<std::vector<std::string>>& rows,
               double textHeight = 3.5);

// The technical requirements: the heading above the left end of its first
// line at `top`, then one line a note, 8 mm apart, each shrunk to fit the
// frame's right edge.
void DrawRequirements(DrawingSheet& sheet, DrawingPoint top, const std::string& heading,
                      const std::vector<std::string>& notes);

// The width a text takes at `height`: a Chinese character is square, others narrower.
double TextWidth(const std::string& text, double height);

// A text that fits `width`: its height, at most `height`.
double FittingHeight(const std::string& text, double height, double width);

// A size as the drawing writes it: up to three decimals, no trailing zeros.
std::string SizeText(double value, int decimals = 3);
