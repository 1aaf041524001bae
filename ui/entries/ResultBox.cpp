#include "entries/ResultBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {
// The scroll-bar colour of the classic system scheme.
const QColor kScrollBarColour(200, 200, 200);
// Disabled text: 11 : 1 on white, 9.6 : 1 on the button face, 6.6 : 1 on the
// scroll-bar colour (less where the edges of the strokes blend in).
const QColor kDisabledText(60, 60, 60);

void setBase(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
    }
    widget->setPalette(palette);
}
} // namespace

void setResultState(QLineEdit* box, ResultState state) {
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

void applyApplicationColours() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    QApplication::setPalette(palette);
}
