/*
 * Draws the fixed parts of a sheet as lines and texts appended to a DrawingSheet: the trimmed
 * edge, the frame, the title block, tables and the notes of the technical requirements. TextWidth
 * estimates the width of a UTF-8 string from its lead bytes, and FittingHeight uses that estimate
 * to shrink a text to a width. DrawTable, DrawRequirements and the frame's cell texts all size
 * their texts this way. SizeText formats numbers for dimensions and tables. DrawFrame lays out the
 * title block from the fixed frame constants and gets its headings through the given text
 * function.
 */
#include "SheetFrame.h"

#include "record/Translatable.h"

#include <cmath>
#include <cstdio>

// Width is counted per UTF-8 lead byte: ASCII and two-byte characters take 0.7 h each, three- and
// four-byte characters take h, and continuation bytes (0x80–0xBF) add nothing. For example, "Ra
// 1.6" at h = 2.5 is 6 × 1.75 = 10.5 mm.
double TextWidth(const std::string& text, double height) {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            width += 0.7 * height;
        } else if (byte >= 0xE0) {
            width += height; // a three-byte character: Chinese, or a sign such as ⌀ or ″
        } else if (byte >= 0xC0) {
            width += 0.7 * height;
        }
    }
    return width;
}

double FittingHeight(const std::string& text, double height, double width) {
    const double needed = TextWidth(text, height);
    // A text wider than width has its height scaled by width / needed, so 40 mm needed in 30 mm
    // gives 0.75 h. An empty text keeps its height rather than dividing by zero.
    return needed <= width || needed == 0 ? height : height * width / needed;
}

std::string SizeText(double value, int decimals) {
    char buffer[64];
    // The value is rounded to decimals places, then trailing zeros and a bare point are stripped:
    // 12.500 becomes 12.5 and 40.000 becomes 40. The check for a point keeps the zeros of integers
    // such as 100 when decimals is 0.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A small negative value such as -0.0001 at three decimals prints as -0.000 and strips to -0,
    // which is shown as 0.
    return text == "-0" ? "0" : text;
}

void DrawTable(DrawingSheet& sheet, DrawingPoint topLeft, const std::vector<double>& columns,
               double rowHeight, const std::vector<std::vector<std::string>>& rows,
               double textHeight) {
    double width = 0;
    for (const double c : columns) {
        width += c;
    }
    // The table is as wide as the sum of its columns and one rowHeight tall per row. A row shorter
    // than the columns gets empty cells.
    const double height = rowHeight * double(rows.size());
    const double left = topLeft.x;
    const double top = topLeft.y;
    constexpr DrawingLayer kOuter = DrawingLayer::Outline;
    constexpr DrawingLayer kInner = DrawingLayer::Thin;
    sheet.lines.push_back({{left, top}, {left + width, top}, kOuter});
    sheet.lines.push_back({{left, top - height}, {left + width, top - height}, kOuter});
    sheet.lines.push_back({{left, top}, {left, top - height}, kOuter});
    sheet.lines.push_back({{left + width, top}, {left + width, top - height}, kOuter});
    // Rows run downward from top, so row r's top edge lies r rowHeights below it. Every row but
    // the first draws its top as a thin separator.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double rowTop = top - rowHeight * double(r);
        if (r > 0) {
            sheet.lines.push_back({{left, rowTop}, {left + width, rowTop}, kInner});
        }
        double x = left;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string text = c < rows[r].size() ? rows[r][c] : std::string();
            // A cell's left line, unless an empty cell continues its neighbour.
            const bool spanned = text == kSpanned;
            // The first column's left edge is the thick outer border, so no inner line is drawn
            // there.
            if (c > 0 && !spanned) {
                sheet.lines.push_back({{x, rowTop}, {x, rowTop - rowHeight}, kInner});
            }
            if (!text.empty() && !spanned) {
                // Spanned cells to the right widen this one.
                double cellWidth = columns[c];
                // The span stops at the first cell that does not hold kSpanned, or at the end of
                // the row or the columns. With columns of 36, 24 and 40 and a row {"x", kSpanned},
                // the text gets 60 mm.
                for (std::size_t next = c + 1;
                     next < columns.size() && next < rows[r].size() && rows[r][next] == kSpanned;
                     ++next) {
                    cellWidth += columns[next];
                }
                // The text keeps a 1 mm margin on each side. Its reference point goes (rowHeight +
                // h)/2 below the row top, which centres the text's height: for an 8 mm row and 3.5
                // mm text, that is 5.75 mm down.
                const double h = FittingHeight(text, textHeight, cellWidth - 2);
                sheet.texts.push_back({{x + cellWidth / 2, rowTop - (rowHeight + h) / 2},
                                       h,
                                       text,
                                       TextAlign::Centre,
                                       0,
                                       DrawingLayer::Text});
            }
            // x advances by every column, spanned or not, so later cells stay on their own column
            // lines.
            x += columns[c];
        }
    }
}

void DrawRequirements(DrawingSheet& sheet, DrawingPoint top, const std::string& heading,
                      const std::vector<std::string>& notes) {
    // The heading is 5 mm high and set 20 mm right of the notes' left edge.
    sheet.texts.push_back(
        {{top.x + 20, top.y}, 5, heading, TextAlign::Left, 0, DrawingLayer::Text});
    // The notes may run up to 2 mm short of the frame's right edge. Each note starts 8 mm below
    // the previous one, and the first starts 8 mm below the heading.
    const double width = kFrameRight - top.x - 2;
    double y = top.y;
    for (const std::string& note : notes) {
        y -= 8;
        sheet.texts.push_back({{top.x, y},
                               FittingHeight(note, 3.5, width),
                               note,
                               TextAlign::Left,
                               0,
                               DrawingLayer::Text});
    }
}

namespace {

void frameText(DrawingSheet& sheet, double left, double bottom, double width, double height,
               const std::string& text, double textHeight) {
    // An empty cell draws nothing.
    if (text.empty()) {
        return;
    }
    const double h = FittingHeight(text, textHeight, width - 2);
    // The text is centred horizontally and leaves (height − h)/2 below it, so a 2.5 mm text in a 7
    // mm row starts 2.25 mm above the cell bottom.
    sheet.texts.push_back({{left + width / 2, bottom + (height - h) / 2},
                           h,
                           text,
                           TextAlign::Centre,
                           0,
                           DrawingLayer::Frame});
}

void frameLine(DrawingSheet& sheet, DrawingPoint a, DrawingPoint b, bool thick = false) {
    // Thin frame lines go on the Frame layer and thick ones on the Outline layer.
    sheet.lines.push_back({a, b, thick ? DrawingLayer::Outline : DrawingLayer::Frame});
}

} // namespace

void DrawFrame(DrawingSheet& sheet, const TitleBlock& title, DrawingTextFunction text) {
    // The shown lambda is for headings that take no arguments.
    const auto shown = [text](const char* source) { return text(source, {}); };
    // The trimmed sheet (thin) and the frame (thick).
    frameLine(sheet, {0, 0}, {sheet.width, 0});
    frameLine(sheet, {sheet.width, 0}, {sheet.width, sheet.height});
    frameLine(sheet, {sheet.width, sheet.height}, {0, sheet.height});
    frameLine(sheet, {0, sheet.height}, {0, 0});
    frameLine(sheet, {kFrameLeft, kFrameBottom}, {kFrameRight, kFrameBottom}, true);
    frameLine(sheet, {kFrameRight, kFrameBottom}, {kFrameRight, kFrameTop}, true);
    frameLine(sheet, {kFrameRight, kFrameTop}, {kFrameLeft, kFrameTop}, true);
    frameLine(sheet, {kFrameLeft, kFrameTop}, {kFrameLeft, kFrameBottom}, true);

    // Title block: the change record and the signatures (80 mm) on the left,
    // material, stage, mass, scale and sheets (50 mm) in the middle, the
    // unit, the drawing's name and its number (50 mm) on the right.
    const double x0 = kFrameRight - kTitleBlockWidth;
    const double y0 = kFrameBottom;
    const double top = y0 + kTitleBlockHeight;
    const double row = 7;
    frameLine(sheet, {x0, y0}, {x0, top}, true);
    frameLine(sheet, {x0, top}, {kFrameRight, top}, true);
    const double leftEnd = x0 + 80;
    const double middleEnd = leftEnd + 50;
    frameLine(sheet, {leftEnd, y0}, {leftEnd, top}, true);
    frameLine(sheet, {middleEnd, y0}, {middleEnd, top}, true);
    // Seven inner lines split the left 80 mm into eight 7 mm rows, filling the 56 mm block. The
    // fourth line, 28 mm up, is thick and separates the signatures below from the change record
    // above.
    for (int r = 1; r < 8; ++r) {
        frameLine(sheet, {x0, y0 + r * row}, {leftEnd, y0 + r * row}, r == 4);
    }
    // Change record: its head on the fourth row from the top.
    const double changeColumns[] = {10, 10, 16, 16, 12, 16};
    const std::string changeHead[] = {
        shown(WD_TR("core", "标记")), shown(WD_TR("core", "处数")),
        shown(WD_TR("core", "分区")), shown(WD_TR("core", "更改文件号")),
        shown(WD_TR("core", "签名")), shown(WD_TR("core", "年、月、日"))};
    double x = x0;
    // The six change-record columns add up to 80 mm, and their dividers run only from the thick
    // line to the top.
    for (int c = 0; c < 6; ++c) {
        if (c > 0) {
            frameLine(sheet, {x, y0 + 4 * row}, {x, top});
        }
        frameText(sheet, x, y0 + 4 * row, changeColumns[c], row, changeHead[c], 2.5);
        x += changeColumns[c];
    }
    // Signatures.
    const double signColumns[] = {12, 12, 16, 12, 12, 16};
    const std::string signs[4][6] = {
        {shown(WD_TR("core", "设计")), "", title.date, shown(WD_TR("core", "标准化")), "", ""},
        {"", "", "", "", "", ""},
        {shown(WD_TR("core", "审核")), "", "", "", "", ""},
        {shown(WD_TR("core", "工艺")), "", "", shown(WD_TR("core", "批准")), "", ""},
    };
    x = x0;
    // Row r of signs is drawn at y0 + (3 − r) × row, so signs[0] is the top signature row and
    // signs[3] sits on the bottom edge. The dividers run from the bottom up to the thick line.
    for (int c = 0; c < 6; ++c) {
        if (c > 0) {
            frameLine(sheet, {x, y0}, {x, y0 + 4 * row});
        }
        for (int r = 0; r < 4; ++r) {
            frameText(sheet, x, y0 + (3 - r) * row, signColumns[c], row, signs[r][c], 2.5);
        }
        x += signColumns[c];
    }
    // Middle: material (18 mm), stage | mass | scale heads (7) and values (14), sheets (17).
    frameLine(sheet, {leftEnd, y0 + 38}, {middleEnd, y0 + 38}, true);
    frameLine(sheet, {leftEnd, y0 + 31}, {middleEnd, y0 + 31});
    frameLine(sheet, {leftEnd, y0 + 17}, {middleEnd, y0 + 17}, true);
    frameText(sheet, leftEnd, y0 + 38, 50, 18, title.material, 5);
    const double heads[] = {20, 15, 15};
    const std::string headTexts[] = {shown(WD_TR("core", "阶段标记")), shown(WD_TR("core", "重量")),
                                     shown(WD_TR("core", "比例"))};
    const std::string values[] = {"", "", title.scale};
    x = leftEnd;
    // The three head widths, 20 + 15 + 15, fill the 50 mm middle column, and the dividers span
    // both the heads and the values.
    for (int c = 0; c < 3; ++c) {
        if (c > 0) {
            frameLine(sheet, {x, y0 + 17}, {x, y0 + 38});
        }
        frameText(sheet, x, y0 + 31, heads[c], 7, headTexts[c], 2.5);
        frameText(sheet, x, y0 + 17, heads[c], 14, values[c], 3.5);
        x += heads[c];
    }
    frameLine(sheet, {leftEnd + 25, y0}, {leftEnd + 25, y0 + 17});
    // The two sheet cells, 25 mm each, together fill the middle column.
    frameText(sheet, leftEnd, y0, 25, 17,
              text(WD_TR("core", "共 %1 张"), {std::to_string(title.sheetCount)}), 3.5);
    frameText(sheet, leftEnd + 25, y0, 25, 17,
              text(WD_TR("core", "第 %1 张"), {std::to_string(title.sheetNumber)}), 3.5);
    // Right: unit (18 mm), name (21), number (17).
    frameLine(sheet, {middleEnd, y0 + 38}, {kFrameRight, y0 + 38}, true);
    frameLine(sheet, {middleEnd, y0 + 17}, {kFrameRight, y0 + 17}, true);
    frameText(sheet, middleEnd, y0 + 38, 50, 18, shown(WD_TR("core", "蜗杆传动设计")), 3.5);
    frameText(sheet, middleEnd, y0 + 17, 50, 21, title.partName, 7);
    frameText(sheet, middleEnd, y0, 50, 17, title.drawingNumber, 5);
}
