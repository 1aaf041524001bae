#include "session/LookedUpEntries.h"

#include "session/Text.h"

#include <QLineEdit>

#include <algorithm>

void LookedUpEntries::type(QLineEdit* entry, const std::string& key, const QString& text) {
    std::erase_if(marks_, [&](const Mark& mark) { return mark.key == key || mark.entry == entry; });
    // Noted before the text goes in: the window's own rules, run by the
    // change, may change the text again and so drop the note.
    marks_.push_back({entry, key, text});
    connect(entry, &QLineEdit::textChanged, this, &LookedUpEntries::entryChanged,
            Qt::UniqueConnection);
    entry->setText(text);
}

void LookedUpEntries::entryChanged(const QString& text) {
    const QObject* entry = sender();
    std::erase_if(
        marks_, [&](const Mark& mark) { return mark.entry.data() == entry && mark.text != text; });
}

std::vector<LookedUp> LookedUpEntries::entries() const {
    std::vector<LookedUp> held;
    for (const Mark& mark : marks_) {
        if (mark.entry && mark.entry->text() == mark.text) {
            held.push_back({mark.key, toUtf8(mark.text)});
        }
    }
    return held;
}
