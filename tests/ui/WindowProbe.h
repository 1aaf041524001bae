#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QWidget>

// Small helpers shared by the window tests.

// The engineer picks an item of a list (the same item again counts too).
inline void choose(QComboBox* list, int position) {
    list->setCurrentIndex(position);
    emit list->activated(position);
}

// The background a box shows in its current state.
inline QColor background(const QLineEdit* box) {
    const auto group = box->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return box->palette().color(group, QPalette::Base);
}
inline QColor windowBackground(const QWidget* window) {
    return window->palette().color(QPalette::Active, QPalette::Base);
}
inline QColor buttonFace(const QWidget* window) {
    return window->palette().color(QPalette::Active, QPalette::Button);
}

// A position and size in twips as the window shows it in pixels (15 twips a pixel).
inline QRect fromTwips(int left, int top, int width, int height) {
    const auto px = [](int twips) { return (twips * 2 + 15) / 30; };
    return {px(left), px(top), px(width), px(height)};
}

// The controls that take the focus by Tab, in the order the Tab key visits them.
inline QStringList tabOrder(QWidget* window, QWidget* first) {
    QStringList names;
    QWidget* control = first;
    do {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
            control->isVisibleTo(window) &&
            !control->objectName().startsWith(QLatin1String("qt_"))) {
            names << control->objectName();
        }
        control = control->nextInFocusChain();
    } while (control && control != first && names.size() < 100);
    return names;
}
