/*
 * Declares the styles the sheet's OpenDocument text names: font faces, paragraph styles, the bold
 * text style, table and column styles, four cell styles and a row style, and in styles.xml the
 * default paragraph style, the "Standard" parent style and the A4 page. `sheetFontFaces` and
 * `textProperties` must agree: the "Latin" face is named in text properties only when
 * `sheetLatinFamily` is non-empty, which is exactly when it is declared. Table and column style
 * names follow the "<table>.<n>" pattern that the table writer of SheetOdt.cpp uses, and the cell
 * styles "Cell", "CellR", "CellT", "CellTR" are the ones it picks by row and column.
 */
#include "SheetOdtStyles.h"

#include "OdfPart.h"
#include "SheetFont.h"
#include "SheetText.h"

#include <QStringList>

namespace {

// Text properties for all three scripts: the Song face, or the Latin face for
// the Latin script of a sheet in a language of Latin script.
void textProperties(QXmlStreamWriter& w, const QString& size, bool bold) {
    // Every text style names all three script groups (western, asian, complex) with the same size
    // and weight, so mixed Chinese and Latin text runs at one size.
    w.writeEmptyElement(QStringLiteral("style:text-properties"));
    const QString weight = bold ? QStringLiteral("bold") : QStringLiteral("normal");
    // The language the sheet is written in ("zh-CN", "en-GB"); the Chinese of
    // the fonts' asian script stays Chinese.
    const QStringList language = sheetLanguage().split(u'-');
    // The Latin script in the Latin face where the sheet has one.
    const QString western =
        sheetLatinFamily().isEmpty() ? QStringLiteral("Song") : QStringLiteral("Latin");
    // The complex script takes the western face too; the asian script always takes the Song face
    // and the Chinese language, whatever the sheet's language. For a tag "zh-CN" the language is
    // "zh" and the country "CN"; a tag without a region gives an empty country through `value(1)`.
    attributes(w, {{"style:font-name", western},
                   {"style:font-name-asian", QStringLiteral("Song")},
                   {"style:font-name-complex", western},
                   {"fo:font-size", size},
                   {"style:font-size-asian", size},
                   {"style:font-size-complex", size},
                   {"fo:font-weight", weight},
                   {"style:font-weight-asian", weight},
                   {"style:font-weight-complex", weight},
                   {"fo:letter-spacing", QStringLiteral("normal")},
                   {"fo:language", language.first()},
                   {"fo:country", language.value(1)},
                   {"style:language-asian", QStringLiteral("zh")},
                   {"style:country-asian", QStringLiteral("CN")}});
}

// One paragraph style; `name` is the style name the body's paragraphs refer to, so renaming one
// here means renaming it there too.
struct ParagraphStyle {
    const char* name;
    const char* align; // "start", "center", "end"
    const char* size;
    bool bold;
    bool keepWithNext;
    double above, below, indent; // cm
};

// Title, Date, Heading, Section and Figure keep with the next paragraph, so a heading is never
// left alone at a page foot and a picture stays with its caption; Formula is the only indented
// style, 0.55 cm.
constexpr ParagraphStyle kParagraphStyles[] = {
    {"Title", "center", "18pt", true, true, 0.2, 0.2, 0},
    {"Date", "end", "10.5pt", false, true, 0, 0.3, 0},
    {"Heading", "start", "12pt", true, true, 0.35, 0.15, 0},
    {"Section", "start", "10.5pt", true, true, 0.25, 0.1, 0},
    {"Cell", "start", "10.5pt", false, false, 0, 0, 0},
    {"CellHead", "center", "10.5pt", true, false, 0, 0, 0},
    {"CellCenter", "center", "10.5pt", false, false, 0, 0, 0},
    {"Formula", "start", "10.5pt", false, false, 0, 0, 0.55},
    {"Figure", "center", "10.5pt", false, true, 0.25, 0.05, 0},
    {"Caption", "center", "10.5pt", false, false, 0, 0.3, 0},
};

// All paragraph styles derive from "Standard", declared in styles.xml; each gets margins,
// alignment, 120 % line height and its text properties.
void paragraphStyles(QXmlStreamWriter& w) {
    for (const ParagraphStyle& p : kParagraphStyles) {
        w.writeStartElement(QStringLiteral("style:style"));
        attributes(w, {{"style:name", QString::fromLatin1(p.name)},
                       {"style:family", QStringLiteral("paragraph")},
                       {"style:parent-style-name", QStringLiteral("Standard")}});
        w.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
        attributes(w, {{"fo:text-align", QString::fromLatin1(p.align)},
                       {"fo:margin-top", cm(p.above)},
                       {"fo:margin-bottom", cm(p.below)},
                       {"fo:margin-left", cm(p.indent)},
                       {"fo:line-height", QStringLiteral("120%")},
                       {"fo:keep-with-next",
                        p.keepWithNext ? QStringLiteral("always") : QStringLiteral("auto")}});
        textProperties(w, QString::fromLatin1(p.size), p.bold);
        w.writeEndElement();
    }
    // The text style for the bold label span at the start of a sheet line.
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(w,
               {{"style:name", QStringLiteral("Bold")}, {"style:family", QStringLiteral("text")}});
    textProperties(w, QStringLiteral("10.5pt"), true);
    w.writeEndElement();
}

// A table the width of the text with columns of `widths` (fractions); rows
// never break across pages, and `whole` keeps the table on one page.
void tableStyles(QXmlStreamWriter& w, const QString& name, const QList<double>& widths,
                 bool whole) {
    // The table style fixes the width at the text width and aligns the table to the margins.
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(w, {{"style:name", name}, {"style:family", QStringLiteral("table")}});
    w.writeEmptyElement(QStringLiteral("style:table-properties"));
    attributes(w, {{"style:width", cm(kTextWidthCm)},
                   {"table:align", QStringLiteral("margins")},
                   {"style:may-break-between-rows",
                    whole ? QStringLiteral("false") : QStringLiteral("true")}});
    w.writeEndElement();
    // Column styles are numbered from 1, giving "<name>.1", "<name>.2", …, the names the table
    // writer puts on its column elements; each width is a fraction of the text width, so 0.3 of
    // 17.8 cm is 5.34 cm.
    int column = 0;
    for (const double width : widths) {
        w.writeStartElement(QStringLiteral("style:style"));
        attributes(w, {{"style:name", QStringLiteral("%1.%2").arg(name).arg(++column)},
                       {"style:family", QStringLiteral("table-column")}});
        w.writeEmptyElement(QStringLiteral("style:table-column-properties"));
        attributes(w, {{"style:column-width", cm(kTextWidthCm * width)}});
        w.writeEndElement();
    }
}

// Cells draw their left and bottom rule, the first row its top rule too and
// the last column its right rule: one thin rule between any two cells.
void cellStyles(QXmlStreamWriter& w) {
    // Each cell draws only its left and bottom rule, plus the top rule in the first row and the
    // right rule in the last column, so adjacent cells never double a rule.
    const QString rule = QStringLiteral("0.5pt solid #000000");
    // Writes the four combinations as "Cell", "CellR", "CellT" and "CellTR": "T" for the top rule,
    // "R" for the right rule.
    for (const bool top : {false, true}) {
        for (const bool right : {false, true}) {
            w.writeStartElement(QStringLiteral("style:style"));
            attributes(w, {{"style:name", QStringLiteral("Cell%1%2")
                                              .arg(top ? QStringLiteral("T") : QString(),
                                                   right ? QStringLiteral("R") : QString())},
                           {"style:family", QStringLiteral("table-cell")}});
            w.writeEmptyElement(QStringLiteral("style:table-cell-properties"));
            attributes(w, {{"fo:border-left", rule},
                           {"fo:border-bottom", rule},
                           {"fo:border-top", top ? rule : QStringLiteral("none")},
                           {"fo:border-right", right ? rule : QStringLiteral("none")},
                           {"fo:padding-top", cm(0.05)},
                           {"fo:padding-bottom", cm(0.05)},
                           {"fo:padding-left", cm(0.12)},
                           {"fo:padding-right", cm(0.12)},
                           {"fo:background-color", QStringLiteral("transparent")}});
            w.writeEndElement();
        }
    }
    // Every row the writer starts names "Row", whose keep-together stops a row splitting across a
    // page.
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(
        w, {{"style:name", QStringLiteral("Row")}, {"style:family", QStringLiteral("table-row")}});
    w.writeEmptyElement(QStringLiteral("style:table-row-properties"));
    attributes(w, {{"fo:keep-together", QStringLiteral("always")}});
    w.writeEndElement();
}

} // namespace

// Written in content.xml and styles.xml alike, so both parts know the "Song" face and, when the
// sheet has a Latin family, the "Latin" face.
void sheetFontFaces(QXmlStreamWriter& w) {
    w.writeStartElement(QStringLiteral("office:font-face-decls"));
    w.writeEmptyElement(QStringLiteral("style:font-face"));
    attributes(w, {{"style:name", QStringLiteral("Song")},
                   {"svg:font-family", QStringLiteral("'%1'").arg(sheetFontFamily())},
                   {"style:font-family-generic", QStringLiteral("roman")},
                   {"style:font-pitch", QStringLiteral("variable")}});
    if (const QString latin = sheetLatinFamily(); !latin.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("style:font-face"));
        attributes(w, {{"style:name", QStringLiteral("Latin")},
                       {"svg:font-family", QStringLiteral("'%1'").arg(latin)},
                       {"style:font-family-generic", QStringLiteral("roman")},
                       {"style:font-pitch", QStringLiteral("variable")}});
    }
    w.writeEndElement();
}

// The head and sheet tables may break between rows; only the geometry table is kept whole on one
// page.
void sheetAutomaticStyles(QXmlStreamWriter& w) {
    w.writeStartElement(QStringLiteral("office:automatic-styles"));
    paragraphStyles(w);
    tableStyles(w, QStringLiteral("HeadTable"), {0.3, 0.7}, false);
    tableStyles(w, QStringLiteral("SheetTable"), {0.66, 0.34}, false);
    // The geometry columns come as percentages summing to 100 and become fractions: 22 % gives
    // 0.22, so 3.916 cm.
    QList<double> geometry;
    for (const int percent : sheetGeometryColumns()) {
        geometry << percent / 100.0;
    }
    tableStyles(w, QStringLiteral("GeometryTable"), geometry, true);
    cellStyles(w);
    w.writeEndElement();
}

// styles.xml: the default paragraph style and "Standard" both at 10.5 pt plain, then an A4 page
// layout and a "Standard" master page that uses it.
QByteArray sheetOdtStyles() {
    OdfPart part(QStringLiteral("office:document-styles"));
    QXmlStreamWriter& w = part.w();
    sheetFontFaces(w);
    w.writeStartElement(QStringLiteral("office:styles"));
    w.writeStartElement(QStringLiteral("style:default-style"));
    w.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
    textProperties(w, QStringLiteral("10.5pt"), false);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(w, {{"style:name", QStringLiteral("Standard")},
                   {"style:family", QStringLiteral("paragraph")},
                   {"style:class", QStringLiteral("text")}});
    textProperties(w, QStringLiteral("10.5pt"), false);
    w.writeEndElement();
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("office:automatic-styles"));
    w.writeStartElement(QStringLiteral("style:page-layout"));
    w.writeAttribute(QStringLiteral("style:name"), QStringLiteral("A4"));
    w.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
    // 21 cm less two 1.6 cm margins leaves 17.8 cm, the kTextWidthCm that every table is sized to;
    // changing the side margins means changing that constant as well.
    attributes(w, {{"fo:page-width", QStringLiteral("21cm")},
                   {"fo:page-height", QStringLiteral("29.7cm")},
                   {"style:print-orientation", QStringLiteral("portrait")},
                   {"fo:margin-top", QStringLiteral("1.8cm")},
                   {"fo:margin-bottom", QStringLiteral("1.8cm")},
                   {"fo:margin-left", QStringLiteral("1.6cm")},
                   {"fo:margin-right", QStringLiteral("1.6cm")}});
    w.writeEndElement();
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("office:master-styles"));
    w.writeEmptyElement(QStringLiteral("style:master-page"));
    attributes(w, {{"style:name", QStringLiteral("Standard")},
                   {"style:page-layout-name", QStringLiteral("A4")}});
    w.writeEndElement();
    return part.finish();
}
