/*
 * Styles a window's existing controls, found by type through findChildren, so it must run after
 * they are created: fonts, entry states and the list box's background.
 */
#include "entries/WindowLook.h"

#include "entries/PrimeLook.h"
#include "entries/ResultBox.h"
#include "pictures/SongFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr qreal kControlPoints = 10.5;
constexpr qreal kFramePoints = 9;

template <typename Control> void setFonts(QWidget* window, const QFont& font) {
    for (Control* control : window->findChildren<Control*>()) {
        control->setFont(font);
    }
}
} // namespace

void applyWindowFonts(QWidget* window) {
    setFonts<QGroupBox>(window, songFont(kFramePoints, true));
    setFonts<QLabel>(window, songFont(kControlPoints));
    setFonts<QLineEdit>(window, songFont(kControlPoints));
    setFonts<QPushButton>(window, songFont(kControlPoints, true));
    setFonts<QPlainTextEdit>(window, songFont(kControlPoints, true));
    // Primes are tightened after the label fonts are set, because the tuck amounts are measured
    // with each label's font.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        tightenPrimes(label);
    }
}

void setEntryOpen(QLineEdit* entry, bool open) {
    entry->setEnabled(open);
    // Open entries show the window background; closed entries show the button face.
    setResultState(entry, open ? ResultState::Current : ResultState::None);
}

void showAsListBox(QPlainTextEdit* box) {
    box->setReadOnly(true);
    QPalette palette = box->palette();
    // Base is set in all three groups, so the read-only box looks the same whether the window is
    // active, inactive or disabled.
    const QColor face = box->window()->palette().color(QPalette::Active, QPalette::Button);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, face);
    }
    box->setPalette(palette);
}

void fitLabels(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Only labels named with the "Label" prefix resize to their caption; the others keep their
        // laid-out size.
        if (label->objectName().startsWith(QLatin1String("Label"))) {
            label->adjustSize();
        }
    }
}
