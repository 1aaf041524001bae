#include "entries/SharedLookStyle.h"

#include <QGuiApplication>
#include <QStyleOption>

QIcon SharedLookStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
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

namespace {

// Drawn for an inactive window whose colours are the active ones: drawn as
// for the active window, which looks the same.
bool lookAlike(const QStyleOption* option) {
    return !(option->state & QStyle::State_Active) &&
           option->palette.isEqual(QPalette::Active, QPalette::Inactive);
}

} // namespace

void SharedLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelButtonCommand && option && lookAlike(option)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton active(*button);
            active.state |= State_Active;
            QProxyStyle::drawPrimitive(element, &active, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    if (control == CC_ComboBox && option && lookAlike(option)) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox active(*combo);
            active.state |= State_Active;
            QProxyStyle::drawComplexControl(control, &active, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
