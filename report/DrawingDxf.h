#pragma once

#include "drawing/Drawing.h"

#include <QByteArray>

#include <string>
#include <vector>

// The sheets as one AutoCAD 2000 (AC1015) DXF through dxflib: millimetres,
// a layer per line kind (the chain lines with the CENTER line type), texts
// with their non-ASCII characters as \U+XXXX, dimensions as their lines,
// arrows (solids) and value texts. Empty when the file cannot be made.
QByteArray drawingDxf(const std::vector<DrawingSheet>& sheets);

// A UTF-8 text as DXF writes it: ⌀ as %%c, ° as %%d, ± as %%p, other
// non-ASCII characters as \U+XXXX.
std::string dxfText(const std::string& utf8);
