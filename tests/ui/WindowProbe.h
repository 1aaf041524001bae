#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <algorithm>

// Small helpers shared by the window tests.

// The control of that name on a window; a test without it cannot go on.
template <class T> T* namedChild(const QObject* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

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
// Whether a box would show the window's white when closed.
inline bool closedShowsWhite(const QLineEdit* box, const QWidget* window) {
    return box->palette().color(QPalette::Disabled, QPalette::Base) ==
           window->palette().color(QPalette::Active, QPalette::Base);
}

// A position and size in twips as the window shows it in pixels (15 twips a pixel).
inline QRect fromTwips(int left, int top, int width, int height) {
    const auto px = [](int twips) { return (twips * 2 + 15) / 30; };
    return {px(left), px(top), px(width), px(height)};
}

// A table of controls with their place and size, and for an entry its longest text (-1: none
// checked); the check of one row on the window.
inline void placeSizeAndLengthColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("maxLength");
}
inline void verifyPlaceSizeAndLength(const QWidget* window) {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, maxLength);
    const auto* found = window->findChild<QWidget*>(name);
    QVERIFY(found);
    QCOMPARE(found->geometry(), geometry);
    if (maxLength > 0) {
        QCOMPARE(qobject_cast<const QLineEdit*>(found)->maxLength(), maxLength);
    }
}

// A table of controls with the size and weight of their Song face; the check of one row.
inline void songFaceColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
}
inline void verifySongFace(const QWidget* window) {
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->font().family(), QStringLiteral("宋体"));
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
}

// The controls the focus moves to on that many presses of Tab, from the one that has it.
inline QStringList walkByTab(qsizetype presses) {
    QStringList walked;
    for (qsizetype i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    return walked;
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

// Lets the checks that the windows queue on a focus change run, and the
// focus settle after them; windows that asked to go (deleteLater) go, as on
// the return to the event loop.
inline void settle() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The engineer clicks a button with the mouse (nothing happens if it is disabled).
inline void press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// The engineer presses Tab in the control that has the focus.
inline QWidget* tabOn() {
    QWidget* from = QApplication::focusWidget();
    if (from) {
        QTest::keyClick(from, Qt::Key_Tab);
    }
    settle();
    return QApplication::focusWidget();
}

// The name of a control of the window that `control` covers in part or whole,
// or an empty text. A frame counts by the controls it holds, not its border;
// what a frame clips away does not count.
inline QString overlappedControl(const QWidget* control) {
    const QWidget* window = control->window();
    const auto shownArea = [window](const QWidget* widget) {
        QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (const QWidget* up = widget->parentWidget(); up && up != window;
             up = up->parentWidget()) {
            area &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        }
        return area;
    };
    const auto named = [window](const QWidget* widget) {
        return widget->isVisibleTo(window) && !widget->objectName().isEmpty() &&
               !widget->objectName().startsWith(QLatin1String("qt_"));
    };
    const QRect area = shownArea(control);
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        if (other == control || !named(other) || other->isAncestorOf(control)) {
            continue;
        }
        const QList<QWidget*> held = other->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(held.begin(), held.end(), named)) {
            continue; // a frame: its controls are looked at one by one
        }
        if (area.intersects(shownArea(other))) {
            return other->objectName();
        }
    }
    return {};
}
