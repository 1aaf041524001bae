/*
 * Paints item-view cells whose text holds primes, drawing the primes tight with
 * drawWithTightPrimes, and narrows the size hint by the pixels saved. paint() lets the style draw
 * the cell with its text removed (background, selection, focus), then draws the text itself in the
 * colour for the cell's state. Text with no prime after its first character is drawn plainly.
 * textMargins() is the sum of both side margins.
 */
#include "dialogs/CandidateCellDelegate.h"

#include "report/TightPrimes.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
// The pixels the tucked primes of `text` save.
int tucked(const QFontMetrics& metrics, const QString& text) {
    int saved = 0;
    // The search starts at 1 because a prime in the first position has no character before it and
    // is never tucked. Each later prime saves the tuck before it, which depends on the preceding
    // character, plus the tuck after it.
    for (qsizetype at = text.indexOf(kPrime, 1); at > 0; at = text.indexOf(kPrime, at + 1)) {
        saved += primeTuckBefore(metrics, text.at(at - 1)) + primeTuckAfter(metrics);
    }
    return saved;
}

QStyle* styleOf(const QWidget* widget) {
    return widget ? widget->style() : QApplication::style();
}

// The margin the style leaves on each side of a cell's text.
int textMargin(const QWidget* widget) {
    // One pixel more than the style's focus frame margin.
    return styleOf(widget)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}
} // namespace

int CandidateCellDelegate::textMargins(const QWidget* view) {
    return 2 * textMargin(view);
}

void CandidateCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = option.widget;
    styleOf(widget)->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const int margin = textMargin(widget);
    const QRect area = item.rect.adjusted(margin, 0, -margin, 0);
    const bool selected = item.state & QStyle::State_Selected;
    // Disabled wins over everything else; an enabled cell takes the Active or Inactive group.
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(item.rect);
    // indexOf from 1 returns -1 when there is no prime after the first character; the text then
    // goes through plain drawText with the cell's alignment.
    if (text.indexOf(kPrime, 1) < 1) {
        painter->drawText(area, static_cast<int>(item.displayAlignment) | Qt::TextSingleLine, text);
    } else {
        const QFontMetrics metrics(item.font);
        // Computes the start x so the tightened width sits as the alignment asks. With area left 4
        // and width 100 (right 103), text 40 wide aligned right starts at 103 - 40 + 1 = 64.
        const int width = metrics.horizontalAdvance(text) - tucked(metrics, text);
        int x = area.left();
        if (item.displayAlignment & Qt::AlignRight) {
            x = area.right() - width + 1;
        } else if (item.displayAlignment & Qt::AlignHCenter) {
            x = area.left() + (area.width() - width) / 2;
        }
        // Centres the line vertically. For area top 0, height 20, font height 14 and ascent 11,
        // the baseline is 3 + 11 = 14.
        const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
        drawWithTightPrimes(*painter, QPoint(x, baseline), text);
    }
    painter->restore();
}

QSize CandidateCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The same test as in paint(), so the hint narrows exactly when the painted text is tightened.
    if (text.indexOf(kPrime, 1) > 0) {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        size.rwidth() -= tucked(QFontMetrics(item.font), text);
    }
    return size;
}
