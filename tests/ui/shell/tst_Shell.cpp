// The shell handing the design from step to step: step 1 first, each hand-over with its list,
// the refusals that keep a step, the ways back, the dialogs of steps 4 and 5 and the end in order.

#include "ShellFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Registered so WayBack can be a QTest data column in waysBack and in the dialog test.
Q_DECLARE_METATYPE(WayBack)

namespace {
// Records the order in which windows are closed.
class CloseRecorder : public QObject {
public:
    // Object names in the order the Close events arrived.
    QStringList closed;
    // Watches without filtering: returning false lets each Close event go on to its window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && event->isAccepted()) {
            closed << watched->objectName();
        }
        return false;
    }
};
} // namespace

// Private inheritance gives the slots the fixture's shell, interaction, quits, step(), control()
// and the walk helpers.
class TestShell : public QObject, private ShellFixture {
    Q_OBJECT

private slots:
    void init() { startShell(); }
    void cleanup() { closeShell(); }

    // At start only step 1, FormWoGanMain, exists; step(k) is null for 2 to 5, and the wheel
    // material choice is the first.
    void startsWithStepOneOnly() {
        QVERIFY(step(1)->isVisible());
        QCOMPARE(step(1)->objectName(), QStringLiteral("FormWoGanMain"));
        for (int k = 2; k <= 5; ++k) {
            QVERIFY(!step(k));
        }
        QCOMPARE(shell->stepOneChoices().wheelMaterialIndex, 0);
        // A tolerance of 4 pixels allows for the window frame, which geometry() leaves out.
        const QRect screen = step(1)->screen()->availableGeometry();
        // Centred up to the window frame.
        QVERIFY(qAbs(step(1)->geometry().center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(step(1)->geometry().center().y() - screen.center().y()) <= 4);
    }

    void stepOneHandsItsListToStepTwo() {
        concludeStepOne();
        // Moved before the hand-over to show that step 2 opens where step 1 was.
        step(1)->move(40, 30);
        step(1)->nextButton()->click();
        QVERIFY(step(2));
        QCOMPARE(step(2)->objectName(), QStringLiteral("FormZK"));
        QVERIFY(step(2)->isVisible());
        QVERIFY(!step(1)->isVisible());
        // Next of a newly shown step starts disabled until that step is done.
        QVERIFY(!step(2)->nextButton()->isEnabled());
        QCOMPARE(step(2)->pos(), QPoint(40, 30));
        QCOMPARE(step(2)->listText(), step(1)->listText());
        QCOMPARE(control<QPlainTextEdit>(2, "Textbiao2")->toPlainText(),
                 control<QPlainTextEdit>(1, "Textbiao1")->toPlainText());
        // Step 2 reads the load character from step 1 for its advice.
        QTest::keyClick(control(2, "Textz1"), '1');
        control<QPushButton>(2, "cmdT2")->click();
        QCOMPARE(control<QLabel>(2, "Label8")->text(), QStringLiteral("载荷稳定时，应取Kβ=1。"));
    }

    void stepTwoStaysWithoutStressCycles() {
        concludeStepOne();
        step(1)->nextButton()->click();
        // A lifeYears of 0 gives a cycle count N of 0, so nextStep(2) must warn and keep step 2;
        // step 3 is never made.
        shell->record().lifeYears = 0;
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral("应力循环次数N为0，无法计算蜗轮许用接触应力[σH]的范围！\r\n"
                           "请检查蜗轮转速n2、预计使用寿命和每天工作时间。"));
        shell->nextStep(2);
        QVERIFY(step(2)->isVisible());
        QVERIFY(!step(3));
    }

    void stepTwoHandsOnWithTheStressRange() {
        concludeStepOne();
        step(1)->nextButton()->click();
        // Show is enabled by hand so step 2's values need not be typed; Show then Next move on.
        step(2)->showButton()->setEnabled(true);
        step(2)->showButton()->click();
        step(2)->nextButton()->click();
        QVERIFY(step(3) && step(3)->isVisible());
        QVERIFY(!step(2)->isVisible());
        QVERIFY(!step(3)->nextButton()->isEnabled());
        QCOMPARE(step(3)->listText(), step(2)->listText());
        // n2 72, 10 years, 8 hours a day, σb 220: N 86 400 000, [σH] 126 to 151.
        QCOMPARE(shell->record().cycles, 86400000.0f);
        QCOMPARE(shell->record().sigmaHLow, 126.0f);
        QCOMPARE(shell->record().sigmaHHigh, 151.0f);
        // The tin-bronze hint beside the [σH] entry of step 3.
        QCOMPARE(control<QLabel>(3, "Label2")->text(),
                 QStringLiteral("蜗轮许用接触应力[σH]应该在区间(126～151)MPa选取"));
    }

    void stepThreeAndFourStayOnARefusal() {
        walkToStepFour();
        // Back in step 3 with a zero q: the speeds are refused.
        step(4)->hide();
        step(3)->show();
        // A q of 0 leaves the lead angle γ uncomputable, so nextStep(3) warns and step 4 stays
        // hidden.
        shell->record().q = 0;
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("蜗杆直径系数q为0，无法计算导程角γ！"));
        shell->nextStep(3);
        QVERIFY(step(3)->isVisible());
        QVERIFY(!step(4)->isVisible());
    }

    void stepFourHandsOnToStepFiveWithEndDisabled() {
        walkToStepFour();
        QVERIFY(!step(4)->nextButton()->isEnabled());
        QCOMPARE(shell->record().gamma, 11.31f);
        shell->nextStep(4);
        QVERIFY(step(5) && step(5)->isVisible());
        QVERIFY(!step(4)->isVisible());
        // End on step 5 starts disabled, as Next does on the other steps.
        QVERIFY(!step(5)->endButton()->isEnabled());
        QCOMPARE(shell->record().d2, 200.0f);
        QCOMPARE(step(5)->listText(), step(4)->listText());
    }

    // Each row gives the way back, the step it leaves and the step it reaches, whether the
    // target's Show is disabled afterwards, and the entry that must take focus, or empty for none.
    void waysBack_data() {
        QTest::addColumn<WayBack>("way");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("showDisabled");
        QTest::addColumn<QString>("focus");
        QTest::newRow("material") << WayBack::MaterialRefused << 4 << 1 << true << QString();
        QTest::newRow("Kv") << WayBack::DynamicFactorRefused << 4 << 2 << true << "TextKv";
        QTest::newRow("efficiency") << WayBack::EfficiencyRejected << 4 << 2 << false << "Textη1d";
        // Bending starts from step 5, reached by one more nextStep(4).
        QTest::newRow("bending") << WayBack::BendingFailed << 5 << 1 << false << QString();
    }
    void waysBack() {
        QFETCH(WayBack, way);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, showDisabled);
        QFETCH(QString, focus);
        walkToStepFour();
        if (from == 5) {
            shell->nextStep(4);
        }
        // Show and Next of the target are enabled first so the test can see what goBack disables.
        step(to)->showButton()->setEnabled(true);
        step(to)->nextButton()->setEnabled(true);
        // The position the engineer moved to must carry over to the target window.
        step(from)->move(60, 50);

        shell->goBack(way);
        QVERIFY(!step(from)->isVisible());
        QVERIFY(step(to)->isVisible());
        QCOMPARE(step(to)->pos(), QPoint(60, 50));
        QVERIFY(!step(to)->nextButton()->isEnabled());
        QCOMPARE(step(to)->showButton()->isEnabled(), !showDisabled);
        if (!focus.isEmpty()) {
            QLineEdit* entry = step(to)->findChild<QLineEdit*>(focus);
            // QTRY because the focus may arrive only after further events.
            QTRY_COMPARE(QApplication::focusWidget(), entry);
            if (way == WayBack::EfficiencyRejected) {
                // The efficiency way back also selects the rejected value in the entry, here 0.89.
                QCOMPARE(entry->selectedText(), QStringLiteral("0.89"));
            }
        }
        // Nothing is reset: the later windows keep their lists.
        QVERIFY(!step(4)->listText().isEmpty());
    }

    void hiddenWindowsKeepTheirEntriesAndTakeTheListAnew() {
        walkToStepFour();
        // Text typed into step 3 before going back must still be there when step 3 is shown again.
        QTest::keyClicks(control(3, "TextσH"), "140");
        step(2)->showButton()->setEnabled(true);
        step(2)->nextButton()->setEnabled(true);
        shell->goBack(WayBack::DynamicFactorRefused);
        QVERIFY(step(2)->isVisible());

        // Step 2 shows its parameters again, with T2 and a changed K: the list
        // carries both, computed from accepted entries.
        QTest::keyClicks(control(2, "Textz1"), "2");
        control<QPushButton>(2, "cmdT2")->click();
        QTest::keyClicks(control(2, "TextKA"), "1");
        QTest::keyClicks(control(2, "TextKβ"), "1");
        QTest::keyClicks(control(2, "TextKv"), "1");
        control<QPushButton>(2, "cmdK")->click();
        step(2)->showButton()->click();
        step(2)->nextButton()->click();
        QVERIFY(step(3)->isVisible());
        QCOMPARE(control(3, "TextσH")->text(), QStringLiteral("140"));
        QCOMPARE(step(3)->listText(), step(2)->listText());
        // The list handed on ends with the K line that cmdK added, so it is taken from step 2's
        // current entries.
        QVERIFY(step(3)->listText().endsWith(QStringLiteral("·载荷系数K=1\r\n")));
        QVERIFY(!step(3)->nextButton()->isEnabled());
    }

    void stepOneHandsOnAgainAfterTheMaterialWasRefused() {
        walkToStepFour();
        // MaterialRefused returns to step 1 with Show disabled; a new Combo1 choice enables it
        // again.
        shell->goBack(WayBack::MaterialRefused);
        QVERIFY(!step(1)->showButton()->isEnabled());
        choose(control<QComboBox>(1, "Combo1"), 2);
        QVERIFY(step(1)->showButton()->isEnabled());
        step(1)->showButton()->click();
        // Step 2's Next is enabled by hand to show that the hand-over disables it again.
        step(2)->nextButton()->setEnabled(true);
        step(1)->nextButton()->click();
        QVERIFY(step(2)->isVisible());
        QVERIFY(!step(2)->nextButton()->isEnabled());
        QCOMPARE(step(2)->listText(), step(1)->listText());
        // The list carries the newly chosen wheel material.
        QVERIFY(step(2)->listText().contains(QStringLiteral("·蜗轮材料：CuSn10P1金属型\r\n")));
    }

    void dialogsOpenRaiseAndCloseAfresh() {
        walkToStepFour();
        // Step 4's dialog is FormCha, modeless, shown beside step 4.
        shell->openDialog(4);
        QPointer<QDialog> first = shell->dialog(4);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->objectName(), QStringLiteral("FormCha"));
        QVERIFY(!first->isModal());
        QVERIFY(step(4)->isVisible());
        shell->openDialog(4); // only brought to the front
        QCOMPARE(shell->dialog(4), first.data());

        // Textρ1 is enabled so closing the dialog can give it the focus.
        control(4, "Textρ1")->setEnabled(true); // as after the material check
        shell->closeDialog(4);
        QVERIFY(!shell->dialog(4));
        // The shell's pointer is cleared at once while the dialog itself is deleted later, hence
        // QTRY on the QPointer.
        QTRY_VERIFY(first.isNull());
        QVERIFY(step(4)->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), control(4, "Textρ1"));
        shell->openDialog(4);
        QVERIFY(shell->dialog(4));
        QVERIFY(shell->dialog(4)->isVisible());
        // A reopened dialog is either a new object or the old one is already gone, because a new
        // dialog may get the old address.
        QVERIFY(shell->dialog(4) != first.data() || first.isNull());

        shell->nextStep(4);
        // Step 5's dialog is FormCha2; closing it gives TextYF the focus.
        shell->openDialog(5);
        QCOMPARE(shell->dialog(5)->objectName(), QStringLiteral("FormCha2"));
        shell->closeDialog(5);
        QVERIFY(!shell->dialog(5));
        QLineEdit* formFactor = control(5, "TextYF");
        QVERIFY(formFactor);
        QTRY_COMPARE(QApplication::focusWidget(), formFactor);
    }

    // A dialog stays open when a check sends the engineer back; closing it
    // then leaves the engineer where the check sent them: one step window.
    void dialogClosedAfterAWayBackShowsNoSecondStepWindow_data() {
        QTest::addColumn<WayBack>("way");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("efficiency") << WayBack::EfficiencyRejected << 4 << 2;
        QTest::newRow("bending") << WayBack::BendingFailed << 5 << 1;
    }
    void dialogClosedAfterAWayBackShowsNoSecondStepWindow() {
        QFETCH(WayBack, way);
        QFETCH(int, from);
        QFETCH(int, to);
        walkToStepFour();
        if (from == 5) {
            shell->nextStep(4);
        }
        shell->openDialog(from);
        QPointer<QDialog> open = shell->dialog(from);
        shell->goBack(way);
        QVERIFY(open && open->isVisible()); // modeless: it outlives the move

        shell->closeDialog(from);
        QVERIFY(!shell->dialog(from));
        QTRY_VERIFY(open.isNull());
        QVERIFY(step(to)->isVisible());
        // Exactly one step window is visible: the one the way back reached.
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(step(k) && step(k)->isVisible(), k == to);
        }
    }

    // The same when the engineer goes on to step 5 with the ρ′ dialog open.
    void dialogClosedAfterGoingOnShowsNoSecondStepWindow() {
        walkToStepFour();
        shell->openDialog(4);
        QPointer<QDialog> open = shell->dialog(4);
        shell->nextStep(4);
        QVERIFY(open && open->isVisible());

        shell->closeDialog(4);
        QVERIFY(!shell->dialog(4));
        QTRY_VERIFY(open.isNull());
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(step(k) && step(k)->isVisible(), k == 5);
        }
    }

    void closingAStepWindowIsIgnored() {
        // close() returns false because the shell ignores a close request on a step window.
        QVERIFY(!step(1)->close());
        QVERIFY(step(1)->isVisible());
    }

    // Runs last: once the application is ending, windows may close.
    void endUnloadsEveryWindowInOrderThePressingOneLast() {
        // All five steps and both dialogs exist when the end is pressed from step 3.
        walkToStepFour();
        shell->nextStep(4);
        shell->openDialog(4);
        shell->openDialog(5);
        CloseRecorder recorder;
        for (int k = 1; k <= 5; ++k) {
            step(k)->installEventFilter(&recorder);
        }
        shell->dialog(4)->installEventFilter(&recorder);
        shell->dialog(5)->installEventFilter(&recorder);
        // Turns null once step 3 is deleted.
        QPointer<StepWindow> pressing = step(3);

        // Typed and never kept: asked first, answered to end without saving.
        interaction.expectMessage(MessageStyle::SaveFirst,
                                  QStringLiteral("当前设计尚未保存，是否保存后再退出？"),
                                  Interaction::Answer::No);
        shell->endApplication(step(3));
        // The other steps close in step order, then FormCha and FormCha2, and Formm3q, the
        // pressing step 3, last.
        QCOMPARE(recorder.closed, QStringList({"FormWoGanMain", "FormZK", "Formv", "FormσF",
                                               "FormCha", "FormCha2", "Formm3q"}));
        // quits is 1 and every step pointer is null once the end returns.
        QCOMPARE(quits, 1);
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(!step(k));
        }
        // The pressing window is deleted after the call returns, hence QTRY.
        QTRY_VERIFY(pressing.isNull());
    }
};

QTEST_MAIN(TestShell)
#include "tst_Shell.moc"
