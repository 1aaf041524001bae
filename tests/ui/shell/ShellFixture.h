#pragma once

#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "shell/Shell.h"
#include "steps/StepWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// What the tests of the shell share: the shell started afresh for each test with step 1 active,
// its windows' controls by step and name, and the ways through the steps to step 4.

class ShellFixture {
protected:
    ScriptedInteraction interaction;
    std::unique_ptr<Shell> shell;
    int quits = 0;

    StepWindow* step(int k) { return shell->window(k); }
    template <class T = QLineEdit> T* control(int k, const char* name) {
        return step(k)->findChild<T*>(QString::fromUtf8(name));
    }

    // Step 1 with its parameters shown, ready for "下一步".
    void concludeStepOne() {
        QTest::keyClicks(control(1, "TextP1"), "5.5");
        QTest::keyClicks(control(1, "Texti"), "20");
        QTest::keyClicks(control(1, "Textn1"), "1440");
        QTest::keyClicks(control(1, "TextYear"), "10");
        QTest::keyClicks(control(1, "Texth"), "8");
        choose(control<QComboBox>(1, "Combo1"), 1);
        choose(control<QComboBox>(1, "Combo2"), 1);
        step(1)->showButton()->click();
    }
    // Steps 1 to 4 walked through with the record holding a small design.
    void walkToStepFour() {
        concludeStepOne();
        step(1)->nextButton()->click();
        step(2)->showButton()->setEnabled(true);
        step(2)->showButton()->click();
        step(2)->nextButton()->click();
        shell->record().m = 5;
        shell->record().q = 10;
        shell->record().d1 = 50;
        shell->record().z1 = 2;
        shell->record().z2 = 40;
        shell->nextStep(3);
        QVERIFY(step(4) && step(4)->isVisible());
    }

    // The shell started as the application starts it, its quits counted, step 1 active.
    void startShell() {
        quits = 0;
        shell = std::make_unique<Shell>(interaction);
        shell->setQuit([this] { ++quits; });
        shell->start();
        QVERIFY(QTest::qWaitForWindowActive(step(1)));
    }

    // After each test: the shell and its windows go, and every box scripted was shown.
    void closeShell() {
        shell.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }
};
