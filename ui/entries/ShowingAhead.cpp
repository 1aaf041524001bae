#include "entries/ShowingAhead.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <tuple>

namespace {

// QWidget::create() is for subclasses: its address, taken through one, serves
// any window.
struct NativeWindowMaker : QWidget {
    static constexpr auto make = &NativeWindowMaker::create;
};

// The move and resize events a widget and its children hold back while
// hidden, sent as their showing sends them.
void sendHeldBackEvents(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent moved(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &moved);
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resized);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    for (QObject* child : widget->children()) {
        if (auto* part = qobject_cast<QWidget*>(child); part && !part->isWindow()) {
            sendHeldBackEvents(part);
        }
    }
}

// The pages of a new image, mapped in one call: its first paint would
// otherwise fault on every page it writes, one by one, which on a virtual
// machine costs more than the paint itself. Nothing is written; a system
// without the call leaves the pages to the paint.
void mapImagePages(QPaintDevice* device) {
#ifdef MADV_POPULATE_WRITE
    if (!device || device->devType() != QInternal::Image) {
        return;
    }
    const auto* image = static_cast<const QImage*>(device);
    if (image->isNull()) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image->constBits()) +
                     static_cast<std::uintptr_t>(image->sizeInBytes());
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(device);
#endif
}

} // namespace

void settleListAhead(QPlainTextEdit* list) {
    if (list->window()->isVisible() || list->isHidden()) {
        return;
    }
    list->setAttribute(Qt::WA_WState_Visible, true);
    sendHeldBackEvents(list);
    // A resize to the same size lays the bars and the view out for the
    // ranges the box has, then reckons the ranges again as a shown box
    // does; the bars a changed range shows or hides, and the view's new
    // size, take another round, until the box no longer changes.
    const auto state = [list] {
        return std::tuple(
            list->viewport()->geometry(), list->horizontalScrollBar()->isVisibleTo(list),
            list->verticalScrollBar()->isVisibleTo(list), list->horizontalScrollBar()->maximum(),
            list->verticalScrollBar()->maximum());
    };
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const auto before = state();
        QResizeEvent same(list->size(), list->size());
        QCoreApplication::sendEvent(list, &same);
        sendHeldBackEvents(list);
        if (state() == before) {
            break;
        }
    }
    // Hidden again, with every part it showed meanwhile (a scroll bar) as
    // the parts of a hidden window are: to be shown with it.
    list->setAttribute(Qt::WA_WState_Visible, false);
    for (QWidget* part : list->findChildren<QWidget*>()) {
        part->setAttribute(Qt::WA_WState_Visible, false);
    }
}

void polishAhead(QWidget* window) {
    window->ensurePolished();
    // create(), not winId(): winId() marks the window native, and a native
    // dialog makes every control of the step window it belongs to native too.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        (window->*NativeWindowMaker::make)(0, true, true);
    }
    // The image the window is painted into, at the window's size: what the
    // first showing would make (under X a shared-memory image).
    QBackingStore* store = window->backingStore();
    if (!store) {
        return;
    }
    if (store->size() != window->size()) {
        store->resize(window->size());
    }
    mapImagePages(store->paintDevice());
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

void drawGlyphsAhead(const QFont& font, const QString& text, int quarter) {
    QPixmap scratch(1, 1);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.drawText(QPointF(quarter / qreal(kGlyphQuarters), 0), text);
}
