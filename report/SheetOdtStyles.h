#pragma once

#include <QByteArray>

class QXmlStreamWriter;

// The styles of the sheet's OpenDocument text: the Song face for every script
// at one size, headings kept with what follows, tables the width of the text
// whose rows never break across pages, one thin rule between cells.

constexpr double kTextWidthCm = 17.8; // A4 less two margins of 16 mm

// The font-face declarations, in content.xml and styles.xml alike.
void sheetFontFaces(QXmlStreamWriter& w);
// The paragraph, table and cell styles the body names (content.xml).
void sheetAutomaticStyles(QXmlStreamWriter& w);
// styles.xml: the default paragraph style and the A4 page.
QByteArray sheetOdtStyles();
