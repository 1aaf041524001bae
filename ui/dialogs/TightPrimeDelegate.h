#pragma once

#include <QStyledItemDelegate>

// Draws a cell whose text holds a prime (ρ′) with the prime tucked close to
// its symbol, as the labels and list boxes show it (entries/PrimeLook.h);
// every other cell as the view draws it.
class TightPrimeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
