/*
 * Holds the application-wide ending flag, which is set and never cleared, and gives each window
 * its frame: a blank icon, no close box, and a fixed size.
 */
#include "entries/WindowFrame.h"

#include "entries/ResultBox.h"
#include "entries/ReturnPressesButton.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace {
bool ending = false;
}

bool applicationEnding() {
    return ending;
}
void setApplicationEnding() {
    ending = true;
}

void prepareWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint);
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    window->setWindowIcon(QIcon(blank));
    window->setFixedSize(window->size());
    applySystemColours(window);
    // Parented to the window through QObject, so it is deleted with it.
    new ReturnPressesButton(window);
}
