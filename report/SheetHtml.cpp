#include "SheetHtml.h"

#include "SheetFont.h"
#include "SheetPlotPainter.h"

namespace {

QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace(QStringLiteral("\r\n"),
                                                                QStringLiteral("<br>"));
}

QString styles() {
    return QStringLiteral(R"(
@page { size: A4; margin: 18mm 16mm 18mm 16mm; }
body { font-family: %1; font-size: 10.5pt; color: #000; margin: 0 auto; max-width: 180mm; line-height: 1.45; }
h1 { font-size: 18pt; text-align: center; margin: 6mm 0 2mm 0; letter-spacing: 0.1em; }
h2 { font-size: 12pt; margin: 5mm 0 2mm 0; }
p.date { text-align: right; margin: 0 0 4mm 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #000; padding: 3px 6px; vertical-align: top; text-align: left; }
th { background: #eee; }
table.head th { width: 28%; font-weight: normal; }
table.sheet td.result { width: 30%; white-space: nowrap; }
table.sheet tr.section td { background: #f4f4f4; font-weight: bold; }
span.formula { display: inline-block; padding-left: 1.5em; }
span.source { display: inline-block; padding-left: 1.5em; color: #333; }
tr.verdict td { background: #fafafa; }
table.geometry td, table.geometry th { text-align: center; }
figure { margin: 5mm 0; text-align: center; page-break-inside: avoid; break-inside: avoid; }
figure svg { width: 150mm; height: auto; }
figcaption { margin-top: 1mm; }
@media print { body { max-width: none; } tr { page-break-inside: avoid; break-inside: avoid; } thead { display: table-header-group; } }
)")
        .arg(QString::fromLatin1(kSheetFontFamilies));
}

QString lineRow(const SheetLine& line) {
    QString left = QStringLiteral("<b>%1</b>").arg(escaped(line.label));
    if (!line.formula.empty()) {
        QString formula = escaped(line.symbol) + QStringLiteral(" = ") + escaped(line.formula);
        if (!line.substituted.empty()) {
            formula += QStringLiteral(" = ") + escaped(line.substituted);
        }
        left += QStringLiteral("<br><span class=\"formula\">%1</span>").arg(formula);
    }
    if (!line.source.empty()) {
        left +=
            QStringLiteral("<br><span class=\"source\">（%1）</span>").arg(escaped(line.source));
    }
    return QStringLiteral(
               "<tr><td width=\"68%\">%1</td><td class=\"result\" width=\"32%\">%2</td></tr>\n")
        .arg(left, escaped(line.resultText()));
}

} // namespace

QString sheetPlotName(int index) {
    return QStringLiteral("sheet-plot-%1").arg(index + 1);
}

QString sheetHtml(const CalculationSheet& sheet, SheetPlots plots) {
    QString html;
    html +=
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n")
            .arg(escaped(sheet.title), styles());
    html += QStringLiteral(
                "<h1 align=\"center\">%1</h1>\n<p class=\"date\" align=\"right\">日期：%2</p>\n")
                .arg(escaped(sheet.title), escaped(sheet.date));

    html += QStringLiteral("<h2>设计任务与原始数据</h2>\n<table class=\"head\" border=\"1\" "
                           "cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n");
    for (const auto& [name, value] : sheet.head) {
        html +=
            QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(escaped(name), escaped(value));
    }
    html += QStringLiteral("</table>\n");

    html += QStringLiteral(
        "<h2>设计计算</h2>\n<table class=\"sheet\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"4\" width=\"100%\">\n<thead><tr><th width=\"68%\">计算与说明</th>"
        "<th width=\"32%\">结果</th></tr></thead>\n<tbody>\n");
    for (const SheetSection& section : sheet.sections) {
        html +=
            QStringLiteral("<tr class=\"section\"><td colspan=\"2\" bgcolor=\"#f4f4f4\"><b>%1</b>"
                           "</td></tr>\n")
                .arg(escaped(section.title));
        for (const SheetLine& line : section.lines) {
            html += lineRow(line);
        }
        for (const std::string& verdict : section.verdicts) {
            html += QStringLiteral("<tr class=\"verdict\"><td colspan=\"2\">%1</td></tr>\n")
                        .arg(escaped(verdict));
        }
    }
    html += QStringLiteral("</tbody>\n</table>\n");

    html += QStringLiteral(
        "<h2>主要几何尺寸</h2>\n<table class=\"geometry\" border=\"1\" "
        "cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n<thead><tr>"
        "<th width=\"20%\">名称</th><th width=\"10%\">代号</th><th width=\"48%\">计算公式"
        "</th><th width=\"22%\">数值</th></tr></thead>\n"
        "<tbody>\n");
    for (const SheetGeometryRow& row : sheet.geometry) {
        html += QStringLiteral("<tr><td>%1</td><td align=\"center\">%2</td><td>%3</td>"
                               "<td align=\"center\">%4</td></tr>\n")
                    .arg(escaped(row.name), escaped(row.symbol), escaped(row.formula),
                         escaped(row.value));
    }
    html += QStringLiteral("</tbody>\n</table>\n");

    html += QStringLiteral("<h2>曲线图</h2>\n");
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        const SheetPlot& plot = sheet.plots[i];
        if (plots == SheetPlots::InlineSvg) {
            html +=
                QStringLiteral("<figure>\n%1\n<figcaption>%2</figcaption>\n</figure>\n")
                    .arg(QString::fromUtf8(SheetPlotPainter(plot).svg()), escaped(plot.caption));
        } else {
            html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\">"
                                   "<br>%4</p>\n")
                        .arg(sheetPlotName(static_cast<int>(i)))
                        .arg(SheetPlotPainter::kWidth)
                        .arg(SheetPlotPainter::kHeight)
                        .arg(escaped(plot.caption));
        }
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}
