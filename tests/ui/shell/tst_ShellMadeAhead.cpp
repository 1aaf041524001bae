// What the shell makes in idle time for later: windows and dialogs kept out of sight, the list
// handed ahead to the next window as it changes, and the captions whose glyphs are drawn ahead.

#include "ShellFixture.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

class TestShellMadeAhead : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void init() { startShell(); }
    void cleanup() { closeShell(); }

    // What is made in idle time for later stays out of sight: hidden, without
    // the keyboard focus, and no control of any window made native by it.
    // The dialog opened is the one made ahead.
    void windowsMadeAheadStayOutOfSight() {
        walkToStepFour();
        shell->nextStep(4);
        QVERIFY(step(5) && step(5)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!shell->preparingAhead(), 20000);

        QDialog* madeAhead = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY2(!top->isVisible() || top == step(5), qPrintable(top->objectName()));
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && top->parent() == step(5)) {
                madeAhead = dialog;
            }
        }
        QVERIFY(madeAhead);
        QVERIFY(!shell->dialog(5));
        for (QWidget* each : QApplication::allWidgets()) {
            if (!each->isWindow()) {
                QVERIFY2(!each->testAttribute(Qt::WA_NativeWindow),
                         qPrintable(each->window()->objectName() + '.' + each->objectName()));
            }
            if (auto* entry = qobject_cast<QLineEdit*>(each); entry && entry->window() != step(5)) {
                QVERIFY(!entry->hasFocus());
            }
        }
        // Step 3's candidate table is laid out and has its window, unshown.
        auto* candidates = step(3)->findChild<QDialog*>(QStringLiteral("CandidateDialog"));
        QVERIFY(candidates && !candidates->isVisible());
        QVERIFY(candidates->testAttribute(Qt::WA_WState_Created));
        shell->openDialog(5);
        QCOMPARE(shell->dialog(5), madeAhead);
        QVERIFY(madeAhead->isVisible());
    }

    // The next window, made ahead, is given the list "下一步" will hand it
    // while the engineer types; the hand-over shows the list as it is then,
    // whether or not the window had it already.
    void listHandedAheadFollowsTheLastChange_data() {
        QTest::addColumn<bool>("idleAfterChange");
        QTest::newRow("changed list handed ahead too") << true;
        QTest::newRow("changed just before 下一步") << false;
    }
    void listHandedAheadFollowsTheLastChange() {
        QFETCH(bool, idleAfterChange);
        concludeStepOne();
        QTRY_VERIFY_WITH_TIMEOUT(!shell->preparingAhead(), 20000);
        QPlainTextEdit* aheadList = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("FormZK")) {
                aheadList = top->findChild<QPlainTextEdit*>(QStringLiteral("Textbiao2"));
            }
        }
        QVERIFY(aheadList && !aheadList->window()->isVisible());
        QVERIFY(!step(2));
        const QString firstList = control<QPlainTextEdit>(1, "Textbiao1")->toPlainText();
        QVERIFY(firstList.contains(QStringLiteral("8")));
        QCOMPARE(aheadList->toPlainText(), firstList);

        // Another service life, shown again.
        control(1, "Texth")->selectAll();
        QTest::keyClicks(control(1, "Texth"), "16");
        QTest::keyClick(control(1, "Texth"), Qt::Key_Tab);
        step(1)->showButton()->click();
        const QString changedList = control<QPlainTextEdit>(1, "Textbiao1")->toPlainText();
        QVERIFY(changedList != firstList);
        if (idleAfterChange) {
            QTRY_COMPARE(aheadList->toPlainText(), changedList);
        } else {
            QCOMPARE(aheadList->toPlainText(), firstList);
        }
        step(1)->nextButton()->click();
        QCOMPARE(step(2)->findChild<QPlainTextEdit*>(QStringLiteral("Textbiao2")), aheadList);
        QCOMPARE(aheadList->toPlainText(), changedList);
        QCOMPARE(step(2)->listText(), step(1)->listText());
    }

    // The captions whose glyphs are made ahead are those the hand-overs fill,
    // with texts of the same words.
    void captionsMadeAheadAreThoseTheHandOversFill() {
        walkToStepFour();
        shell->nextStep(4);
        QVERIFY(step(5) && step(5)->isVisible());
        const auto words = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("[0-9.\\- ]")));
        };
        for (int k = 3; k <= 5; ++k) {
            const QList<StepWindow::CaptionText> ahead = step(k)->captionsAhead();
            QVERIFY(!ahead.isEmpty());
            QHash<const QLabel*, QStringList> samples;
            for (const auto& [caption, text] : ahead) {
                QCOMPARE(caption->window(), step(k));
                samples[caption] << words(text);
            }
            for (auto each = samples.cbegin(); each != samples.cend(); ++each) {
                QVERIFY2(each.value().contains(words(each.key()->text())),
                         qPrintable(each.key()->objectName() + ": " + each.key()->text()));
            }
        }
    }
};

QTEST_MAIN(TestShellMadeAhead)
#include "tst_ShellMadeAhead.moc"
