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

// Draws with `option` (an Option) as for the active window where the two
// look alike; false where it is left to the caller.
template <class Option, class Draw> bool drawnAsActive(const QStyleOption* option, Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || !lookAlike(option)) {
        return false;
    }
    Option active(*typed);
    active.state |= QStyle::State_Active;
    draw(&active);
    return true;
}

} // namespace

void SharedLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](const QStyleOption* as) {
        QProxyStyle::drawPrimitive(element, as, painter, widget);
    };
    if (element == PE_PanelButtonCommand && drawnAsActive<QStyleOptionButton>(option, draw)) {
        return;
    }
    draw(option);
}

void SharedLookStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](const QStyleOption* as) {
        QProxyStyle::drawControl(element, as, painter, widget);
    };
    if (element == CE_HeaderSection && (drawnAsActive<QStyleOptionHeaderV2>(option, draw) ||
                                        drawnAsActive<QStyleOptionHeader>(option, draw))) {
        return;
    }
    draw(option);
}

void SharedLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](const QStyleOptionComplex* as) {
        QProxyStyle::drawComplexControl(control, as, painter, widget);
    };
    if (control == CC_ComboBox && drawnAsActive<QStyleOptionComboBox>(option, draw)) {
        return;
    }
    draw(option);
}
