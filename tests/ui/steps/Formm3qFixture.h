#pragma once

#include "FreshSession.h"
#include "WindowProbe.h"
#include "steps/Formm3q.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

// What the tests of step 3 share: the window as step 2 leaves it for a tin bronze, its
// controls found by name, and the way from [σH] with Tab into ZE.

inline const QString kListOfStep2 = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·蜗杆头数Z1=2\r\n");

class Formm3qFixture : protected FreshSession {
protected:
    template <typename T> T* child(const char* name) {
        return namedChild<T>(window.get(), QString::fromUtf8(name));
    }
    QLineEdit* entry(const char* name) { return child<QLineEdit>(name); }
    QPushButton* lookUp(const char* name) { return child<QPushButton>(name); }
    bool isWhite(QLineEdit* box) { return closedShowsWhite(box, window.get()); }
    void settle() { QTest::qWait(30); }
    // What the shell does when step 2 is left.
    void arrive(const std::optional<QString>& hint) {
        window->nextButton()->setEnabled(false);
        window->setListText(kListOfStep2);
        window->showHint(hint);
    }
    // From [σH] with Tab over its "查表" into ZE.
    void focusZEByTab() {
        entry("TextσH")->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(entry("TextσH"), Qt::Key_Tab);
        settle();
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>("cmdChaBiaoσH"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }

    // Step 3 shown and active as step 2 leaves it, nothing typed yet.
    void openWindow() {
        record = {};
        record.z2 = 40;
        record.T2 = 617063.7f;
        record.K = 1.05f;
        record.coefZ1 = 9.26f;
        record.sigmaHLow = 126;
        record.sigmaHHigh = 151;
        newSession();
        navigator.choices.wheelMaterialIndex = 1; // a tin bronze
        navigator.lists[2] = kListOfStep2;
        window = std::make_unique<Formm3q>(*session);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        arrive(std::nullopt);
    }

    // After each test: the window goes, and every box scripted for it was shown.
    void closeWindow() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }

    std::unique_ptr<Formm3q> window;
};
