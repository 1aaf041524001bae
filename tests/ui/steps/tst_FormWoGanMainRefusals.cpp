// Step 1's operating data refused: the hours checked once on leaving them, with keys into an
// inactive window, a click or a turn of the wheel; a missing or emptied datum refused into its
// entry by "显示参数"; a lone zero refused and selected.

#include "FormWoGanMainFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

// Tests how step 1 refuses bad operating data. The daily hours are checked when the focus leaves
// their entry, whether by Tab, a click or the mouse wheel. A refusal shows one exclamation
// message, puts the focus back with the text selected and drops the action that took the focus
// away. cmdCan refuses a missing datum into its entry and computes nothing, and a lone 0 typed
// into an entry is refused at once. Each expected message is declared to interaction before the
// action and checked afterwards with verifyDone or the count of calls.
class TestFormWoGanMainRefusals : public QObject, private FormWoGanMainFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Keys reach a window that was never made active (no window manager):
    // leaving the hours entry still checks them.
    void keysIntoAnInactiveWindowStillCheckTheHours() {
        showActive();
        // With the active window cleared, the hours entry can hold the focus while no window is
        // active, as when no window manager activates it.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!window->isActiveWindow());
        control("Texth")->setFocus();
        QWindow* handle = window->windowHandle();
        // Keys go to the QWindow handle, the way the platform delivers them, rather than straight
        // to the widget.
        for (const char key : {'2', '4', '.', '5'}) {
            QTest::keyClick(handle, key);
        }
        QCOMPARE(control("Texth")->text(), QStringLiteral("24.5"));
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        QTest::keyClick(handle, Qt::Key_Tab);
        // The message may come only after the Tab has been handled, so the check is retried until
        // it has come.
        QTRY_VERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(QApplication::focusWidget(), control("Texth"));
        // 24.5 is more than the 24 hours a day allows, so it is refused and selected for retyping.
        QCOMPARE(control("Texth")->selectedText(), QStringLiteral("24.5"));
    }

    // Every operating datum but one typed; that one as the row gives it.
    void missingOperatingDatumIsRefusedIntoItsEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("P1 empty") << "TextP1"
                                  << ""
                                  << "请输入输入功率P1。";
        // A lone point and a run of zeros count as no power at all, the same as an empty entry.
        QTest::newRow("P1 a point") << "TextP1"
                                    << "."
                                    << "请输入输入功率P1。";
        QTest::newRow("P1 zeros") << "TextP1"
                                  << "000000"
                                  << "请输入输入功率P1。";
        // An empty or zero ratio gets its own message, because n2 cannot be computed from it.
        QTest::newRow("ratio empty") << "Texti"
                                     << ""
                                     << "传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。";
        QTest::newRow("ratio 0.0") << "Texti"
                                   << "0.0"
                                   << "传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。";
        QTest::newRow("n1 empty") << "Textn1"
                                  << ""
                                  << "请输入蜗杆转速n1。";
        QTest::newRow("life empty") << "TextYear"
                                    << ""
                                    << "请输入预计使用寿命。";
        QTest::newRow("life 00") << "TextYear"
                                 << "00"
                                 << "请输入预计使用寿命。";
        QTest::newRow("hours empty") << "Texth"
                                     << ""
                                     << "请输入每天工作时间。";
    }
    void missingOperatingDatumIsRefusedIntoItsEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, message);
        showActive();
        const QList<QPair<QString, QString>> data{{"TextP1", "5.5"},
                                                  {"Texti", "25"},
                                                  {"Textn1", "1440"},
                                                  {"TextYear", "10"},
                                                  {"Texth", "8"}};
        // Only the entry the row names gets the row's text; every other entry gets a usable value.
        for (const auto& [name, value] : data) {
            namedChild<QLineEdit>(window.get(), name)->setText(name == entry ? text : value);
        }
        choose(list("Combo1"), 1);
        choose(list("Combo2"), 1);
        // The focus starts on cmdEnd, so finding it on the row's entry afterwards shows that the
        // refusal moved it there.
        button("cmdEnd")->setFocus();
        interaction.expectMessage(MessageStyle::Exclamation, message);
        button("cmdCan")->click();
        QVERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(QApplication::focusWidget(), namedChild<QLineEdit>(window.get(), entry));
        // The refused click computes nothing: n2 stays 0, Textn2 stays empty on the button face
        // and no list appears.
        QCOMPARE(record.n2, 0.0f);
        QVERIFY(control("Textn2")->text().isEmpty());
        QCOMPARE(background(control("Textn2")), buttonFace(window.get()));
        QVERIFY(!button("cmdNext")->isEnabled());
        QVERIFY(window->listText().isEmpty());
    }

    void nextRefusesADatumEmptiedAfterShowParameters() {
        showActive();
        typeOperatingData();
        choose(list("Combo1"), 1);
        choose(list("Combo2"), 1);
        button("cmdCan")->click();
        QVERIFY(button("cmdNext")->isEnabled());
        // Emptied, the datum withdraws the list: "下一步" cannot carry it on.
        control("TextYear")->clear();
        // Clearing a datum withdraws the list, so cmdNext closes at once, before anything is
        // clicked.
        QVERIFY(!button("cmdNext")->isEnabled());
        button("cmdEnd")->setFocus();
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("请输入预计使用寿命。"));
        // cmdCan now refuses the missing life, and no move is recorded until the value is typed
        // again.
        button("cmdCan")->click();
        QVERIFY(interaction.verifyDone().isEmpty());
        QVERIFY(navigator.moves.isEmpty());
        QCOMPARE(QApplication::focusWidget(), control("TextYear"));
        QTest::keyClicks(control("TextYear"), "10");
        // With the life restored, cmdCan writes the list again and cmdNext records exactly one
        // move.
        button("cmdCan")->click();
        button("cmdNext")->click();
        QCOMPARE(navigator.moves, QList<QString>{"next 1"});
    }

    void aLoneZeroIsRefusedAndSelected() {
        showActive();
        QLineEdit* power = control("TextP1");
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        // A lone 0 is refused as soon as it is typed and left selected; P1 in the record stays at
        // 0.
        QTest::keyClick(power, '0');
        QVERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(power->selectedText(), QStringLiteral("0"));
        QCOMPARE(record.P1, 0.0f);
        // The point replaces the selected zero, the 5 follows it.
        QTest::keyClicks(power, ".5");
        QCOMPARE(power->text(), QStringLiteral(".5"));
        // ".5" is a usable power even without a leading digit.
        QCOMPARE(record.P1, 0.5f);

        // Deleting the 1 of 10 leaves "0": refused, the ratio stays 10.
        QLineEdit* ratio = control("Texti");
        QTest::keyClicks(ratio, "10");
        // Each accepted keystroke updates the record, so the ratio is 10 before the edit.
        QCOMPARE(record.ratio, 10.0f);
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        // Home and then Delete remove the 1 and leave a lone 0.
        QTest::keyClick(ratio, Qt::Key_Home);
        QTest::keyClick(ratio, Qt::Key_Delete);
        QCOMPARE(ratio->text(), QStringLiteral("0"));
        QCOMPARE(ratio->selectedText(), QStringLiteral("0"));
        // The refused 0 is not stored: the ratio keeps its last accepted value, 10.
        QCOMPARE(record.ratio, 10.0f);
        // "00" and an emptied entry store 0 without a message.
        QTest::keyClick(ratio, Qt::Key_End);
        // End clears the selection, so this 0 is appended instead of replacing the selected one.
        QTest::keyClick(ratio, '0');
        QCOMPARE(ratio->text(), QStringLiteral("00"));
        // Only the text "0" on its own is refused at once; "00" is stored as 0 and is left for
        // cmdCan to refuse.
        QCOMPARE(record.ratio, 0.0f);
    }

    void leavingDailyHoursChecksThemOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // Hours must be above 0 and at most 24: 0.5 and 24 pass, while empty, 0 and 24.5 are
        // refused.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("above 24") << "24.5" << true;
        QTest::newRow("24") << "24" << false;
        QTest::newRow("half an hour") << "0.5" << false;
    }
    void leavingDailyHoursChecksThemOnce() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        showActive();
        QLineEdit* hours = control("Texth");
        hours->setFocus();
        QTest::keyClicks(hours, typed);
        if (refused) {
            interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        }
        QTest::keyClick(hours, Qt::Key_Tab);
        // The wait gives a late message time to arrive, so a count of 0 means no message came.
        QTest::qWait(50);
        // A refusal raises exactly one message, however the focus then moves.
        QCOMPARE(interaction.calls.size(), refused ? 1 : 0);
        if (refused) {
            QTRY_COMPARE(QApplication::focusWidget(), hours);
            QCOMPARE(hours->selectedText(), typed);
        } else {
            // Accepted hours let Tab go on to Combo3, the next control after Texth in the tab
            // order.
            QCOMPARE(QApplication::focusWidget(), list("Combo3"));
        }
        // The record takes the typed value even when it is refused, with 0 for the empty text, as
        // toFloat gives.
        QCOMPARE(record.hoursPerDay, typed.toFloat());
    }

    // A click that takes the focus from refused hours does nothing else: the
    // parameters are not shown with them.
    void aClickLeavingRefusedHoursIsNotDone() {
        showActive();
        typeOperatingData();
        choose(list("Combo1"), 1);
        choose(list("Combo2"), 1);
        QLineEdit* hours = control("Texth");
        hours->setFocus();
        // Appended to the 8 already typed, the 0 makes 80 hours.
        QTest::keyClick(hours, '0'); // 80 hours a day
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        // The click takes the focus from the hours, so the refusal comes first and the click's own
        // action is dropped.
        QTest::mouseClick(button("cmdCan"), Qt::LeftButton);
        QTRY_COMPARE(interaction.calls.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), hours);
        QCOMPARE(hours->selectedText(), QStringLiteral("80"));
        QVERIFY(window->listText().isEmpty());
        QVERIFY(control("Textn2")->text().isEmpty());
        QVERIFY(!button("cmdNext")->isEnabled());

        // Corrected, the same click works at once.
        QTest::keyClicks(hours, "8");
        // The 8 replaces the selected 80, and the hours now pass when the click takes the focus.
        QTest::mouseClick(button("cmdCan"), Qt::LeftButton);
        QVERIFY(button("cmdNext")->isEnabled());
        QVERIFY(window->listText().contains(QStringLiteral("·每天工作时间：8小时\r\n")));
    }

    // The mouse wheel over a list takes the focus to it before it turns the
    // list: away from refused hours it turns nothing.
    void aWheelLeavingRefusedHoursTurnsNoList() {
        showActive();
        QLineEdit* hours = control("Texth");
        hours->setFocus();
        QTest::keyClicks(hours, "30");
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        QComboBox* load = list("Combo4");
        // Giving the list the mouse focus first is what runs the check on the hours before the
        // wheel event arrives.
        load->setFocus(Qt::MouseFocusReason); // as the wheel gives it
        const QPointF inside = load->rect().center();
        // A delta of -120 is one notch of the wheel toward the user, which would move the list to
        // its next item.
        QWheelEvent turn(inside, load->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(load, &turn);
        // The turn is dropped, so the load list stays at index 0 and the focus goes back to the
        // refused 30.
        QCOMPARE(load->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), hours);
        QCOMPARE(hours->selectedText(), QStringLiteral("30"));
    }
};

QTEST_MAIN(TestFormWoGanMainRefusals)
#include "tst_FormWoGanMainRefusals.moc"
