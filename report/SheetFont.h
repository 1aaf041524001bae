#pragma once

#include <QFont>
#include <QString>

// The Song face of the calculation sheet ("宋体", or the Song/Ming face of the
// system that stands in for it), at `pointSize`. A sheet in a language of
// Latin script is set in a Latin serif face first; the Song face still sets
// what that face lacks (Chinese, the full-width signs such as ～).
QFont sheetFont(qreal pointSize);

// The family the system gives for the Song face: what a document names for
// readers that take one family only.
QString sheetFontFamily();

// The family the system gives for the Latin serif face of a sheet in a
// language of Latin script; empty for a Chinese sheet.
QString sheetLatinFamily();

// The faces of sheetFont as a CSS font-family list.
QString sheetFontFamilies();
