#pragma once

#include "StepSession.h"
#include "WindowProbe.h"
#include "steps/FormWoGanMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// What the tests of step 1 share: the window made afresh for each test on an empty record, its
// controls found by name, and the operating data typed.

class FormWoGanMainFixture : protected StepSession {
protected:
    std::unique_ptr<FormWoGanMain> window;

    template <class T = QLineEdit> T* control(const char* name) {
        return namedChild<T>(window.get(), QString::fromUtf8(name));
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QComboBox* list(const char* name) { return control<QComboBox>(name); }

    void showActive() {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void typeOperatingData() {
        QTest::keyClicks(control("TextP1"), "5.5");
        QTest::keyClicks(control("Texti"), "25");
        QTest::keyClicks(control("Textn1"), "1440");
        QTest::keyClicks(control("TextYear"), "10");
        QTest::keyClicks(control("Texth"), "8");
    }

    // Step 1 made on an empty record, nothing typed or chosen.
    void openWindow() {
        record = DesignRecord{};
        navigator.moves.clear();
        window = std::make_unique<FormWoGanMain>(session);
    }

    // After each test: the window goes, and every box scripted for it was shown.
    void closeWindow() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }
};
