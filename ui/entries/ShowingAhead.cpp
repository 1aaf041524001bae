#include "entries/ShowingAhead.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

namespace {

// QWidget::create() is for subclasses: its address, taken through one, serves
// any window.
struct NativeWindowMaker : QWidget {
    static constexpr auto make = &NativeWindowMaker::create;
};

} // namespace

void polishAhead(QWidget* window) {
    window->ensurePolished();
    // create(), not winId(): winId() marks the window native, and a native
    // dialog makes every control of the step window it belongs to native too.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        (window->*NativeWindowMaker::make)(0, true, true);
    }
    // The image the window is painted into, at the window's size: what the
    // first showing would make (under X a shared-memory image).
    if (QBackingStore* store = window->backingStore(); store && store->size() != window->size()) {
        store->resize(window->size());
    }
}

void paintAhead(QWidget* widget, int band, int bands) {
    const int height = (widget->height() + bands - 1) / bands;
    const QRect area(0, band * height, widget->width(), height);
    // A hidden window's own image: nothing of it reaches the screen before
    // the whole window is painted again at its showing.
    QBackingStore* store = widget->isWindow() ? widget->backingStore() : nullptr;
    if (store && store->size() == widget->size()) {
        store->beginPaint(QRegion(area));
        widget->render(store->paintDevice(), area.topLeft(), QRegion(area));
        store->endPaint();
        return;
    }
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(area.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    widget->render(&image, QPoint(), QRegion(area));
}
