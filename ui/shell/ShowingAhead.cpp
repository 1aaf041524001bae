#include "shell/ShowingAhead.h"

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
}

void paintAhead(QWidget* window, int band, int bands) {
    const int height = (window->height() + bands - 1) / bands;
    const QRect area(0, band * height, window->width(), height);
    const qreal ratio = window->devicePixelRatioF();
    QImage image(area.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    window->render(&image, QPoint(), QRegion(area));
}
