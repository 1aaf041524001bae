#pragma once

#include <QObject>

class QAbstractItemView;
class QWidget;

// An item view repaints its whole viewport each time its window is activated
// or deactivated, so that its cells take the active or inactive colours. Under
// X that falls on every first showing, since a window is activated only once
// it is mapped: the view is painted a second time. Where the two colour groups
// differ in the selection's colours alone, the selected cells are all that
// change, and this filter repaints only them (nothing where the groups are the
// same); the viewport's own children still hear of the change.
class ActivationRepaintFilter : public QObject {
    Q_OBJECT

public:
    // Filters every item view of `window`: lists, tables and their headers.
    static void installOnViews(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ActivationRepaintFilter(QAbstractItemView* view);

    QAbstractItemView* view_;
};
