#include "SheetFile.h"

#include "SheetFont.h"
#include "SheetHtml.h"
#include "SheetOdt.h"
#include "SheetPlotPainter.h"
#include "SheetText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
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
// take 30 % of the width, the formulas two thirds, the geometry's columns
// their shares.
void setColumnWidths(QTextDocument& document) {
    bool first = true;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) {
            continue;
        }
        QList<QTextLength> widths;
        for (const int percent : table->columns() == 4 ? sheetGeometryColumns()
                                 : first               ? QList<int>{30, 70}
                                                       : QList<int>{66, 34}) {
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
    document->setMetaInformation(QTextDocument::DocumentTitle, sheetText(sheet.title));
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

// Where a page goes wrong: the block's position in the document and the
// index of the heading, or the table and its row, to move.
struct PageFault {
    int position = -1; // -1: none
    int index = -1;
    int row = -1;
};

// The first heading or picture, counted from 0 in the order of the document,
// whose follower lands on a later page than itself.
PageFault headingLeftAlone(QTextDocument& document) {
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
            return {block.position(), index, -1};
        }
        ++index;
    }
    return {};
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

// The first table row that runs over a page's foot, as table and row counted
// from 0 in the document.
PageFault rowOverPageFoot(QTextDocument& document) {
    const qreal pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const auto page = [&](qreal y) { return static_cast<int>(y / pageHeight); };
    int index = -1;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) {
            continue;
        }
        ++index;
        for (int row = table->format().headerRowCount() + 1; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                const qreal top =
                    layout->blockBoundingRect(cell.firstCursorPosition().block()).top();
                const qreal bottom =
                    layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom();
                if (page(top) != page(bottom - 1)) {
                    return {table->cellAt(row, 0).firstCursorPosition().position(), index, row};
                }
            }
        }
    }
    return {};
}

// `html` with table `index` (from 0) cut before its row `row`: the rest a
// table of its own on the next page, under the same head.
QString cutTableBeforeRow(QString html, int index, int row) {
    qsizetype table = -1;
    for (int i = 0; i <= index; ++i) {
        table = html.indexOf(QStringLiteral("<table"), table + 1);
        if (table < 0) {
            return html;
        }
    }
    qsizetype at = table;
    for (int i = 0; i <= row; ++i) {
        at = html.indexOf(QStringLiteral("<tr"), at + 1);
        if (at < 0) {
            return html;
        }
    }
    const QString opening = html.mid(table, html.indexOf(u'>', table) + 1 - table);
    const qsizetype headStart = html.indexOf(QStringLiteral("<thead>"), table);
    const qsizetype headEnd = html.indexOf(QStringLiteral("</thead>"), table);
    const QString head = headStart >= 0 && headEnd > headStart && headEnd < at
                             ? html.mid(headStart, headEnd + 8 - headStart)
                             : QString();
    QString next = opening;
    next.insert(next.size() - 1, QStringLiteral(" style=\"page-break-before: always\""));
    return html.insert(at, QStringLiteral("</tbody>\n</table>\n") + next + head +
                               QStringLiteral("\n<tbody>\n"));
}

// Qt's layout knows no "keep with next" and breaks a row over two pages: a
// heading whose follower lands on the next page starts that page itself, and
// a table is cut before a row that would run over a page's foot. The faults
// are mended in the order of the document, so that mending one moves only
// what follows it and never undoes a page already mended.
std::unique_ptr<QTextDocument> paginated(const CalculationSheet& sheet, const QSizeF& pageSize) {
    QString html = sheetHtml(sheet, SheetPlots::Images);
    std::unique_ptr<QTextDocument> document = sheetDocument(sheet, html, pageSize);
    for (int moved = 0; moved < 64; ++moved) {
        const PageFault row = rowOverPageFoot(*document);
        const PageFault heading = headingLeftAlone(*document);
        if (row.position >= 0 && (heading.position < 0 || row.position < heading.position)) {
            html = cutTableBeforeRow(html, row.index, row.row);
        } else if (heading.position >= 0) {
            html = breakBeforeHeading(html, heading.index);
        } else {
            break;
        }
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
        writer.setTitle(sheetText(sheet.title));
        writer.setCreator(QCoreApplication::translate("CalculationSheet", "圆柱蜗杆传动设计计算"));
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
