/*
 * Limits the repaint an item view makes on window activation and deactivation to its selected
 * cells. installOnViews() puts one filter on each view's viewport, and the filter is parented to
 * its view. eventFilter() swallows the two activation events when the palette groups differ only
 * in the highlight roles. It updates the selected cells itself and forwards the event to the
 * viewport's visible child widgets.
 */
#include "dialogs/ActivationRepaintFilter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

// Whether the active and inactive colours differ in no role but the selection's.
bool onlySelectionChanges(const QPalette& colours) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto named = static_cast<QPalette::ColorRole>(role);
        // Highlight and HighlightedText are the only roles allowed to differ between the groups.
        if (named != QPalette::Highlight && named != QPalette::HighlightedText &&
            colours.brush(QPalette::Active, named) != colours.brush(QPalette::Inactive, named)) {
            return false;
        }
    }
    return true;
}

} // namespace

ActivationRepaintFilter::ActivationRepaintFilter(QAbstractItemView* view)
    : QObject(view), view_(view) {}

void ActivationRepaintFilter::installOnViews(QWidget& window) {
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        // Installed last, so asked before the view's own viewport handling.
        view->viewport()->installEventFilter(new ActivationRepaintFilter(view));
    }
}

bool ActivationRepaintFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate) {
        return false;
    }
    const QPalette& colours = view_->palette();
    if (!onlySelectionChanges(colours)) {
        return false;
    }
    // When the groups are fully equal, nothing needs repainting.
    if (!colours.isEqual(QPalette::Active, QPalette::Inactive)) {
        auto* header = qobject_cast<QHeaderView*>(view_);
        if (header && header->highlightSections()) {
            // A header that highlights its sections is left to its own handling.
            return false;
        }
        // Headers are skipped; for other views only the rectangle of each selected index is
        // updated.
        if (QItemSelectionModel* selection = view_->selectionModel(); selection && !header) {
            for (const QModelIndex& index : selection->selectedIndexes()) {
                view_->viewport()->update(view_->visualRect(index));
            }
        }
    }
    // What the viewport would pass on: an editor open in the view hears it.
    for (QObject* child : watched->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isVisible() && !widget->isWindow()) {
            QCoreApplication::sendEvent(widget, event);
        }
    }
    // Returning true keeps the event from the viewport.
    return true;
}
