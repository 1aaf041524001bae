#include "entries/LookUpButton.h"

#include "entries/FocusWatcher.h"
#include "session/Interaction.h"
#include "session/LookedUpEntries.h"
#include "session/Text.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

LookUpButton::LookUpButton(QPushButton* button, QLineEdit* entry, Interaction& interaction,
                           LookedUpEntries& lookedUp, std::string key,
                           std::function<LookUp()> lookUp, FocusWatcher* focus)
    : QObject(button), button_(button), entry_(entry), interaction_(interaction),
      lookedUp_(lookedUp), key_(std::move(key)), lookUp_(std::move(lookUp)), focus_(focus) {
    button_->setEnabled(entry->isEnabled());
    QWidget::setTabOrder(entry, button_);
    entry->installEventFilter(this);
    connect(button_, &QPushButton::clicked, this, &LookUpButton::press);
}

// The entry is enabled or disabled, by itself or with its frame.
bool LookUpButton::eventFilter(QObject* watched, QEvent* event) {
    // The type first: an entry being destroyed still sends events, and is no
    // longer a line edit to compare with.
    if (event->type() == QEvent::EnabledChange && watched == entry_) {
        button_->setEnabled(entry_->isEnabled());
    }
    return QObject::eventFilter(watched, event);
}

void LookUpButton::press() {
    const LookUp found = lookUp_();
    if (found.refusal) {
        interaction_.message(button_->window(), *found.refusal);
        // The message asks the engineer to choose the value: into the entry.
        button_->window()->activateWindow();
        enter([this] { entry_->selectAll(); });
        return;
    }
    const QString text = toQt(found.text);
    if (entry_->hasFocus()) {
        type(text);
        return;
    }
    enter([this, text] { type(text); });
}

// Into the entry as a click would take the focus there; `then` once it is in.
void LookUpButton::enter(std::function<void()> then) {
    if (!entry_ || !entry_->isEnabled()) {
        return;
    }
    if (focus_) {
        focus_->enterThen(entry_, std::move(then));
        return;
    }
    entry_->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this, then = std::move(then)] {
        if (entry_ && entry_->window()->focusWidget() == entry_) {
            then();
        }
    });
}

void LookUpButton::type(const QString& text) {
    if (entry_ && entry_->isEnabled() && entry_->window()->isVisible()) {
        lookedUp_.type(entry_, key_, text);
    }
}
