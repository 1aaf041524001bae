#pragma once

#include <QStyledItemDelegate>

// Draws a cell of the candidate table: its panel, selection and focus by the
// style, then its text in one line straight onto it (the columns are as wide
// as their texts: nothing to wrap or elide), a prime tucked close to its
// symbol as the labels show it (ρ′ as one symbol, entries/PrimeLook.h). A
// view repaints its cells often; this keeps each paint short.
class CandidateCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The room a cell's text needs besides its own width: the margins on
    // either side.
    static int textMargins(const QWidget* view);
};
