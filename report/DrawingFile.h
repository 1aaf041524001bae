#pragma once

#include "drawing/Drawing.h"

#include <QByteArray>

#include <string>
#include <vector>

// The three forms in which the part drawings are written.
enum class DrawingForm {
    Dxf, // AutoCAD 2000 DXF, the sheets side by side
    Pdf, // one A3 page per sheet, at 1:1, the fonts embedded
    Svg, // one picture, the sheets side by side, at 1:1 in millimetres
};

// The bytes of the sheets in `form`; empty when they cannot be made. PDF and
// SVG need a QGuiApplication (fonts).
QByteArray drawingBytes(const std::vector<DrawingSheet>& sheets, DrawingForm form);

// A text of the drawings in the interface's language (a DrawingTextFunction).
std::string shownDrawingText(const char* source, const std::vector<std::string>& args);

// The gap between sheets laid side by side, mm.
inline constexpr double kSheetGap = 20;
