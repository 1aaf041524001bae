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
// No message box is shown inside the focus change itself: it is queued, so a
// box cannot nest, loop or blame another entry. Focus moves to another window
// (a message box, a hidden window) are ignored.
class FocusWatcher : public QObject {
    Q_OBJECT

public:
    FocusWatcher(QWidget* window, Interaction& interaction);

    // When `entry` is left for another control of the window: the check runs
    // at once; a returned message is then shown and the focus goes back to the
    // entry with its whole text selected. Until then the window takes no mouse
    // button and no wheel, so the click or turn that moved the focus away does
    // nothing.
    void whenLeft(QLineEdit* entry, std::function<std::optional<Message>()> check);

    // When `control` gets the focus from another control of the window, after
    // the check of the control left, and only if that let the focus go.
    void whenEntered(QWidget* control, std::function<void()> handler);

    // What leaving `entry` for another control does, run at once and without
    // moving the focus: its check; a refusal is shown at once, then the focus
    // goes back to the entry with its whole text selected. False when refused.
    bool leave(QLineEdit* entry);

    // What entering `control` from another control of the window does, run at once.
    void enter(QWidget* control);

    // Puts the focus on `entry` and selects its whole text, without raising
    // the checks of this watcher.
    void refocus(QLineEdit* entry);

    // Moves the focus into `control` as a click on it would: the check of the
    // control left runs, then the rule for entering `control`; `then` runs
    // after both, and only if neither refused and the focus is still in the
    // open `control`. While a refusal is being reported nothing happens.
    void enterThen(QWidget* control, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void refuseLeaving(QLineEdit* entry, const Message& message);
    void releaseSoon();
    bool takesInputInactive(QObject* watched, QEvent* event) const;

    QWidget* window_;
    Interaction& interaction_;
    bool busy_ = false;
    // What enterThen runs once the focus change it caused is judged.
    QPointer<QWidget> pendingTarget_;
    std::function<void()> pendingThen_;
    struct Watch {
        QPointer<QWidget> control;
        std::function<std::optional<Message>()> check; // when left
        std::function<void()> entered;                 // when entered
    };
    std::vector<Watch> watches_;
};
