/*
 * Draws tables on a white RGB32 image through one QPainter held open from construction until
 * image() ends it and hands the sheet out by move. cell and row rule a rectangle and place the
 * text inside its rules; text sends marked texts to MarkedText and the others to a word-wrapping
 * QTextLayout, each warning when the text needs more room than it gets. The font set last, and the
 * text colour, hold for every text that follows.
 */
#include "pictures/TablePainter.h"

#include "pictures/MarkedText.h"
#include "pictures/PictureFont.h"

#include <QTextLayout>
#include <QtMath>
#include <utility>

namespace {
constexpr int textPadding = 2;

QRect inside(const QRect& cell) {
    // The left and top rules are inside the cell's rectangle and skipped; its right and bottom
    // rules lie one past it, so only padding comes off there. A cell at x 3, 88 wide, gives text x
    // 6 to 88, 83 wide.
    return cell.adjusted(1 + textPadding, 1, -textPadding, 0);
}
} // namespace

TablePainter::TablePainter(int width, int height) : sheet_(width, height, QImage::Format_RGB32) {
    // Filled before painting, since an RGB32 image starts with undefined pixels.
    sheet_.fill(Qt::white);
    painter_.begin(&sheet_);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // 12 pixels until setFont is called.
    setFont(12);
}

void TablePainter::setFont(int pixelSize) {
    font_ = pictureFont(pixelSize);
    painter_.setFont(font_);
}

void TablePainter::setTextColor(const QColor& color) {
    textColor_ = color;
}

void TablePainter::cell(const QRect& cell, const QString& text, Qt::Alignment alignment) {
    // Width 0 is a cosmetic one-pixel pen, and no brush leaves the cell's inside untouched.
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(cell);
    this->text(inside(cell), text, alignment);
}

void TablePainter::row(const TableGrid& grid, int row, int firstColumn, const QStringList& texts) {
    // Each text takes the next column; one beyond the grid's last column trips TableGrid::cell's
    // assertion.
    for (int i = 0; i < texts.size(); ++i)
        cell(grid.cell(row, firstColumn + i), texts.at(i));
}

void TablePainter::splitCell(const QRect& cell, const QString& upperText,
                             const QString& lowerText) {
    this->cell(cell);
    // bottomRight() is one pixel short of the crossing of the right and bottom rules; (1, 1)
    // brings the diagonal to that corner.
    painter_.drawLine(cell.topLeft(), cell.bottomRight() + QPoint(1, 1));
    text(inside(cell), upperText, Qt::AlignRight | Qt::AlignTop);
    text(inside(cell), lowerText, Qt::AlignLeft | Qt::AlignBottom);
}

void TablePainter::text(const QRect& area, const QString& text, Qt::Alignment alignment) {
    // Empty texts draw nothing, so cell() without a text gives a bare ruled cell.
    if (text.isEmpty())
        return;
    // Set again here, since cell() leaves the rules' black pen on the painter.
    painter_.setPen(textColor_);
    painter_.setFont(font_);
    if (MarkedText::hasMarks(text)) {
        const MarkedText marked(text);
        warnIfCut(area, marked.size(font_), text);
        marked.draw(painter_, font_, area, alignment);
    } else {
        wrappedText(area, text, alignment);
    }
}

void TablePainter::warnIfCut(const QRect& area, const QSize& size, const QString& text) {
    if (size.width() > area.width() || size.height() > area.height())
        qWarning("Text \"%s\" needs %d × %d pixels and has %d × %d", qUtf8Printable(text),
                 size.width(), size.height(), area.width(), area.height());
}

void TablePainter::wrappedText(const QRect& area, const QString& text, Qt::Alignment alignment) {
    // Only the horizontal part goes to the layout; the vertical place is worked out below.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    QString lines = text;
    // QTextLayout breaks lines at QChar::LineSeparator, so each '\n' becomes one.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font_, painter_.device());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        // Each line is followed by the leading, so the next line starts below it.
        y += line.height() + pictureLeading;
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();
    const qreal height = y - pictureLeading;
    warnIfCut(area, QSize(qCeil(width), qCeil(height)), text);
    qreal top = area.top();
    if (alignment & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (alignment & Qt::AlignVCenter)
        top = area.top() + qFloor((area.height() - height) / 2);
    layout.draw(&painter_, QPointF(area.left(), top));
}

void TablePainter::rule(const QPoint& from, const QPoint& to, int width) {
    // A flat cap ends the rule exactly at its end points instead of half its width beyond them.
    painter_.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(from, to);
}

QPixmap TablePainter::picture() {
    return QPixmap::fromImage(image());
}

// Ends the painter before the image is handed out, so no painting is pending on it.
QImage TablePainter::image() {
    painter_.end();
    return std::move(sheet_);
}
