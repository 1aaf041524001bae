#include "shell/IdleWork.h"

#include <QEvent>
#include <QWidget>

namespace {
// After a window has painted, the work waits this long: the paint reaches the
// screen and the events it brings are handled first.
constexpr int kSettleMs = 30;
} // namespace

IdleWork::IdleWork(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &IdleWork::runOne);
}

void IdleWork::add(std::function<void()> piece) {
    pieces_.push_back(std::move(piece));
    schedule();
}

void IdleWork::waitForPaintOf(QWidget* window) {
    if (awaited_) {
        awaited_->removeEventFilter(this);
        disconnect(awaitedGoes_);
    }
    waiting_ = true;
    timer_.stop();
    awaited_ = window;
    window->installEventFilter(this);
    // A window that goes before it paints holds nothing up.
    awaitedGoes_ = connect(window, &QObject::destroyed, this, &IdleWork::resume);
}

bool IdleWork::eventFilter(QObject* watched, QEvent* event) {
    if (watched == awaited_ && event->type() == QEvent::Paint) {
        awaited_->removeEventFilter(this);
        resume();
    }
    return QObject::eventFilter(watched, event);
}

void IdleWork::resume() {
    disconnect(awaitedGoes_);
    awaited_ = nullptr;
    waiting_ = false;
    if (!pieces_.empty()) {
        timer_.start(kSettleMs);
    }
}

void IdleWork::schedule() {
    if (!waiting_ && !pieces_.empty() && !timer_.isActive()) {
        timer_.start(0);
    }
}

void IdleWork::runOne() {
    if (pieces_.empty()) {
        return;
    }
    const std::function<void()> piece = std::move(pieces_.front());
    pieces_.pop_front();
    piece();
    schedule();
}
