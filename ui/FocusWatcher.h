#pragma once

#include "record/Message.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class Interaction;
class QLineEdit;
class QWidget;

// Checks that run when the focus leaves or enters a control of one window.
// The check never runs inside the focus change itself: it is queued, so a
// message box cannot nest, loop or blame another entry. Focus moves to another
// window (a message box, a hidden window) are ignored.
class FocusWatcher : public QObject {
    Q_OBJECT

public:
    FocusWatcher(QWidget* window, Interaction& interaction);

    // When `entry` is left for another control of the window: a returned
    // message is shown, then the focus goes back to the entry with its whole
    // text selected.
    void whenLeft(QLineEdit* entry, std::function<std::optional<Message>()> check);

    // When `control` gets the focus from another control of the window.
    void whenEntered(QWidget* control, std::function<void()> handler);

    // Puts the focus on `entry` and selects its whole text, without raising
    // the checks of this watcher.
    void refocus(QLineEdit* entry);

private:
    void focusChanged(QWidget* old, QWidget* now);
    void runQueued(std::function<void()> action);

    QWidget* window_;
    Interaction& interaction_;
    bool busy_ = false;
    struct Watch {
        QPointer<QWidget> control;
        bool onLeave;
        std::function<void()> action;
    };
    std::vector<Watch> watches_;
};
