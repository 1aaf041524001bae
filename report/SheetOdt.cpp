/*
 * Writes the calculation sheet as an OpenDocument text archive: `sheetOdt` packs content.xml,
 * styles.xml, meta.xml and one PNG per plot through `OdfPackage`. `content` writes the font faces
 * and automatic styles, then `body` streams the sheet in order: title and date, the data table,
 * one table per section, the geometry table, then the plots. `TableWriter` opens a `table:table`
 * when constructed and closes it when destroyed, so each table's lifetime in scope decides where
 * it ends in the XML. The style names written here (Title, Cell, CellTR, HeadTable.1, Row, Bold
 * and so on) are the names declared in SheetOdtStyles.cpp and must stay in step with them.
 */
#include "SheetOdt.h"

#include "OdfPackage.h"
#include "OdfPart.h"
#include "SheetOdtStyles.h"
#include "SheetPlotPainter.h"
#include "SheetText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace {

constexpr qreal kPlotScale = 3; // pictures at three times their size: sharp on paper
// Width of each plot frame on the page; the height follows from the plot's own aspect ratio in
// `body`.
constexpr double kPlotWidthCm = 15;

void paragraph(QXmlStreamWriter& w, const char* style, const QString& text) {
    w.writeStartElement(QStringLiteral("text:p"));
    w.writeAttribute(QStringLiteral("text:style-name"), QString::fromLatin1(style));
    w.writeCharacters(text);
    w.writeEndElement();
}

// Translates in the "CalculationSheet" context; the QT_TRANSLATE_NOOP marks at each call let the
// translation tools collect the strings.
QString word(const char* text) {
    return QCoreApplication::translate("CalculationSheet", text);
}

// Writes the rows of one table; `first` marks the table's first row.
class TableWriter {
public:
    // Names the table "表N" (translated) and declares `columns` column elements styled "<style>.1"
    // to "<style>.<columns>", which must exist in `tableStyles`. `head` must be called, if at all,
    // before any other row, because the header-rows element has to precede the body rows.
    TableWriter(QXmlStreamWriter& w, const QString& style, int columns, int number)
        : w_(w), columns_(columns) {
        w_.writeStartElement(QStringLiteral("table:table"));
        attributes(w_,
                   {{"table:name", word(QT_TRANSLATE_NOOP("CalculationSheet", "表%1")).arg(number)},
                    {"table:style-name", style}});
        for (int c = 1; c <= columns; ++c) {
            w_.writeEmptyElement(QStringLiteral("table:table-column"));
            w_.writeAttribute(QStringLiteral("table:style-name"),
                              QStringLiteral("%1.%2").arg(style).arg(c));
        }
    }
    // Closes the table:table element, so the table ends wherever the object goes out of scope.
    ~TableWriter() { w_.writeEndElement(); }

    // The head row, repeated on every page the table runs over.
    void head(const QStringList& texts) {
        // The head row is also the table's first row, so its cells get the top rule ("T" styles)
        // and `firstRow_` is cleared after it.
        w_.writeStartElement(QStringLiteral("table:table-header-rows"));
        row();
        for (const QString& text : texts) {
            cell();
            paragraph(w_, "CellHead", text);
            endCell();
        }
        endRow();
        w_.writeEndElement();
    }

    void row() {
        w_.writeStartElement(QStringLiteral("table:table-row"));
        w_.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("Row"));
        // Restarts the column count that `cell` uses to spot the last column.
        column_ = 0;
    }
    void endRow() {
        w_.writeEndElement();
        // From here on no cell gets the top rule; only the first row of a table draws it.
        firstRow_ = false;
    }
    void cell(int span = 1) {
        w_.writeStartElement(QStringLiteral("table:table-cell"));
        // Counted before the style is chosen, so a spanning cell that reaches the last column gets
        // the right rule: in a 2-column table a cell of span 2 gives column_ 2 == columns_, hence
        // "CellR" (or "CellTR" in the first row).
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
        // Remembered for `endCell`, which must know how many covered cells follow.
        span_ = span;
    }
    void endCell() {
        w_.writeEndElement();
        // OpenDocument wants one cell element per column, so a cell spanning N columns is followed
        // by N − 1 covered cells; a span of 1 writes none.
        for (int i = 1; i < span_; ++i) {
            w_.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
        }
    }
    // A cell of one paragraph.
    void textCell(const char* style, const QString& text, int span = 1) {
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

// One sheet line as a two-cell row: the left cell holds the bold label, the source in full-width
// parentheses when present and, when there is a formula, a second paragraph "symbol = formula =
// substituted"; the right cell holds "symbol=result", or the result alone when the line has no
// symbol.
void lineRow(QXmlStreamWriter& w, TableWriter& table, const SheetLine& line) {
    table.row();
    table.cell();
    w.writeStartElement(QStringLiteral("text:p"));
    w.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Cell"));
    w.writeStartElement(QStringLiteral("text:span"));
    w.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Bold"));
    w.writeCharacters(sheetLabel(line.label));
    w.writeEndElement();
    if (!line.source.empty()) {
        w.writeCharacters(
            word(QT_TRANSLATE_NOOP("CalculationSheet", "（%1）")).arg(sheetText(line.source)));
    }
    // Closes the label paragraph before the formula paragraph, which is a sibling inside the same
    // cell.
    w.writeEndElement();
    if (!line.formula.empty()) {
        QString formula = QString::fromStdString(line.symbol + " = ") + sheetText(line.formula);
        if (!line.substituted.empty()) {
            formula += QString::fromStdString(" = " + line.substituted);
        }
        paragraph(w, "Formula", formula);
    }
    table.endCell();
    table.textCell("Cell", QString::fromStdString(line.symbol.empty() ? "" : line.symbol + "=") +
                               sheetText(line.result));
    table.endRow();
}

void body(QXmlStreamWriter& w, const CalculationSheet& sheet) {
    paragraph(w, "Title", sheetText(sheet.title));
    paragraph(w, "Date",
              word(QT_TRANSLATE_NOOP("CalculationSheet", "日期：%1"))
                  .arg(QString::fromStdString(sheet.date)));

    // Numbers the tables from 1 across the whole sheet, so the data table is 表1 and the first
    // section table 表2.
    int tables = 0;
    paragraph(w, "Heading", word(QT_TRANSLATE_NOOP("CalculationSheet", "设计任务与原始数据")));
    {
        TableWriter table(w, QStringLiteral("HeadTable"), 2, ++tables);
        for (const auto& [name, value] : sheet.head) {
            table.row();
            table.textCell("Cell", sheetLabel(name));
            table.textCell("Cell", sheetText(value));
            table.endRow();
        }
    }

    paragraph(w, "Heading", word(QT_TRANSLATE_NOOP("CalculationSheet", "设计计算")));
    for (const SheetSection& section : sheet.sections) {
        paragraph(w, "Section", sheetText(section.title));
        // Created inside the loop body, so each section's table is closed before the next
        // section's title paragraph.
        TableWriter table(w, QStringLiteral("SheetTable"), 2, ++tables);
        table.head({word(QT_TRANSLATE_NOOP("CalculationSheet", "计算与说明")),
                    word(QT_TRANSLATE_NOOP("CalculationSheet", "结果"))});
        for (const SheetLine& line : section.lines) {
            lineRow(w, table, line);
        }
        for (const TranslatableText& verdict : section.verdicts) {
            table.row();
            // A verdict spans both columns of the section table, as one cell with a covered cell
            // after it.
            table.textCell("Cell", sheetText(verdict), 2);
            table.endRow();
        }
    }

    paragraph(w, "Heading", word(QT_TRANSLATE_NOOP("CalculationSheet", "主要几何尺寸")));
    {
        TableWriter table(w, QStringLiteral("GeometryTable"), 4, ++tables);
        table.head({word(QT_TRANSLATE_NOOP("CalculationSheet", "名称")),
                    word(QT_TRANSLATE_NOOP("CalculationSheet", "代号")),
                    word(QT_TRANSLATE_NOOP("CalculationSheet", "计算公式")),
                    word(QT_TRANSLATE_NOOP("CalculationSheet", "数值"))});
        for (const SheetGeometryRow& row : sheet.geometry) {
            table.row();
            table.textCell("Cell", sheetLabel(row.name));
            table.textCell("CellCenter", QString::fromStdString(row.symbol));
            table.textCell("Cell", sheetText(row.formula));
            table.textCell("CellCenter", sheetText(row.value));
            table.endRow();
        }
    }

    paragraph(w, "Heading", word(QT_TRANSLATE_NOOP("CalculationSheet", "曲线图")));
    // Keeps the plot's aspect ratio: 15 cm × 340 / 560 ≈ 9.11 cm high.
    const double height =
        kPlotWidthCm * SheetPlotPainter::kHeight / static_cast<double>(SheetPlotPainter::kWidth);
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        w.writeStartElement(QStringLiteral("text:p"));
        w.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Figure"));
        w.writeStartElement(QStringLiteral("draw:frame"));
        // Frames are named 图1, 图2, … and anchored as characters, so each picture sits in its own
        // centred "Figure" paragraph, kept with the caption after it.
        attributes(w,
                   {{"draw:name", word(QT_TRANSLATE_NOOP("CalculationSheet", "图%1")).arg(i + 1)},
                    {"text:anchor-type", QStringLiteral("as-char")},
                    {"svg:width", cm(kPlotWidthCm)},
                    {"svg:height", cm(height)},
                    {"draw:z-index", QString::number(i)}});
        w.writeEmptyElement(QStringLiteral("draw:image"));
        // Must match the name under which `sheetOdt` adds the picture: both count from 1, so plot
        // 0 is Pictures/plot1.png.
        attributes(w, {{"xlink:href", QStringLiteral("Pictures/plot%1.png").arg(i + 1)},
                       {"xlink:type", QStringLiteral("simple")},
                       {"xlink:show", QStringLiteral("embed")},
                       {"xlink:actuate", QStringLiteral("onLoad")}});
        // Closes the frame, then the Figure paragraph.
        w.writeEndElement();
        w.writeEndElement();
        paragraph(w, "Caption", sheetText(sheet.plots[i].caption));
    }
}

QByteArray content(const CalculationSheet& sheet) {
    OdfPart part(QStringLiteral("office:document-content"));
    QXmlStreamWriter& w = part.w();
    sheetFontFaces(w);
    sheetAutomaticStyles(w);
    w.writeStartElement(QStringLiteral("office:body"));
    w.writeStartElement(QStringLiteral("office:text"));
    body(w, sheet);
    w.writeEndElement();
    w.writeEndElement();
    return part.finish();
}

// meta.xml carries the sheet's title and a translated generator name.
QByteArray meta(const CalculationSheet& sheet) {
    OdfPart part(QStringLiteral("office:document-meta"));
    QXmlStreamWriter& w = part.w();
    w.writeStartElement(QStringLiteral("office:meta"));
    w.writeTextElement(QStringLiteral("dc:title"), sheetText(sheet.title));
    w.writeTextElement(QStringLiteral("meta:generator"),
                       word(QT_TRANSLATE_NOOP("CalculationSheet", "圆柱蜗杆传动设计计算")));
    w.writeEndElement();
    return part.finish();
}

// Encodes the image as PNG into memory; an empty array tells the caller the encoding failed.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

} // namespace

// Each plot is drawn at kPlotScale times its own size, 1680 × 1020 pixels for the 560 × 340 plot.
// If any picture cannot be encoded the whole archive is given up and an empty array returned,
// rather than an archive whose frames point at missing pictures.
QByteArray sheetOdt(const CalculationSheet& sheet) {
    OdfPackage package("application/vnd.oasis.opendocument.text");
    package.add(QStringLiteral("content.xml"), QStringLiteral("text/xml"), content(sheet));
    package.add(QStringLiteral("styles.xml"), QStringLiteral("text/xml"), sheetOdtStyles());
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
