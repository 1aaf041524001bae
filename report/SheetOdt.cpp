#include "SheetOdt.h"

#include "OdfPackage.h"
#include "SheetFont.h"
#include "SheetPlotPainter.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace {

constexpr qreal kPlotScale = 3; // pictures at three times their size: sharp on paper
constexpr double kPlotWidthCm = 15;
constexpr double kTextWidthCm = 17.8; // A4 less two margins of 16 mm

QString cm(double value) {
    return QString::number(value, 'f', 3) + QStringLiteral("cm");
}

// The XML of one part, with the prefixes of OpenDocument declared at its root.
class Part {
public:
    explicit Part(const QString& root) : w_(&bytes_) {
        w_.writeStartDocument();
        w_.writeStartElement(root);
        const char* const spaces[][2] = {
            {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
            {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
            {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
            {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
            {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
            {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
            {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
            {"xlink", "http://www.w3.org/1999/xlink"},
            {"dc", "http://purl.org/dc/elements/1.1/"},
            {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
        };
        for (const auto& space : spaces) {
            w_.writeAttribute(QStringLiteral("xmlns:") + QString::fromLatin1(space[0]),
                              QString::fromLatin1(space[1]));
        }
        w_.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    }

    QXmlStreamWriter& w() { return w_; }

    QByteArray finish() {
        w_.writeEndElement();
        w_.writeEndDocument();
        return bytes_;
    }

private:
    QByteArray bytes_;
    QXmlStreamWriter w_;
};

void attributes(QXmlStreamWriter& w, std::initializer_list<std::pair<const char*, QString>> list) {
    for (const auto& [name, value] : list) {
        w.writeAttribute(QString::fromLatin1(name), value);
    }
}

void fontFaces(QXmlStreamWriter& w) {
    w.writeStartElement(QStringLiteral("office:font-face-decls"));
    w.writeEmptyElement(QStringLiteral("style:font-face"));
    attributes(w, {{"style:name", QStringLiteral("Song")},
                   {"svg:font-family", QStringLiteral("'%1'").arg(sheetFontFamily())},
                   {"style:font-family-generic", QStringLiteral("roman")},
                   {"style:font-pitch", QStringLiteral("variable")}});
    w.writeEndElement();
}

// Text properties for all three scripts alike.
void textProperties(QXmlStreamWriter& w, const QString& size, bool bold) {
    w.writeEmptyElement(QStringLiteral("style:text-properties"));
    const QString weight = bold ? QStringLiteral("bold") : QStringLiteral("normal");
    attributes(w, {{"style:font-name", QStringLiteral("Song")},
                   {"style:font-name-asian", QStringLiteral("Song")},
                   {"style:font-name-complex", QStringLiteral("Song")},
                   {"fo:font-size", size},
                   {"style:font-size-asian", size},
                   {"style:font-size-complex", size},
                   {"fo:font-weight", weight},
                   {"style:font-weight-asian", weight},
                   {"style:font-weight-complex", weight},
                   {"fo:letter-spacing", QStringLiteral("normal")},
                   {"fo:language", QStringLiteral("zh")},
                   {"fo:country", QStringLiteral("CN")},
                   {"style:language-asian", QStringLiteral("zh")},
                   {"style:country-asian", QStringLiteral("CN")}});
}

struct ParagraphStyle {
    const char* name;
    const char* align; // "start", "center", "end"
    const char* size;
    bool bold;
    bool keepWithNext;
    double above, below, indent; // cm
};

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
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(w,
               {{"style:name", QStringLiteral("Bold")}, {"style:family", QStringLiteral("text")}});
    textProperties(w, QStringLiteral("10.5pt"), true);
    w.writeEndElement();
}

// A table the width of the text with columns of `widths` (fractions); rows
// never break across pages, and `whole` keeps the table on one page.
void tableStyles(QXmlStreamWriter& w, const QString& name, std::initializer_list<double> widths,
                 bool whole) {
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(w, {{"style:name", name}, {"style:family", QStringLiteral("table")}});
    w.writeEmptyElement(QStringLiteral("style:table-properties"));
    attributes(w, {{"style:width", cm(kTextWidthCm)},
                   {"table:align", QStringLiteral("margins")},
                   {"style:may-break-between-rows",
                    whole ? QStringLiteral("false") : QStringLiteral("true")}});
    w.writeEndElement();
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
    const QString rule = QStringLiteral("0.5pt solid #000000");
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
    w.writeStartElement(QStringLiteral("style:style"));
    attributes(
        w, {{"style:name", QStringLiteral("Row")}, {"style:family", QStringLiteral("table-row")}});
    w.writeEmptyElement(QStringLiteral("style:table-row-properties"));
    attributes(w, {{"fo:keep-together", QStringLiteral("always")}});
    w.writeEndElement();
}

void paragraph(QXmlStreamWriter& w, const char* style, const std::string& text) {
    w.writeStartElement(QStringLiteral("text:p"));
    w.writeAttribute(QStringLiteral("text:style-name"), QString::fromLatin1(style));
    w.writeCharacters(QString::fromStdString(text));
    w.writeEndElement();
}

// Writes the rows of one table; `first` marks the table's first row.
class TableWriter {
public:
    TableWriter(QXmlStreamWriter& w, const QString& style, int columns, int number)
        : w_(w), columns_(columns) {
        w_.writeStartElement(QStringLiteral("table:table"));
        attributes(
            w_, {{"table:name", QStringLiteral("表%1").arg(number)}, {"table:style-name", style}});
        for (int c = 1; c <= columns; ++c) {
            w_.writeEmptyElement(QStringLiteral("table:table-column"));
            w_.writeAttribute(QStringLiteral("table:style-name"),
                              QStringLiteral("%1.%2").arg(style).arg(c));
        }
    }
    ~TableWriter() { w_.writeEndElement(); }

    // The head row, repeated on every page the table runs over.
    void head(const QStringList& texts) {
        w_.writeStartElement(QStringLiteral("table:table-header-rows"));
        row();
        for (const QString& text : texts) {
            cell();
            paragraph(w_, "CellHead", text.toStdString());
            endCell();
        }
        endRow();
        w_.writeEndElement();
    }

    void row() {
        w_.writeStartElement(QStringLiteral("table:table-row"));
        w_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("Row"));
        column_ = 0;
    }
    void endRow() {
        w_.writeEndElement();
        firstRow_ = false;
    }
    void cell(int span = 1) {
        w_.writeStartElement(QStringLiteral("table:table-cell"));
        column_ += span;
        w_.writeAttribute(QStringLiteral("table:style-name"),
                          QStringLiteral("Cell%1%2")
                              .arg(firstRow_ ? QStringLiteral("T") : QString(),
                                   column_ == columns_ ? QStringLiteral("R") : QString()));
        w_.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
        if (span > 1) {
            w_.writeAttribute(QStringLiteral("table:number-columns-spanned"),
                              QString::number(span));
        }
        span_ = span;
    }
    void endCell() {
        w_.writeEndElement();
        for (int i = 1; i < span_; ++i) {
            w_.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
        }
    }
    // A cell of one paragraph.
    void textCell(const char* style, const std::string& text, int span = 1) {
        cell(span);
        paragraph(w_, style, text);
        endCell();
    }

private:
    QXmlStreamWriter& w_;
    int columns_;
    int column_ = 0;
    int span_ = 1;
    bool firstRow_ = true;
};

void lineRow(QXmlStreamWriter& w, TableWriter& table, const SheetLine& line) {
    table.row();
    table.cell();
    w.writeStartElement(QStringLiteral("text:p"));
    w.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Cell"));
    w.writeStartElement(QStringLiteral("text:span"));
    w.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Bold"));
    w.writeCharacters(QString::fromStdString(line.label));
    w.writeEndElement();
    if (!line.source.empty()) {
        w.writeCharacters(QStringLiteral("（%1）").arg(QString::fromStdString(line.source)));
    }
    w.writeEndElement();
    if (!line.formula.empty()) {
        std::string formula = line.symbol + " = " + line.formula;
        if (!line.substituted.empty()) {
            formula += " = " + line.substituted;
        }
        paragraph(w, "Formula", formula);
    }
    table.endCell();
    table.textCell("Cell", line.resultText());
    table.endRow();
}

void body(QXmlStreamWriter& w, const CalculationSheet& sheet) {
    paragraph(w, "Title", sheet.title);
    paragraph(w, "Date", "日期：" + sheet.date);

    int tables = 0;
    paragraph(w, "Heading", "设计任务与原始数据");
    {
        TableWriter table(w, QStringLiteral("HeadTable"), 2, ++tables);
        for (const auto& [name, value] : sheet.head) {
            table.row();
            table.textCell("Cell", name);
            table.textCell("Cell", value);
            table.endRow();
        }
    }

    paragraph(w, "Heading", "设计计算");
    for (const SheetSection& section : sheet.sections) {
        paragraph(w, "Section", section.title);
        TableWriter table(w, QStringLiteral("SheetTable"), 2, ++tables);
        table.head({QStringLiteral("计算与说明"), QStringLiteral("结果")});
        for (const SheetLine& line : section.lines) {
            lineRow(w, table, line);
        }
        for (const std::string& verdict : section.verdicts) {
            table.row();
            table.textCell("Cell", verdict, 2);
            table.endRow();
        }
    }

    paragraph(w, "Heading", "主要几何尺寸");
    {
        TableWriter table(w, QStringLiteral("GeometryTable"), 4, ++tables);
        table.head({QStringLiteral("名称"), QStringLiteral("代号"), QStringLiteral("计算公式"),
                    QStringLiteral("数值")});
        for (const SheetGeometryRow& row : sheet.geometry) {
            table.row();
            table.textCell("Cell", row.name);
            table.textCell("CellCenter", row.symbol);
            table.textCell("Cell", row.formula);
            table.textCell("CellCenter", row.value);
            table.endRow();
        }
    }

    paragraph(w, "Heading", "曲线图");
    const double height =
        kPlotWidthCm * SheetPlotPainter::kHeight / static_cast<double>(SheetPlotPainter::kWidth);
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        w.writeStartElement(QStringLiteral("text:p"));
        w.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Figure"));
        w.writeStartElement(QStringLiteral("draw:frame"));
        attributes(w, {{"draw:name", QStringLiteral("图%1").arg(i + 1)},
                       {"text:anchor-type", QStringLiteral("as-char")},
                       {"svg:width", cm(kPlotWidthCm)},
                       {"svg:height", cm(height)},
                       {"draw:z-index", QString::number(i)}});
        w.writeEmptyElement(QStringLiteral("draw:image"));
        attributes(w, {{"xlink:href", QStringLiteral("Pictures/plot%1.png").arg(i + 1)},
                       {"xlink:type", QStringLiteral("simple")},
                       {"xlink:show", QStringLiteral("embed")},
                       {"xlink:actuate", QStringLiteral("onLoad")}});
        w.writeEndElement();
        w.writeEndElement();
        paragraph(w, "Caption", sheet.plots[i].caption);
    }
}

QByteArray content(const CalculationSheet& sheet) {
    Part part(QStringLiteral("office:document-content"));
    QXmlStreamWriter& w = part.w();
    fontFaces(w);
    w.writeStartElement(QStringLiteral("office:automatic-styles"));
    paragraphStyles(w);
    tableStyles(w, QStringLiteral("HeadTable"), {0.3, 0.7}, false);
    tableStyles(w, QStringLiteral("SheetTable"), {0.66, 0.34}, false);
    tableStyles(w, QStringLiteral("GeometryTable"), {0.22, 0.1, 0.46, 0.22}, true);
    cellStyles(w);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("office:body"));
    w.writeStartElement(QStringLiteral("office:text"));
    body(w, sheet);
    w.writeEndElement();
    w.writeEndElement();
    return part.finish();
}

QByteArray styles() {
    Part part(QStringLiteral("office:document-styles"));
    QXmlStreamWriter& w = part.w();
    fontFaces(w);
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

QByteArray meta(const CalculationSheet& sheet) {
    Part part(QStringLiteral("office:document-meta"));
    QXmlStreamWriter& w = part.w();
    w.writeStartElement(QStringLiteral("office:meta"));
    w.writeTextElement(QStringLiteral("dc:title"), QString::fromStdString(sheet.title));
    w.writeTextElement(QStringLiteral("meta:generator"), QStringLiteral("圆柱蜗杆传动设计计算"));
    w.writeEndElement();
    return part.finish();
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

} // namespace

QByteArray sheetOdt(const CalculationSheet& sheet) {
    OdfPackage package("application/vnd.oasis.opendocument.text");
    package.add(QStringLiteral("content.xml"), QStringLiteral("text/xml"), content(sheet));
    package.add(QStringLiteral("styles.xml"), QStringLiteral("text/xml"), styles());
    package.add(QStringLiteral("meta.xml"), QStringLiteral("text/xml"), meta(sheet));
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        const QByteArray picture = png(SheetPlotPainter(sheet.plots[i]).image(kPlotScale));
        if (picture.isEmpty()) {
            return {};
        }
        package.add(QStringLiteral("Pictures/plot%1.png").arg(i + 1), QStringLiteral("image/png"),
                    picture);
    }
    return package.bytes();
}
