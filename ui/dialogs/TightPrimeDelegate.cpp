/*
 * Paints item-view cells whose text has a prime after its first character. It draws the style's
 * usual cell with no text, then draws the text itself through drawWithTightPrimes, placed from the
 * narrower width the tucked primes leave. sizeHint shrinks the width by the same saved pixels, so
 * layout and painting agree. Every other cell goes through QStyledItemDelegate unchanged.
 */
#include "dialogs/TightPrimeDelegate.h"

#include "report/TightPrimes.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
// The pixels the tucked primes of `text` save.
int tucked(const QFontMetrics& metrics, const QString& text) {
    int saved = 0;
    // The search starts at index 1, so a leading prime with no symbol before it saves nothing.
    // Each later prime saves a tuck that depends on the character before it, plus the tuck after
    // it.
    for (qsizetype at = text.indexOf(kPrime, 1); at > 0; at = text.indexOf(kPrime, at + 1)) {
        saved += primeTuckBefore(metrics, text.at(at - 1)) + primeTuckAfter(metrics);
    }
    return saved;
}
} // namespace

void TightPrimeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // A search from index 1 returns either -1 or at least 1, so a value below 1 means there is no
    // prime to tuck.
    if (item.text.indexOf(kPrime, 1) < 1) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = item.text;
    // With its text emptied, the item is drawn as panel, selection and focus only. The text is put
    // back before its rectangle is asked for.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell's panel, selection and focus as for any cell, then the text.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    item.text = text;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QFontMetrics metrics(item.font);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // For example, a text advancing 40 pixels that saves 3 is 37 wide, so right-aligned it starts
    // at right − margin − 37 + 1.
    const int width = metrics.horizontalAdvance(text) - tucked(metrics, text);
    int x = area.left() + margin;
    if (item.displayAlignment & Qt::AlignRight) {
        x = area.right() - margin - width + 1;
    } else if (item.displayAlignment & Qt::AlignHCenter) {
        x = area.left() + (area.width() - width) / 2;
    }
    // Centres the font's line height in the area, then moves down by the ascent to reach the
    // baseline.
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    const bool selected = item.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Clipping keeps text too wide for the cell inside its text rectangle.
    painter->setClipRect(area);
    drawWithTightPrimes(*painter, QPoint(x, baseline), text);
    painter->restore();
}

QSize TightPrimeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.indexOf(kPrime, 1) > 0) {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The same saved pixels as paint, measured with the cell's own font from initStyleOption.
        size.rwidth() -= tucked(QFontMetrics(item.font), text);
    }
    return size;
}
