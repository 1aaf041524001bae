#include "SheetFile.h"

#include "SheetFont.h"
#include "SheetHtml.h"
#include "SheetOdt.h"
#include "SheetPlotPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The plots are held as pictures at three times their size: sharp on paper.
constexpr qreal kPlotScale = 3;
constexpr qreal kLayoutDpi = 96;

// Qt's importer takes no column widths from the cells: the head table's names
// take 30 % of the width, the formulas two thirds, the geometry's formulas 46 %.
void setColumnWidths(QTextDocument& document) {
    bool first = true;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) {
            continue;
        }
        QList<QTextLength> widths;
        for (const double percent : table->columns() == 4 ? QList<double>{22, 10, 46, 22}
                                    : first               ? QList<double>{30, 70}
                                                          : QList<double>{66, 34}) {
            widths << QTextLength(QTextLength::PercentageLength, percent);
        }
        first = false;
        QTextTableFormat format = table->format();
        format.setColumnWidthConstraints(widths);
        table->setFormat(format);
    }
}

// The sheet as a document of Qt's rich text from `html`, with the plots as
// its pictures, laid out on pages of `pageSize`. Made whole before it is laid
// out: Qt's layout does not follow later changes to its tables reliably.
std::unique_ptr<QTextDocument> sheetDocument(const CalculationSheet& sheet, const QString& html,
                                             const QSizeF& pageSize) {
    auto document = std::make_unique<QTextDocument>();
    // Laid out at 96 dpi whatever the screen: the type at its size in points
    // once print() scales the page to the paper, lengths in CSS pixels.
    static QImage layoutDevice = [] {
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
        device.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
        return device;
    }();
    document->documentLayout()->setPaintDevice(&layoutDevice);
    document->setDefaultFont(sheetFont(10.5));
    for (std::size_t i = 0; i < sheet.plots.size(); ++i) {
        document->addResource(QTextDocument::ImageResource,
                              QUrl(sheetPlotName(static_cast<int>(i))),
                              SheetPlotPainter(sheet.plots[i]).image(kPlotScale));
    }
    document->setHtml(html);
    setColumnWidths(*document);
    document->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(sheet.title));
    document->setPageSize(pageSize);
    return document;
}

// The block a heading must share its page with: the first row below the
// table's head when a table follows, else the next block.
QTextBlock followerOf(const QTextBlock& heading) {
    const QTextBlock next = heading.next();
    if (QTextTable* table = QTextCursor(next).currentTable()) {
        const int row = std::min(table->format().headerRowCount(), table->rows() - 1);
        return table->cellAt(row, 0).lastCursorPosition().block();
    }
    return next;
}

// A heading or a picture: kept on the page of what follows (a caption).
bool keptWithNext(const QTextBlock& block) {
    return block.blockFormat().headingLevel() > 0 ||
           block.text().contains(QChar::ObjectReplacementCharacter);
}

// The first heading or picture, counted from 0 in the order of the document,
// whose follower lands on a later page than itself; -1 when none.
int headingLeftAlone(QTextDocument& document) {
    const qreal pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const auto page = [&](qreal y) { return static_cast<int>(y / pageHeight); };
    int index = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!keptWithNext(block) || !block.next().isValid()) {
            continue;
        }
        const QRectF heading = layout->blockBoundingRect(block);
        const QRectF follower = layout->blockBoundingRect(followerOf(block));
        if (page(heading.top()) != page(follower.bottom() - 1)) {
            return index;
        }
        ++index;
    }
    return -1;
}

// `html` with a page break before its heading or picture `index` (from 0).
QString breakBeforeHeading(QString html, int index) {
    static const QRegularExpression heading(QStringLiteral("<h[1-6]|<p class=\"figure\""));
    QRegularExpressionMatchIterator it = heading.globalMatch(html);
    for (int i = 0; it.hasNext(); ++i) {
        const QRegularExpressionMatch match = it.next();
        if (i == index) {
            return html.insert(match.capturedEnd(),
                               QStringLiteral(" style=\"page-break-before: always\""));
        }
    }
    return html;
}

// Qt's layout knows no "keep with next": a heading whose follower lands on
// the next page starts that page itself, one heading after the other.
std::unique_ptr<QTextDocument> paginated(const CalculationSheet& sheet, const QSizeF& pageSize) {
    QString html = sheetHtml(sheet, SheetPlots::Images);
    std::unique_ptr<QTextDocument> document = sheetDocument(sheet, html, pageSize);
    for (int moved = 0; moved < 64; ++moved) {
        const int alone = headingLeftAlone(*document);
        if (alone < 0) {
            break;
        }
        html = breakBeforeHeading(html, alone);
        document = sheetDocument(sheet, html, pageSize);
    }
    return document;
}

QByteArray pdf(const CalculationSheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(16, 18, 16, 18), QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(sheet.title));
        writer.setCreator(QStringLiteral("圆柱蜗杆传动设计计算"));
        writer.setResolution(300);
        // Laid out on the page's printable area at 96 dpi, then scaled to the writer.
        paginated(sheet, writer.pageLayout().paintRect(QPageLayout::Point).size() * kLayoutDpi / 72)
            ->print(&writer);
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
