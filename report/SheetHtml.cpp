/*
 * Writes the calculation sheet as one HTML page: the title and date, the head table of task data,
 * one table for each design section, the geometry table and the plots. Every text passes through
 * escaped(), and fixed words are translated through word() in the "CalculationSheet" context. The
 * style sheet names the sheet's fonts and carries the print rules, and the tables also repeat
 * their widths and alignment as HTML attributes. Plots come either inline as SVG figures or as img
 * elements that name their pictures by sheetPlotName().
 */
#include "SheetHtml.h"

#include "SheetFont.h"
#include "SheetPlotPainter.h"
#include "SheetText.h"

#include <QCoreApplication>

namespace {

// 150 mm in CSS pixels: the plot as wide as in the browser, inside the text width.
constexpr int kPlotImageWidth = 567;

QString escaped(const QString& text) {
    // Escaping comes first, so the <br> put in for each CR LF stays markup; a lone LF is left as
    // it is.
    return text.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

// A text of the sheet in the sheet's language, or a symbol or numbers as they are.
QString escaped(const TranslatableText& text) {
    return escaped(sheetText(text));
}
QString escaped(const std::string& text) {
    return escaped(QString::fromStdString(text));
}

// Looks up the translation at run time; QT_TRANSLATE_NOOP at the call sites only marks the source
// text for extraction.
QString word(const char* text) {
    return QCoreApplication::translate("CalculationSheet", text);
}

QString styles() {
    // %1 takes the CSS font-family list. The h2, h3, figure and row rules ask a printing browser
    // not to break a page right after a heading or inside a row.
    return QStringLiteral(R"(
@page { size: A4; margin: 18mm 16mm 18mm 16mm; }
body { font-family: %1; font-size: 10.5pt; color: #000; margin: 0 auto; max-width: 180mm; line-height: 1.35; }
h1 { font-size: 18pt; text-align: center; margin: 6mm 0 2mm 0; }
h2 { font-size: 12pt; margin: 5mm 0 2mm 0; page-break-after: avoid; break-after: avoid; }
h3 { font-size: 10.5pt; margin: 3mm 0 1.5mm 0; page-break-after: avoid; break-after: avoid; }
p.date { text-align: right; margin: 0 0 3mm 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #000; padding: 2px 5px; vertical-align: top; text-align: left; }
th { text-align: center; }
table.head th { width: 30%; font-weight: normal; text-align: left; }
table.sheet td.result { width: 34%; }
span.formula { display: inline-block; padding-left: 1.5em; }
table.geometry td { text-align: center; }
table.geometry td.name, table.geometry td.formula { text-align: left; }
figure { margin: 4mm 0; text-align: center; page-break-inside: avoid; break-inside: avoid; }
figure svg { width: 150mm; height: auto; }
figcaption { margin-top: 1mm; }
p.figure { margin: 4mm 0 0 0; line-height: 100%; }
p.caption { margin: 1mm 0 4mm 0; }
@media print { body { max-width: none; } tr { page-break-inside: avoid; break-inside: avoid; } thead { display: table-header-group; } }
)")
        .arg(sheetFontFamilies());
}

// The left cell: the label with where its value came from, then the formula.
QString lineRow(const SheetLine& line) {
    QString left = QStringLiteral("<b>%1</b>").arg(escaped(sheetLabel(line.label)));
    if (!line.source.empty()) {
        // The source follows the label in full-width parentheses, using a translatable pattern.
        left += word(QT_TRANSLATE_NOOP("CalculationSheet", "（%1）")).arg(escaped(line.source));
    }
    if (!line.formula.empty()) {
        // Builds "symbol = formula", then adds "= substituted" when there is one, e.g. "a =
        // (d1+d2)/2 = (40+200)/2".
        QString formula = escaped(line.symbol) + QStringLiteral(" = ") + escaped(line.formula);
        if (!line.substituted.empty()) {
            formula += QStringLiteral(" = ") + escaped(line.substituted);
        }
        left += QStringLiteral("<br><span class=\"formula\">%1</span>").arg(formula);
    }
    return QStringLiteral(
               "<tr><td width=\"66%\">%1</td><td class=\"result\" width=\"34%\">%2</td></tr>\n")
        .arg(left,
             escaped(line.symbol.empty() ? QString() : QString::fromStdString(line.symbol) + u'=') +
                 escaped(line.result));
}

} // namespace

// Counts from 1, so plot 0 is named "sheet-plot-1".
QString sheetPlotName(int index) {
    return QStringLiteral("sheet-plot-%1").arg(index + 1);
}

QString sheetHtml(const CalculationSheet& sheet, SheetPlots plots) {
    QString html;
    // One multi-argument arg() fills %1 to %3 in a single pass, so a % in the title or in the font
    // list is not read as a marker.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
                .arg(sheetLanguage(), escaped(sheet.title), styles());
    html += QStringLiteral(
                "<h1 align=\"center\"><b>%1</b></h1>\n<p class=\"date\" align=\"right\">%2</p>\n")
                .arg(escaped(sheet.title),
                     escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "日期：%1"))
                                 .arg(QString::fromStdString(sheet.date))));

    html += QStringLiteral("<h2><b>%1</b></h2>\n<table class=\"head\" border=\"1\" "
                           "cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n")
                .arg(escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "设计任务与原始数据"))));
    // Each head pair becomes a row, with its name in a th cell and its value in a td cell.
    for (const auto& [name, value] : sheet.head) {
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n")
                    .arg(escaped(sheetLabel(name)), escaped(value));
    }
    html += QStringLiteral("</table>\n");

    // A table for each section under its own heading, which stays with it.
    html += QStringLiteral("<h2><b>%1</b></h2>\n")
                .arg(escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "设计计算"))));
    for (const SheetSection& section : sheet.sections) {
        // Each section's table has a thead holding the two column titles, which the print rules
        // repeat on every printed page of the table.
        html += QStringLiteral(
                    "<h3><b>%1</b></h3>\n<table class=\"sheet\" border=\"1\" cellspacing=\"0\" "
                    "cellpadding=\"3\" width=\"100%\">\n<thead><tr><th width=\"66%\">"
                    "%2</th><th width=\"34%\">%3</th></tr></thead>\n<tbody>\n")
                    .arg(escaped(section.title),
                         escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "计算与说明"))),
                         escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "结果"))));
        for (const SheetLine& line : section.lines) {
            html += lineRow(line);
        }
        // The verdicts follow the lines as rows that span both columns.
        for (const TranslatableText& verdict : section.verdicts) {
            html += QStringLiteral("<tr class=\"verdict\"><td colspan=\"2\">%1</td></tr>\n")
                        .arg(escaped(verdict));
        }
        html += QStringLiteral("</tbody>\n</table>\n");
    }

    // value() returns 0 for a missing width, so a list shorter than four gives width="0%" for
    // those columns.
    const QList<int> widths = sheetGeometryColumns();
    // Nine arguments are filled in one pass: %1 is the heading, %2 to %5 are the column titles and
    // %6 to %9 are their widths.
    html += QStringLiteral("<h2><b>%1</b></h2>\n<table class=\"geometry\" border=\"1\" "
                           "cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n<thead><tr>"
                           "<th width=\"%6%\">%2</th><th width=\"%7%\">%3</th><th width=\"%8%\">%4"
                           "</th><th width=\"%9%\">%5</th></tr></thead>\n<tbody>\n")
                .arg(escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "主要几何尺寸"))),
                     escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "名称"))),
                     escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "代号"))),
                     escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "计算公式"))),
                     escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "数值"))),
                     QString::number(widths.value(0)), QString::number(widths.value(1)),
                     QString::number(widths.value(2)), QString::number(widths.value(3)));
    for (const SheetGeometryRow& row : sheet.geometry) {
        html += QStringLiteral("<tr><td class=\"name\">%1</td><td align=\"center\">%2</td>"
                               "<td class=\"formula\">%3</td><td align=\"center\">%4</td></tr>\n")
                    .arg(escaped(sheetLabel(row.name)), escaped(row.symbol), escaped(row.formula),
                         escaped(row.value));
    }
    html += QStringLiteral("</tbody>\n</table>\n");

    html += QStringLiteral("<h2><b>%1</b></h2>\n")
                .arg(escaped(word(QT_TRANSLATE_NOOP("CalculationSheet", "曲线图"))));
    // Plot i is named sheetPlotName(i), the same name under which the sheet's PDF document adds
    // its picture resource.
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        const SheetPlot& plot = sheet.plots[i];
        // In the image form the chained arg() calls put the caption last, so a % in it is never
        // taken for a marker. The height keeps the plot's kWidth to kHeight ratio at 567 pixels
        // wide.
        if (plots == SheetPlots::InlineSvg) {
            html +=
                QStringLiteral("<figure>\n%1\n<figcaption>%2</figcaption>\n</figure>\n")
                    .arg(QString::fromUtf8(SheetPlotPainter(plot).svg()), escaped(plot.caption));
        } else {
            // The picture the width of the plot in the browser (150 mm), inside
            // the text of the page; the caption its own paragraph right below.
            html +=
                QStringLiteral("<p class=\"figure\" align=\"center\"><img src=\"%1\" width=\"%2\" "
                               "height=\"%3\"></p>\n<p class=\"caption\" align=\"center\">%4</p>\n")
                    .arg(sheetPlotName(static_cast<int>(i)))
                    .arg(kPlotImageWidth)
                    .arg(qRound(kPlotImageWidth * qreal(SheetPlotPainter::kHeight) /
                                SheetPlotPainter::kWidth))
                    .arg(escaped(plot.caption));
        }
    }
    // Closes the body and html elements opened in the first lines.
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}
