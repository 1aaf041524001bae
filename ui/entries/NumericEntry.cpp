#include "entries/NumericEntry.h"

#include "record/NumericKeyFilter.h"
#include "session/Text.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

namespace {

// The character code a key press types, as the key rule counts it; none for
// keys that type no character (Delete, arrows, Tab, modifiers alone).
std::optional<int> typedCharacter(const QKeyEvent& key) {
    const bool control = key.modifiers() & Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Backspace:
        return control ? kKeyCtrlBackspace : kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    if (control && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        return key.key() - Qt::Key_A + 1; // Ctrl+C 3, Ctrl+V 22, Ctrl+X 24
    }
    const QString text = key.text();
    if (text.isEmpty() || text.at(0) == QChar(0x7f)) {
        return std::nullopt;
    }
    return text.at(0).unicode();
}

class NumericKeyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod) {
            return false;
        }
        // Events also come while the entry is being destroyed, when it is a
        // line edit no more: then there is nothing to filter.
        auto* entry = qobject_cast<QLineEdit*>(watched);
        if (!entry) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            if (const auto code = typedCharacter(*static_cast<QKeyEvent*>(event))) {
                const KeyVerdict verdict = FilterNumericKey(toUtf8(entry->text()), *code);
                entry->setReadOnly(verdict == KeyVerdict::Refuse);
            }
        } else if (event->type() == QEvent::InputMethod) {
            // Characters composed by an input method are typed characters too:
            // all of them in turn pass the rule, or none goes in.
            const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
            if (!committed.isEmpty()) {
                QString text = entry->text();
                bool accepted = true;
                for (const QChar character : committed) {
                    accepted = accepted && FilterNumericKey(toUtf8(text), character.unicode()) ==
                                               KeyVerdict::Accept;
                    text += character;
                }
                entry->setReadOnly(!accepted);
                // The line edit takes a composed text even when read-only.
                return !accepted;
            }
        }
        return false;
    }
};

} // namespace

void installNumericKeyFilter(QLineEdit* entry) {
    entry->installEventFilter(new NumericKeyFilter(entry));
}
