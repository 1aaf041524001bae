#pragma once

#include "design/TableLookUps.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

class FocusWatcher;
class Interaction;
class LookedUpEntries;
class QLineEdit;
class QPushButton;

// Wires a "查表" button to the entry it serves. The button is enabled exactly
// when the entry is, and stands right after it in the tab order. Pressing it
// looks the value up: a refused look-up shows its message (exclamation, OK)
// and leaves the entry as it was; otherwise the engineer's way is taken: the
// focus goes into the entry (so the window's rules for entering it run) and,
// if the entry is still open then, the looked-up text replaces its text, so
// the window reacts as to typing. The typed text is noted in `lookedUp` under
// `key` (the design key of the entry) while the entry keeps it.
class LookUpButton : public QObject {
public:
    LookUpButton(QPushButton* button, QLineEdit* entry, Interaction& interaction,
                 LookedUpEntries& lookedUp, std::string key, std::function<LookUp()> lookUp,
                 FocusWatcher* focus = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press();
    void type(const QString& text);
    void enter(std::function<void()> then);

    QPushButton* button_;
    QPointer<QLineEdit> entry_;
    Interaction& interaction_;
    LookedUpEntries& lookedUp_;
    std::string key_;
    std::function<LookUp()> lookUp_;
    QPointer<FocusWatcher> focus_;
};
