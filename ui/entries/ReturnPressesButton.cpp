#include "entries/ReturnPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

ReturnPressesButton::ReturnPressesButton(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

// A button that is no default one leaves Return and Enter to its window; an
// entry does the same. The key reaches the window here, before a dialog
// could press a default button with it.
bool ReturnPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
    if (modifiers == Qt::NoModifier && !key->isAutoRepeat() && button && button->isEnabled() &&
        button->isVisible()) {
        button->click();
    }
    return true;
}
