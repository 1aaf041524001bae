#include "dialogs/DialogPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// Keeps the rectangle at `at` of this size on the screen, its top-left corner
// first where it cannot fit.
QPoint keptOn(QPoint at, const QSize& size, const QRect& screen) {
    at.setX(std::max(std::min(at.x(), screen.right() + 1 - size.width()), screen.left()));
    at.setY(std::max(std::min(at.y(), screen.bottom() + 1 - size.height()), screen.top()));
    return at;
}
} // namespace

QPoint dialogPlace(const QRect& windowFrame, const QSize& dialogFrame, const QRect& spare,
                   const QRect& screen) {
    const int right = windowFrame.right() + 1;
    if (right + dialogFrame.width() <= screen.right() + 1) {
        return keptOn({right, windowFrame.top()}, dialogFrame, screen);
    }
    const int left = windowFrame.left() - dialogFrame.width();
    if (left >= screen.left()) {
        return keptOn({left, windowFrame.top()}, dialogFrame, screen);
    }
    return keptOn(spare.topLeft(), dialogFrame, screen);
}

void placeBeside(QWidget* dialog, const QWidget* window, const QWidget* spare) {
    // The dialog's frame is not known before it is shown: it is taken to be
    // the window's (none without a window manager).
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize dialogFrame = dialog->size().grownBy(margins);
    // The dialog's client area over the spare control, its title bar above it.
    const QRect spareArea(spare->mapToGlobal(QPoint(0, 0)) - QPoint(margins.left(), margins.top()),
                          spare->size());
    const QScreen* screen = window->screen();
    dialog->move(dialogPlace(frame, dialogFrame, spareArea, screen->availableGeometry()));
}
