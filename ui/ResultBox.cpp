/*
 * Marks a line edit's result state through the Base colour of its palette. The colours are taken
 * from the window's palette: the normal base for a current result, the button face for none, a
 * fixed grey for a refused one. applySystemColours makes disabled entries show the button face.
 */
#include "ResultBox.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {
// The scroll-bar colour of the classic system scheme.
const QColor kScrollBarColour(200, 200, 200);

void setBase(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // All three groups are set, so the colour is the same whether the window is active or
        // inactive and whether the box is enabled or disabled.
        palette.setColor(group, QPalette::Base, colour);
    }
    widget->setPalette(palette);
}
} // namespace

void setResultState(QLineEdit* box, ResultState state) {
    // The window's palette is read, not the box's, because setBase has already changed the box's
    // own.
    const QPalette& system = box->window()->palette();
    switch (state) {
    case ResultState::Current:
        setBase(box, system.color(QPalette::Active, QPalette::Base));
        break;
    case ResultState::None:
        setBase(box, system.color(QPalette::Active, QPalette::Button));
        break;
    case ResultState::Refused:
        setBase(box, kScrollBarColour);
        break;
    }
}

void applySystemColours(QWidget* window) {
    // A disabled entry shows the button face; result boxes set their own state.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Button));
    window->setPalette(palette);
}
