/*
 * Keeps each standard icon asked for without a style option, keyed by icon and layout direction;
 * calls that pass an option go to the base style every time.
 */
#include "entries/SharedIconStyle.h"

#include <QGuiApplication>

QIcon SharedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                    const QWidget* widget) const {
    if (option) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // Arrows point the other way in a right-to-left layout.
    const int key = 2 * static_cast<int>(icon) + (QGuiApplication::isRightToLeft() ? 1 : 0);
    const auto kept = icons_.constFind(key);
    if (kept != icons_.constEnd()) {
        return *kept;
    }
    const QIcon read = QProxyStyle::standardIcon(icon, option, widget);
    icons_.insert(key, read);
    return read;
}
