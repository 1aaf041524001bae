// Step 1 made and shown: its controls' places, faces and first state, the materials opening
// "显示参数" and the list with n2, the load character, the choices handed on and the close ignored.

#include "FormWoGanMainFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Tests step 1 of the design window through FormWoGanMainFixture: how it is laid out and first
// shown, how the two material lists and cmdCan fill the record, compute n2 and write the parameter
// list, and how later edits withdraw them. cmdCan writes the list only once both materials are
// chosen, and cmdNext opens only after the list is written, so each test sets data and lists
// before clicking. Moves out of the step are checked in the fixture's navigator, and messages are
// declared to interaction before the action that raises them.
class TestFormWoGanMain : public QObject, private FormWoGanMainFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Each row names a control, its rectangle as passed to fromTwips, and a length: 6 or 5 for the
    // typed entries and -1 for controls with none to check.
    void controlsHaveTheirPlaceSizeAndLength_data() {
        placeSizeAndLengthColumns();
        QTest::newRow("TextP1") << "TextP1" << fromTwips(2445, 270, 1000, 315) << 6;
        QTest::newRow("Texti") << "Texti" << fromTwips(5805, 270, 1000, 315) << 5;
        QTest::newRow("Textn1") << "Textn1" << fromTwips(2445, 720, 1000, 315) << 6;
        QTest::newRow("TextYear") << "TextYear" << fromTwips(5805, 720, 1000, 315) << 5;
        QTest::newRow("Texth") << "Texth" << fromTwips(5805, 1185, 1000, 315) << 5;
        // Textn2 is filled by cmdCan rather than typed, so it has no length to check.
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
        // The window has a fixed pixel size and no close button; closing it is also refused, as
        // closingTheWindowIsIgnored checks.
        QCOMPARE(window->size(), QSize(794, 548));
        QCOMPARE(window->windowTitle(), QStringLiteral("圆柱蜗杆传动设计计算"));
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(button("cmdEnd")->isEnabled());
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        // Each material list opens on its heading item, which counts among its entries: 11 wheel
        // items and 4 worm items in all.
        QCOMPARE(list("Combo1")->currentText(), QStringLiteral("常用蜗轮材料"));
        QCOMPARE(list("Combo1")->count(), 11);
        QCOMPARE(list("Combo2")->currentText(), QStringLiteral("主要蜗杆材料及工艺要求"));
        QCOMPARE(list("Combo2")->count(), 4);
        QCOMPARE(list("Combo3")->currentText(), QStringLiteral("开式传动"));
        QCOMPARE(list("Combo4")->currentText(), QStringLiteral("载荷均匀"));
        // Textn2 is output only: disabled and on the button face until cmdCan computes it.
        QVERIFY(!control("Textn2")->isEnabled());
        QCOMPARE(background(control("Textn2")), buttonFace(window.get()));
        QVERIFY(control<QPlainTextEdit>("Textbiao1")->isReadOnly());
        // Drawn at the size of its box: shown as it is, with no scaled copy.
        QCOMPARE(control<QLabel>("Picture1")->pixmap().size(), QSize(480, 305));
        QCOMPARE(control<QLabel>("Picture1")->contentsRect().size(), QSize(480, 305));
        QCOMPARE(record, DesignRecord{}); // the headings write nothing

        // The window must be shown and active before the focus and the tab order can be read.
        showActive();
        QCOMPARE(QApplication::focusWidget(), control("TextP1"));
        // Disabled controls drop out of the chain, so Textn2, cmdCan and cmdNext are absent, and
        // the lists follow the entries as Combo3 and Combo4, then Combo1 and Combo2.
        QCOMPARE(tabOrder(window.get(), control("TextP1")),
                 QStringList({"TextP1", "Texti", "Textn1", "TextYear", "Texth", "Combo3", "Combo4",
                              "Combo1", "Combo2", "cmdEnd", "cmdSaveDesign", "cmdOpenDesign"}));
    }

    void bothMaterialsEnableShowAndAHeadingDisablesBoth() {
        typeOperatingData();
        // A wheel material alone fills its properties in the record but leaves cmdCan off; the
        // worm material is needed too.
        choose(list("Combo1"), 1);
        QCOMPARE(record.sigmaB, 220.0f);
        QCOMPARE(record.vsAllow, std::int16_t(12));
        QVERIFY(!button("cmdCan")->isEnabled());
        choose(list("Combo2"), 2);
        QCOMPARE(record.wormHardness, std::string("(56～63)HRC"));
        QVERIFY(button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());

        // Writing the list with cmdCan is what opens cmdNext.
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
        // Index 0 of a list is its heading, so choosing it withdraws a material and turns both
        // buttons off.
        choose(list("Combo2"), 0);
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
    }

    // Heavy shock, index 2, is refused with a message and the list is set back to index 0, uniform
    // load, which choices() then reports.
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
        // Index 1 of Combo3 is the closed drive, as the working-condition line of the list shows.
        choose(list("Combo3"), 1);
        choose(list("Combo1"), 1);
        choose(list("Combo2"), 1);
        button("cmdCan")->click();
        QCOMPARE(record.n2, 57.6f);
        QCOMPARE(control("Textn2")->text(), QStringLiteral("57.6"));
        // Once computed, n2 goes to both the record and Textn2, whose background changes from the
        // button face to the window colour.
        QCOMPARE(background(control("Textn2")), windowBackground(window.get()));
        const QString list = window->listText();
        QVERIFY(list.startsWith(QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=5.5kW\r\n")));
        QVERIFY(list.contains(QStringLiteral("·系统工作条件：闭式传动\r\n")));
        QVERIFY(list.endsWith(QStringLiteral("·蜗杆表面硬度：(45～55)HRC\r\n")));
        // The read-only box shows the same list with each \r\n turned into \n and without its
        // final line break.
        QCOMPARE(control<QPlainTextEdit>("Textbiao1")->toPlainText(),
                 QString(list).replace("\r\n", "\n").chopped(1));

        // A later n1 withdraws the wheel speed and the list computed from the
        // former one: nothing stale is shown and nothing can be carried on.
        QTest::keyClick(control("Textn1"), Qt::Key_Backspace);
        QVERIFY(control("Textn2")->text().isEmpty());
        QCOMPARE(background(control("Textn2")), buttonFace(window.get()));
        QVERIFY(window->listText().isEmpty());
        QVERIFY(!button("cmdNext")->isEnabled());
        // Clicked again, cmdCan computes from the shortened n1: n2 falls tenfold, from 57.6 to
        // 5.76, with the digit that Backspace removed.
        button("cmdCan")->click();
        QCOMPARE(control("Textn2")->text(), QStringLiteral("5.76"));

        button("cmdNext")->click();
        // cmdNext records a move to the next step and cmdEnd an end, both in the fixture's
        // navigator.
        QCOMPARE(navigator.moves, QList<QString>{"next 1"});
        button("cmdEnd")->click();
        QCOMPARE(navigator.moves.last(), QStringLiteral("end"));
    }

    void choicesAreWhatTheListsShow() {
        choose(list("Combo3"), 1);
        choose(list("Combo4"), 1);
        choose(list("Combo1"), 9);
        // choices() reads the lists as they stand: the wheel index and text from Combo1, the load
        // text from Combo4, and Combo3's index as the working condition.
        const StepOneChoices choices = window->choices();
        QCOMPARE(choices.wheelMaterialIndex, 9);
        QCOMPARE(choices.wheelMaterialText, QStringLiteral("HT200砂型"));
        QCOMPARE(choices.loadCharacter, QStringLiteral("中等冲击"));
        QCOMPARE(choices.workingCondition, 1);
    }

    void closingTheWindowIsIgnored() {
        showActive();
        // close() returns false because the window ignores the close, and the window stays
        // visible.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(TestFormWoGanMain)
#include "tst_FormWoGanMain.moc"
