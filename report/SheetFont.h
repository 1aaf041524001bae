#pragma once

#include <QFont>
#include <QString>

// The Song face of the calculation sheet ("宋体", or the Song/Ming face of the
// system that stands in for it), at `pointSize`.
QFont sheetFont(qreal pointSize);

// The family the system gives for that face: what a document names for
// readers that take one family only.
QString sheetFontFamily();

// The same faces as a CSS font-family list, in UTF-8.
inline constexpr const char* kSheetFontFamilies =
    "SimSun, \"宋体\", \"AR PL UMing CN\", \"AR PL UMing TW\", \"Noto Serif CJK SC\", serif";
