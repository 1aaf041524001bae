/*
 * Gives a step window and each of its named controls a Song font, choosing the size and weight by
 * the kind of control.
 */
#include "WindowFonts.h"

#include "pictures/SongFont.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

void applyStepWindowFonts(QWidget* window) {
    window->setFont(songFont(10.5));
    // findChildren searches recursively, so controls inside frames are reached too.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Only the window's own controls, not the parts Qt builds them from.
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        if (qobject_cast<QGroupBox*>(control) || qobject_cast<QComboBox*>(control)) {
            control->setFont(songFont(9, true));
        } else if (qobject_cast<QAbstractButton*>(control) ||
                   qobject_cast<QPlainTextEdit*>(control)) {
            control->setFont(songFont(10.5, true));
        } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control)) {
            control->setFont(songFont(10.5));
        }
    }
}
