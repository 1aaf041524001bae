#pragma once

#include "StepSession.h"
#include "WindowProbe.h"
#include "steps/FormZK.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// What the tests of step 2 share: the window made for each test with step 1's list handed to
// it, its entries and buttons found by name, and an entry retyped as the engineer would.

inline const QString kInvalid = QStringLiteral("无效的参数！");
inline const QString kStepOneList = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=5.5kW\r\n");

class FormZKFixture : protected StepSession {
protected:
    std::unique_ptr<FormZK> window;

    QLineEdit* entry(const char* name) {
        return namedChild<QLineEdit>(window.get(), QString::fromUtf8(name));
    }
    QPushButton* button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromUtf8(name));
    }

    void showActive() {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Retypes an entry from the start, as the engineer would after selecting it.
    void retype(const char* name, const QString& text) {
        entry(name)->setFocus();
        entry(name)->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(entry(name), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(entry(name), text);
        }
    }

    // Step 2 made for a design of 5.5 kW, 1440 rpm and i 20, step 1's list handed to it.
    void openWindow() {
        record = DesignRecord{};
        record.P1 = 5.5f;
        record.n1 = 1440;
        record.ratio = 20;
        navigator.moves.clear();
        navigator.choices.loadCharacter = QStringLiteral("载荷均匀");
        window = std::make_unique<FormZK>(session);
        navigator.lists[1] = kStepOneList;
        window->setListText(kStepOneList);
    }

    // After each test: the window goes, and every box scripted for it was shown.
    void closeWindow() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }
};
