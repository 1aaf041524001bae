#pragma once

#include "FreshSession.h"
#include "WindowProbe.h"
#include "steps/Formv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// What the tests of step 4 share: the window as step 3 leaves it for a tin bronze on a hardened
// worm, its controls found by name, and the checks of Kv and the material both passed.

inline const QString kListOfStep3 = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·蜗杆模数m=8mm\r\n");
inline const QString kMaterial = QStringLiteral("CuSn10P1砂型");
inline const QString kMaterialUsable =
    QStringLiteral("由于Vs < 12m/s，蜗轮材料选择CuSn10P1砂型可用。");

class FormvFixture : protected FreshSession {
protected:
    template <typename T> T* child(const char* name) {
        return namedChild<T>(window.get(), QString::fromUtf8(name));
    }
    QLineEdit* entry(const char* name) { return child<QLineEdit>(name); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    bool isWhite(QLineEdit* box) { return closedShowsWhite(box, window.get()); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // What the shell does when step 3 is left.
    void arrive() {
        window->nextButton()->setEnabled(false);
        window->showSpeeds(
            {"蜗轮圆周速度V2=1.21m/s", "蜗杆分度圆柱导程角γ=11.31°", "蜗杆的滑动速度Vs=6.17m/s"});
        window->setListText(kListOfStep3);
    }
    // Both verifications passed.
    void verify() {
        interaction.expectMessage(MessageStyle::Information,
                                  QStringLiteral("由于V2 ≤ 3m/s，选取Kv=1.05可用。"));
        click(button("cmdJKv"));
        interaction.expectMessage(MessageStyle::Information, kMaterialUsable);
        click(button("cmdJCai"));
    }

    // Step 4 shown as step 3 leaves it, nothing typed yet.
    void openWindow() {
        record = {};
        record.v2 = 1.21f;
        record.gamma = 11.31f;
        record.vs = 6.17f;
        record.Kv = 1.05f;
        record.vsAllow = 12;
        record.eta1d = 0.89f;
        record.eta2d = 0.99f;
        record.eta3d = 0.96f;
        newSession();
        navigator.choices.wheelMaterialIndex = 1;
        navigator.choices.wheelMaterialText = kMaterial;
        navigator.choices.wormMaterialIndex = 1; // at least 45HRC
        navigator.lists[3] = kListOfStep3;
        window = std::make_unique<Formv>(*session);
        window->show();
        arrive();
    }

    // After each test: the window goes, and every box scripted for it was shown.
    void closeWindow() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }

    std::unique_ptr<Formv> window;
};
