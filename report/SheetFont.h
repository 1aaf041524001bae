#pragma once

#include <QFont>

// The Song face of the calculation sheet ("宋体", or the Song/Ming face of the
// system that stands in for it), at `pointSize`.
QFont sheetFont(qreal pointSize);

// The same faces as a CSS font-family list.
inline constexpr const char* kSheetFontFamilies =
    "SimSun, \"宋体\", \"AR PL UMing CN\", \"AR PL UMing TW\", \"Noto Serif CJK SC\", serif";
