#pragma once

#include <QComboBox>
#include <QString>

// The text of a list's chosen item as the rules and the design files know it:
// the Chinese text kept with an item shown in another language, else the
// item's own text.
inline QString choiceText(const QComboBox* list) {
    const QVariant kept = list->currentData();
    return kept.isValid() ? kept.toString() : list->currentText();
}
