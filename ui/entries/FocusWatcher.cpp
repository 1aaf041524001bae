#include "entries/FocusWatcher.h"

#include "session/Interaction.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

FocusWatcher::FocusWatcher(QWidget* window, Interaction& interaction)
    : QObject(window), window_(window), interaction_(interaction) {
    connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::focusChanged);
    window->installEventFilter(this);
}

void FocusWatcher::whenLeft(QLineEdit* entry, std::function<std::optional<Message>()> check) {
    watches_.push_back({entry, std::move(check), {}});
}

void FocusWatcher::whenEntered(QWidget* control, std::function<void()> handler) {
    watches_.push_back({control, {}, std::move(handler)});
}

bool FocusWatcher::leave(QLineEdit* entry) {
    for (const Watch& watch : watches_) {
        if (watch.control == entry && watch.check) {
            if (const auto message = watch.check()) {
                interaction_.message(window_, *message);
                window_->activateWindow();
                refocus(entry);
                return false;
            }
        }
    }
    return true;
}

void FocusWatcher::enter(QWidget* control) {
    for (const Watch& watch : watches_) {
        if (watch.control == control && watch.entered) {
            watch.entered();
        }
    }
}

void FocusWatcher::refocus(QLineEdit* entry) {
    const bool wasBusy = busy_;
    busy_ = true;
    entry->setFocus();
    entry->selectAll();
    if (!wasBusy) {
        releaseSoon();
    }
}

void FocusWatcher::enterThen(QWidget* control, std::function<void()> then) {
    if (busy_) {
        // The checks of an earlier focus change are still under way: try again
        // once they are over (a refusal keeps the watcher busy until reported).
        const QPointer<QWidget> target = control;
        QTimer::singleShot(0, this, [this, target, then = std::move(then)]() mutable {
            if (target) {
                enterThen(target, std::move(then));
            }
        });
        return;
    }
    pendingTarget_ = control;
    pendingThen_ = std::move(then);
    control->setFocus(Qt::OtherFocusReason);
    // No rule of this watcher took the focus change: nothing to wait for.
    if (pendingThen_) {
        const std::function<void()> action = std::move(pendingThen_);
        pendingThen_ = nullptr;
        pendingTarget_ = nullptr;
        if (control->window()->focusWidget() == control && control->isEnabled()) {
            action();
        }
    }
}

void FocusWatcher::focusChanged(QWidget* old, QWidget* now) {
    if (busy_ || !now || now->window() != window_ || old == now) {
        return;
    }

    const Watch* left = nullptr;
    const Watch* entered = nullptr;
    for (const Watch& watch : watches_) {
        if (!watch.control) {
            continue;
        }
        if (watch.check && old == watch.control && !left) {
            left = &watch;
        } else if (watch.entered && now == watch.control && old && old->window() == window_ &&
                   !entered) {
            entered = &watch;
        }
    }
    if (!left && !entered) {
        return;
    }
    // The action waiting for this focus change goes with it, whatever the checks say.
    std::function<void()> then;
    if (pendingThen_ && pendingTarget_ == now) {
        then = std::move(pendingThen_);
        pendingThen_ = nullptr;
        pendingTarget_ = nullptr;
    }
    busy_ = true;
    // The control left is judged first, and at once: a mouse press that moved
    // the focus has not reached its control yet.
    if (left) {
        if (const auto message = left->check()) {
            refuseLeaving(qobject_cast<QLineEdit*>(left->control.data()), *message);
            return;
        }
    }
    const std::function<void()> action = entered ? entered->entered : nullptr;
    const QPointer<QWidget> target = now;
    QTimer::singleShot(0, this, [this, action, then, target] {
        if (action && target && target->window()->focusWidget() == target) {
            action();
        }
        // Only where the entering rule let the focus stay in the open control.
        if (then && target && target->window()->focusWidget() == target && target->isEnabled()) {
            then();
        }
        releaseSoon();
    });
}

void FocusWatcher::refuseLeaving(QLineEdit* entry, const Message& message) {
    qApp->installEventFilter(this);
    const QPointer<QLineEdit> guarded = entry;
    QTimer::singleShot(0, this, [this, guarded, message] {
        interaction_.message(window_, message);
        window_->activateWindow();
        if (guarded) {
            guarded->setFocus();
            guarded->selectAll();
        }
        qApp->removeEventFilter(this);
        releaseSoon();
    });
}

// The focus changes caused by a check and its box are over at the next turn.
void FocusWatcher::releaseSoon() {
    QTimer::singleShot(0, this, [this] { busy_ = false; });
}

// Installed only while a refused entry is being reported: the mouse buttons
// pressed and the wheel turned in the window go nowhere.
// Qt reports focus changes only inside the active window. Without a window
// manager a window may get the engineer's keys and clicks without ever being
// made active: the first key or click it gets makes it so, before the key
// moves the focus.
bool FocusWatcher::takesInputInactive(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    return watched == window_->windowHandle() && QApplication::activeWindow() != window_ &&
           !QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
           window_->isVisible();
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
        window_->windowHandle()->removeEventFilter(this);
        window_->windowHandle()->installEventFilter(this);
        return false;
    }
    if (takesInputInactive(watched, event)) {
        QApplication::setActiveWindow(window_);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_) {
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
