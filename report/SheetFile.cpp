#include "SheetFile.h"

#include "SheetFont.h"
#include "SheetHtml.h"
#include "SheetOdt.h"
#include "SheetPlotPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The plots are held as pictures at three times their size: sharp on paper.
constexpr qreal kPlotScale = 3;

// The sheet as a document of Qt's rich text, with the plots as its pictures.
void fillDocument(QTextDocument& document, const CalculationSheet& sheet) {
    document.setDefaultFont(sheetFont(10.5));
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        document.addResource(QTextDocument::ImageResource, QUrl(sheetPlotName(static_cast<int>(i))),
                             SheetPlotPainter(sheet.plots[i]).image(kPlotScale));
    }
    document.setHtml(sheetHtml(sheet, SheetPlots::Images));
    document.setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(sheet.title));
}

QByteArray pdf(const CalculationSheet& sheet) {
    QTextDocument document;
    fillDocument(document, sheet);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(16, 18, 16, 18), QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(sheet.title));
        writer.setCreator(QStringLiteral("圆柱蜗杆传动设计计算"));
        writer.setResolution(300);
        // Laid out on the page's printable area in points, then scaled to the writer.
        document.setPageSize(writer.pageLayout().paintRect(QPageLayout::Point).size());
        document.print(&writer);
    }
    return buffer.data();
}

} // namespace

QByteArray sheetBytes(const CalculationSheet& sheet, SheetForm form) {
    switch (form) {
    case SheetForm::Html:
        return sheetHtml(sheet, SheetPlots::InlineSvg).toUtf8();
    case SheetForm::Odt:
        return sheetOdt(sheet);
    case SheetForm::Pdf:
        return pdf(sheet);
    }
    return {};
}
