#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "steps/FormWoGanMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

class TestFormWoGanMain : public QObject {
    Q_OBJECT

private:
    DesignRecord record;
    ScriptedInteraction interaction;
    RecordingNavigator navigator;
    LookedUpEntries lookedUp;
    Session session{record, interaction, navigator, lookedUp};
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

private slots:
    void init() {
        record = DesignRecord{};
        navigator.moves.clear();
        window = std::make_unique<FormWoGanMain>(session);
    }
    void cleanup() {
        window.reset();
        VERIFY_INTERACTION_DONE(interaction);
    }

    void controlsHaveTheirPlaceSizeAndLength_data() {
        placeSizeAndLengthColumns();
        QTest::newRow("TextP1") << "TextP1" << fromTwips(2445, 270, 1000, 315) << 6;
        QTest::newRow("Texti") << "Texti" << fromTwips(5805, 270, 1000, 315) << 5;
        QTest::newRow("Textn1") << "Textn1" << fromTwips(2445, 720, 1000, 315) << 6;
        QTest::newRow("TextYear") << "TextYear" << fromTwips(5805, 720, 1000, 315) << 5;
        QTest::newRow("Texth") << "Texth" << fromTwips(5805, 1185, 1000, 315) << 5;
        QTest::newRow("Textn2") << "Textn2" << fromTwips(2445, 1185, 1000, 315) << -1;
        QTest::newRow("Frame1") << "Frame1" << fromTwips(315, 180, 7280, 2100) << -1;
        QTest::newRow("Frame3") << "Frame3" << fromTwips(300, 2430, 7280, 750) << -1;
        QTest::newRow("Combo1") << "Combo1" << fromTwips(420, 270, 2250, 300) << -1;
        QTest::newRow("Combo2") << "Combo2" << fromTwips(3075, 270, 3800, 300) << -1;
        QTest::newRow("Combo3") << "Combo3" << fromTwips(2295, 1635, 1150, 300) << -1;
        QTest::newRow("Combo4") << "Combo4" << fromTwips(5655, 1635, 1150, 300) << -1;
        QTest::newRow("Picture1") << "Picture1" << fromTwips(300, 3330, 7260, 4635) << -1;
        QTest::newRow("Textbiao1") << "Textbiao1" << fromTwips(7935, 270, 3600, 6700) << -1;
        QTest::newRow("cmdEnd") << "cmdEnd" << fromTwips(7935, 7395, 1201, 500) << -1;
        QTest::newRow("cmdCan") << "cmdCan" << fromTwips(9135, 7395, 1201, 500) << -1;
        QTest::newRow("cmdNext") << "cmdNext" << fromTwips(10335, 7395, 1201, 500) << -1;
    }
    void controlsHaveTheirPlaceSizeAndLength() { verifyPlaceSizeAndLength(window.get()); }

    void controlsAreSetInSongFaces_data() {
        songFaceColumns();
        QTest::newRow("TextP1") << "TextP1" << qreal(10.5) << false;
        QTest::newRow("Label1") << "Label1" << qreal(10.5) << false;
        QTest::newRow("Frame1") << "Frame1" << qreal(9) << true;
        QTest::newRow("Combo1") << "Combo1" << qreal(9) << true;
        QTest::newRow("Combo4") << "Combo4" << qreal(9) << true;
        QTest::newRow("cmdCan") << "cmdCan" << qreal(10.5) << true;
        QTest::newRow("Textbiao1") << "Textbiao1" << qreal(10.5) << true;
    }
    void controlsAreSetInSongFaces() { verifySongFace(window.get()); }

    void loadsWithStepButtonsOffAndListsAtTheirHeadings() {
        QCOMPARE(window->size(), QSize(794, 548));
        QCOMPARE(window->windowTitle(), QStringLiteral("圆柱蜗杆传动设计计算"));
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(button("cmdEnd")->isEnabled());
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        QCOMPARE(list("Combo1")->currentText(), QStringLiteral("常用蜗轮材料"));
        QCOMPARE(list("Combo1")->count(), 11);
        QCOMPARE(list("Combo2")->currentText(), QStringLiteral("主要蜗杆材料及工艺要求"));
        QCOMPARE(list("Combo2")->count(), 4);
        QCOMPARE(list("Combo3")->currentText(), QStringLiteral("开式传动"));
        QCOMPARE(list("Combo4")->currentText(), QStringLiteral("载荷均匀"));
        QVERIFY(!control("Textn2")->isEnabled());
        QCOMPARE(background(control("Textn2")), buttonFace(window.get()));
        QVERIFY(control<QPlainTextEdit>("Textbiao1")->isReadOnly());
        // Drawn at the size of its box: shown as it is, with no scaled copy.
        QCOMPARE(control<QLabel>("Picture1")->pixmap().size(), QSize(480, 305));
        QCOMPARE(control<QLabel>("Picture1")->contentsRect().size(), QSize(480, 305));
        QCOMPARE(record, DesignRecord{}); // the headings write nothing

        showActive();
        QCOMPARE(QApplication::focusWidget(), control("TextP1"));
        QCOMPARE(tabOrder(window.get(), control("TextP1")),
                 QStringList({"TextP1", "Texti", "Textn1", "TextYear", "Texth", "Combo3", "Combo4",
                              "Combo1", "Combo2", "cmdEnd", "cmdSaveDesign", "cmdOpenDesign"}));
    }

    void bothMaterialsEnableShowAndAHeadingDisablesBoth() {
        typeOperatingData();
        choose(list("Combo1"), 1);
        QCOMPARE(record.sigmaB, 220.0f);
        QCOMPARE(record.vsAllow, std::int16_t(12));
        QVERIFY(!button("cmdCan")->isEnabled());
        choose(list("Combo2"), 2);
        QCOMPARE(record.wormHardness, std::string("(56～63)HRC"));
        QVERIFY(button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());

        button("cmdCan")->click();
        QVERIFY(button("cmdNext")->isEnabled());
        // Another material withdraws the list it named: "下一步" closes until
        // "显示参数" again; a heading takes both away.
        choose(list("Combo1"), 10);
        QCOMPARE(record.sigmaB, 150.0f);
        QCOMPARE(record.sigmaS, 0.0f); // HT150 has none: not CuSn10P1's 140
        QCOMPARE(record.sigmaBB, 330.0f);
        QVERIFY(!button("cmdNext")->isEnabled());
        QVERIFY(window->listText().isEmpty());
        QVERIFY(button("cmdCan")->isEnabled());
        button("cmdCan")->click();
        QVERIFY(window->listText().contains(QStringLiteral("HT150")));
        QVERIFY(button("cmdNext")->isEnabled());
        choose(list("Combo2"), 0);
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
    }

    void heavyShockFallsBackToUniformLoad() {
        interaction.expectMessage(MessageStyle::Information,
                                  QStringLiteral("对不起，本软件暂不考虑此种情况。\r\n"
                                                 "您将在本软件以后的版本中使用这项功能。"));
        choose(list("Combo4"), 2);
        QCOMPARE(list("Combo4")->currentIndex(), 0);
        QCOMPARE(window->choices().loadCharacter, QStringLiteral("载荷均匀"));
        choose(list("Combo4"), 1); // moderate shock is accepted silently
        QCOMPARE(window->choices().loadCharacter, QStringLiteral("中等冲击"));
    }

    void showParametersComputesWheelSpeedAndList() {
        showActive();
        typeOperatingData();
        choose(list("Combo3"), 1);
        choose(list("Combo1"), 1);
        choose(list("Combo2"), 1);
        button("cmdCan")->click();
        QCOMPARE(record.n2, 57.6f);
        QCOMPARE(control("Textn2")->text(), QStringLiteral("57.6"));
        QCOMPARE(background(control("Textn2")), windowBackground(window.get()));
        const QString list = window->listText();
        QVERIFY(list.startsWith(QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=5.5kW\r\n")));
        QVERIFY(list.contains(QStringLiteral("·系统工作条件：闭式传动\r\n")));
        QVERIFY(list.endsWith(QStringLiteral("·蜗杆表面硬度：(45～55)HRC\r\n")));
        QCOMPARE(control<QPlainTextEdit>("Textbiao1")->toPlainText(),
                 QString(list).replace("\r\n", "\n").chopped(1));

        // A later n1 withdraws the wheel speed and the list computed from the
        // former one: nothing stale is shown and nothing can be carried on.
        QTest::keyClick(control("Textn1"), Qt::Key_Backspace);
        QVERIFY(control("Textn2")->text().isEmpty());
        QCOMPARE(background(control("Textn2")), buttonFace(window.get()));
        QVERIFY(window->listText().isEmpty());
        QVERIFY(!button("cmdNext")->isEnabled());
        button("cmdCan")->click();
        QCOMPARE(control("Textn2")->text(), QStringLiteral("5.76"));

        button("cmdNext")->click();
        QCOMPARE(navigator.moves, QList<QString>{"next 1"});
        button("cmdEnd")->click();
        QCOMPARE(navigator.moves.last(), QStringLiteral("end"));
    }

    // Every operating datum but one typed; that one as the row gives it.
    // Keys reach a window that was never made active (no window manager):
    // leaving the hours entry still checks them.
    void keysIntoAnInactiveWindowStillCheckTheHours() {
        showActive();
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!window->isActiveWindow());
        control("Texth")->setFocus();
        QWindow* handle = window->windowHandle();
        for (const char key : {'2', '4', '.', '5'}) {
            QTest::keyClick(handle, key);
        }
        QCOMPARE(control("Texth")->text(), QStringLiteral("24.5"));
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        QTest::keyClick(handle, Qt::Key_Tab);
        QTRY_VERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(QApplication::focusWidget(), control("Texth"));
        QCOMPARE(control("Texth")->selectedText(), QStringLiteral("24.5"));
    }

    void missingOperatingDatumIsRefusedIntoItsEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("P1 empty") << "TextP1"
                                  << ""
                                  << "请输入输入功率P1。";
        QTest::newRow("P1 a point") << "TextP1"
                                    << "."
                                    << "请输入输入功率P1。";
        QTest::newRow("P1 zeros") << "TextP1"
                                  << "000000"
                                  << "请输入输入功率P1。";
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
        for (const auto& [name, value] : data) {
            namedChild<QLineEdit>(window.get(), name)->setText(name == entry ? text : value);
        }
        choose(list("Combo1"), 1);
        choose(list("Combo2"), 1);
        button("cmdEnd")->setFocus();
        interaction.expectMessage(MessageStyle::Exclamation, message);
        button("cmdCan")->click();
        QVERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(QApplication::focusWidget(), namedChild<QLineEdit>(window.get(), entry));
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
        QVERIFY(!button("cmdNext")->isEnabled());
        button("cmdEnd")->setFocus();
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("请输入预计使用寿命。"));
        button("cmdCan")->click();
        QVERIFY(interaction.verifyDone().isEmpty());
        QVERIFY(navigator.moves.isEmpty());
        QCOMPARE(QApplication::focusWidget(), control("TextYear"));
        QTest::keyClicks(control("TextYear"), "10");
        button("cmdCan")->click();
        button("cmdNext")->click();
        QCOMPARE(navigator.moves, QList<QString>{"next 1"});
    }

    void aLoneZeroIsRefusedAndSelected() {
        showActive();
        QLineEdit* power = control("TextP1");
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        QTest::keyClick(power, '0');
        QVERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(power->selectedText(), QStringLiteral("0"));
        QCOMPARE(record.P1, 0.0f);
        // The point replaces the selected zero, the 5 follows it.
        QTest::keyClicks(power, ".5");
        QCOMPARE(power->text(), QStringLiteral(".5"));
        QCOMPARE(record.P1, 0.5f);

        // Deleting the 1 of 10 leaves "0": refused, the ratio stays 10.
        QLineEdit* ratio = control("Texti");
        QTest::keyClicks(ratio, "10");
        QCOMPARE(record.ratio, 10.0f);
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        QTest::keyClick(ratio, Qt::Key_Home);
        QTest::keyClick(ratio, Qt::Key_Delete);
        QCOMPARE(ratio->text(), QStringLiteral("0"));
        QCOMPARE(ratio->selectedText(), QStringLiteral("0"));
        QCOMPARE(record.ratio, 10.0f);
        // "00" and an emptied entry store 0 without a message.
        QTest::keyClick(ratio, Qt::Key_End);
        QTest::keyClick(ratio, '0');
        QCOMPARE(ratio->text(), QStringLiteral("00"));
        QCOMPARE(record.ratio, 0.0f);
    }

    void leavingDailyHoursChecksThemOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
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
        QTest::qWait(50);
        QCOMPARE(interaction.calls.size(), refused ? 1 : 0);
        if (refused) {
            QTRY_COMPARE(QApplication::focusWidget(), hours);
            QCOMPARE(hours->selectedText(), typed);
        } else {
            QCOMPARE(QApplication::focusWidget(), list("Combo3"));
        }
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
        QTest::keyClick(hours, '0'); // 80 hours a day
        interaction.expectMessage(MessageStyle::Exclamation, QStringLiteral("无效的参数！"));
        QTest::mouseClick(button("cmdCan"), Qt::LeftButton);
        QTRY_COMPARE(interaction.calls.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), hours);
        QCOMPARE(hours->selectedText(), QStringLiteral("80"));
        QVERIFY(window->listText().isEmpty());
        QVERIFY(control("Textn2")->text().isEmpty());
        QVERIFY(!button("cmdNext")->isEnabled());

        // Corrected, the same click works at once.
        QTest::keyClicks(hours, "8");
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
        load->setFocus(Qt::MouseFocusReason); // as the wheel gives it
        const QPointF inside = load->rect().center();
        QWheelEvent turn(inside, load->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(load, &turn);
        QCOMPARE(load->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), hours);
        QCOMPARE(hours->selectedText(), QStringLiteral("30"));
    }

    void choicesAreWhatTheListsShow() {
        choose(list("Combo3"), 1);
        choose(list("Combo4"), 1);
        choose(list("Combo1"), 9);
        const StepOneChoices choices = window->choices();
        QCOMPARE(choices.wheelMaterialIndex, 9);
        QCOMPARE(choices.wheelMaterialText, QStringLiteral("HT200砂型"));
        QCOMPARE(choices.loadCharacter, QStringLiteral("中等冲击"));
        QCOMPARE(choices.workingCondition, 1);
    }

    void closingTheWindowIsIgnored() {
        showActive();
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(TestFormWoGanMain)
#include "tst_FormWoGanMain.moc"
