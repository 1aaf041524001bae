// Step 2 made and shown: its controls' places, faces and first state, z1 with z2 and the
// efficiencies on the way to T2 and the list handed on, and the two tables swapped.

#include "FormZKFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Tests for step 2's window, built through FormZKFixture. init opens a window before each test and
// cleanup closes it. Typed values are read back from record. A message box is expected through
// interaction before the key or click that raises it. Step moves are read from navigator.moves.
class TestFormZK : public QObject, private FormZKFixture {
    Q_OBJECT

private:
    // findChild returns null when no QLabel of that name exists, so a wrong name fails at the
    // first dereference.
    QLabel* picture(const char* name) {
        return window->findChild<QLabel*>(QString::fromUtf8(name));
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Each row gives an object name, its rectangle through fromTwips and a length. Picture2 and
    // Picture3 share one rectangle, since the double-click test below shows one in place of the
    // other.
    void controlsHaveTheirPlaceSizeAndLength_data() {
        placeSizeAndLengthColumns();
        QTest::newRow("Textz1") << "Textz1" << fromTwips(2985, 285, 1000, 315) << 2;
        QTest::newRow("Textz2") << "Textz2" << fromTwips(5850, 285, 1000, 315) << -1;
        QTest::newRow("Textη1d") << "Textη1d" << fromTwips(2595, 285, 1000, 315) << 5;
        QTest::newRow("Textη2d") << "Textη2d" << fromTwips(5835, 285, 1000, 315) << 5;
        QTest::newRow("Textη3d") << "Textη3d" << fromTwips(5835, 795, 1000, 315) << 5;
        QTest::newRow("TextT2") << "TextT2" << fromTwips(2100, 795, 1500, 315) << -1;
        QTest::newRow("TextKA") << "TextKA" << fromTwips(2565, 255, 1000, 315) << 5;
        QTest::newRow("TextKv") << "TextKv" << fromTwips(5820, 255, 1000, 315) << 5;
        QTest::newRow("TextKβ") << "TextKβ" << fromTwips(2565, 3255, 1000, 315) << 5;
        QTest::newRow("TextK") << "TextK" << fromTwips(2565, 3735, 1000, 315) << -1;
        QTest::newRow("Label8") << "Label8" << fromTwips(3675, 3240, 3405, 795) << -1;
        QTest::newRow("Picture1") << "Picture1" << fromTwips(195, 780, 6810, 810) << -1;
        QTest::newRow("Picture2") << "Picture2" << fromTwips(195, 690, 6810, 2415) << -1;
        QTest::newRow("Picture3") << "Picture3" << fromTwips(195, 690, 6810, 2415) << -1;
        QTest::newRow("Frame1") << "Frame1" << fromTwips(360, 195, 7200, 1800) << -1;
        QTest::newRow("Frame2") << "Frame2" << fromTwips(360, 2175, 7200, 1300) << -1;
        QTest::newRow("Frame3") << "Frame3" << fromTwips(360, 3660, 7200, 4260) << -1;
        QTest::newRow("cmdT2") << "cmdT2" << fromTwips(525, 735, 1300, 400) << -1;
        QTest::newRow("cmdK") << "cmdK" << fromTwips(660, 3675, 1300, 400) << -1;
        QTest::newRow("Textbiao2") << "Textbiao2" << fromTwips(7935, 285, 3600, 6700) << -1;
        QTest::newRow("cmdEnd") << "cmdEnd" << fromTwips(7920, 7395, 1200, 500) << -1;
        QTest::newRow("cmdCan") << "cmdCan" << fromTwips(9120, 7395, 1200, 500) << -1;
        QTest::newRow("cmdNext") << "cmdNext" << fromTwips(10320, 7395, 1200, 500) << -1;
    }
    void controlsHaveTheirPlaceSizeAndLength() { verifyPlaceSizeAndLength(window.get()); }

    void controlsAreSetInSongFaces_data() {
        songFaceColumns();
        QTest::newRow("Textη1d") << "Textη1d" << qreal(10.5) << false;
        QTest::newRow("Label2") << "Label2" << qreal(10.5) << false;
        QTest::newRow("Label8") << "Label8" << qreal(10.5) << true;
        QTest::newRow("Frame3") << "Frame3" << qreal(9) << true;
        QTest::newRow("cmdT2") << "cmdT2" << qreal(10.5) << true;
        QTest::newRow("Textbiao2") << "Textbiao2" << qreal(10.5) << true;
    }
    void controlsAreSetInSongFaces() { verifySongFace(window.get()); }

    // Checks the window as loaded, before anything is typed. cmdEnd is the one sequence button on,
    // the three efficiencies hold their defaults, and the computed boxes are off and drawn on the
    // button face.
    void loadsWithTheSequenceButtonsOff() {
        QCOMPARE(window->size(), QSize(794, 548));
        QVERIFY(button("cmdEnd")->isEnabled());
        for (const char* name : {"cmdT2", "cmdK", "cmdCan", "cmdNext"}) {
            QVERIFY2(!button(name)->isEnabled(), name);
        }
        QCOMPARE(entry("Textη1d")->text(), QStringLiteral("0.89"));
        QCOMPARE(entry("Textη2d")->text(), QStringLiteral("0.99"));
        QCOMPARE(entry("Textη3d")->text(), QStringLiteral("0.96"));
        for (const char* name : {"Textz2", "TextT2", "TextK"}) {
            QVERIFY2(!entry(name)->isEnabled(), name);
            QCOMPARE(background(entry(name)), buttonFace(window.get()));
        }
        QVERIFY(picture("Picture3")->isVisibleTo(window.get()));
        QVERIFY(!picture("Picture2")->isVisibleTo(window.get()));
        // Each drawn at the size of its box: shown as it is, with no scaled copy.
        for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
            QCOMPARE(picture(name)->pixmap().size(), picture(name)->contentsRect().size());
        }
        // With the check above, 450×50 and 450×157 pixels are also the sizes of the boxes'
        // contents.
        QCOMPARE(picture("Picture1")->pixmap().size(), QSize(450, 50));
        QCOMPARE(picture("Picture3")->pixmap().size(), QSize(450, 157));
        // The list box joins lines with \n, while listText, checked later, ends each line with
        // \r\n.
        QCOMPARE(window->findChild<QPlainTextEdit*>("Textbiao2")->toPlainText(),
                 QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\n·输入功率P1=5.5kW"));

        // The focus and Tab checks come only after showActive. On load the focus is in Textz1.
        showActive();
        QCOMPARE(QApplication::focusWidget(), entry("Textz1"));
        // Disabled controls are no Tab stops: Textz2, TextT2, TextK, cmdT2, cmdK, cmdCan and
        // cmdNext are all missing from the walk.
        QCOMPARE(tabOrder(window.get(), entry("Textz1")),
                 QStringList({"Textz1", "Textη1d", "Textη2d", "Textη3d", "TextKA", "TextKv",
                              "TextKβ", "cmdEnd", "cmdSaveDesign"}));
    }

    // Walks step 2 end to end: z1 gives z2, then T2, then K from KA, Kv and Kβ, then the list,
    // then the move on. It then checks what a later z1 or efficiency withdraws.
    void fromLoadToNextStep() {
        showActive();
        // z1 of 2 gives z2 of 40, so the ratio the fixture sets is 20 (a z1 of 1 gives 20 in a
        // later test). The accepted z2 is drawn on the window background and stored in record.
        QTest::keyClicks(entry("Textz1"), "2");
        QCOMPARE(entry("Textz2")->text(), QStringLiteral("40"));
        QCOMPARE(background(entry("Textz2")), windowBackground(window.get()));
        QCOMPARE(record.z2, std::int16_t(40));
        QVERIFY(button("cmdT2")->isEnabled());

        // The torque takes the efficiency texts as they stand.
        button("cmdT2")->click();
        // record.eta1d holds 0.89, the default text, though that box was never typed into.
        QCOMPARE(record.eta1d, 0.89f);
        QCOMPARE(entry("TextT2")->text(), QStringLiteral("617063.7N·mm"));
        QCOMPARE(background(entry("TextT2")), windowBackground(window.get()));
        // Label8's text is checked only after T2 has been computed.
        QCOMPARE(window->findChild<QLabel*>("Label8")->text(),
                 QStringLiteral("载荷稳定时，应取Kβ=1。"));

        entry("TextKA")->setFocus();
        QTest::keyClicks(entry("TextKA"), "1.25");
        QTest::keyClick(entry("TextKA"), Qt::Key_Tab);
        // The wait gives the focus change from Tab time to happen before the check that it landed
        // on Kv.
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), entry("TextKv"));
        QTest::keyClicks(entry("TextKv"), "1.15");
        // cmdK stays off until each of KA, Kv and Kβ holds text.
        QVERIFY(!button("cmdK")->isEnabled());
        QTest::keyClicks(entry("TextKβ"), "1.1");
        QVERIFY(button("cmdK")->isEnabled());
        button("cmdK")->click();
        // K is the product of the three factors: 1.25 × 1.15 × 1.1 = 1.4375 × 1.1 = 1.58125.
        QCOMPARE(entry("TextK")->text(), QStringLiteral("1.58125"));
        QCOMPARE(background(entry("TextK")), windowBackground(window.get()));
        QVERIFY(button("cmdCan")->isEnabled());
        // cmdNext waits for the list to be shown with cmdCan, not for K alone.
        QVERIFY(!button("cmdNext")->isEnabled());

        button("cmdCan")->click();
        const QString list = window->listText();
        // The list is kStepOneList, then a separator line, then step 2's lines, each ended with
        // \r\n. z1 comes first among them.
        QVERIFY(
            list.startsWith(kStepOneList + QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡\r\n·蜗杆头数Z1=2\r\n")));
        QVERIFY(list.contains(QStringLiteral("·载荷系数K=1.58125\r\n")));
        // Shown twice, the list is the same: built from the list handed on.
        button("cmdCan")->click();
        QCOMPARE(window->listText(), list);
        QVERIFY(button("cmdNext")->isEnabled());

        // A later z1 withdraws T2 and the list computed with the former one:
        // nothing stale is shown, "显示参数" waits for T2, "下一步" for the list.
        retype("Textz1", "4");
        QVERIFY(entry("TextT2")->text().isEmpty());
        QCOMPARE(background(entry("TextT2")), buttonFace(window.get()));
        QCOMPARE(window->listText(), kStepOneList);
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        button("cmdT2")->click();
        QVERIFY(button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        button("cmdCan")->click();
        QVERIFY(window->listText().contains(QStringLiteral("·蜗杆头数Z1=4\r\n")));
        QVERIFY(button("cmdNext")->isEnabled());
        // So does an efficiency estimate, though T2 is not pressed again.
        retype("Textη1d", "0.8");
        QVERIFY(entry("TextT2")->text().isEmpty());
        QVERIFY(!button("cmdCan")->isEnabled());
        QVERIFY(!button("cmdNext")->isEnabled());
        button("cmdT2")->click();
        button("cmdCan")->click();

        button("cmdNext")->click();
        // "next 2" is the only move recorded. No other button pressed in this walk asks navigator
        // to move.
        QCOMPARE(navigator.moves, QList<QString>{"next 2"});
    }

    void rejectedWormThreadsTurnZ2ToTheScrollBarColour() {
        showActive();
        // z1 of 1 is accepted and gives z2 of 20 (1 × 20).
        QTest::keyClick(entry("Textz1"), '1');
        QCOMPARE(entry("Textz2")->text(), QStringLiteral("20"));
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        // The expectation is set before the key that raises the box. 12 is refused, its whole text
        // is selected for retyping, and z2 keeps the 20 of the last accepted z1.
        QTest::keyClick(entry("Textz1"), '2');
        QCOMPARE(entry("Textz1")->selectedText(), QStringLiteral("12"));
        QCOMPARE(entry("Textz2")->text(), QStringLiteral("20"));
        // The refused z2 is only checked to differ from both the window background and the button
        // face.
        const QColor scrollBar = background(entry("Textz2"));
        QVERIFY(scrollBar != windowBackground(window.get()));
        QVERIFY(scrollBar != buttonFace(window.get()));
        QVERIFY(!button("cmdT2")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), entry("Textz1"));
        // record.z1 keeps 1, the last accepted value, not the refused 12.
        QCOMPARE(record.z1, std::int16_t(1));

        // Emptied: z2 and T2 withdrawn, empty on the button face; z1 and z2 are 0.
        QTest::keyClick(entry("Textz1"), Qt::Key_Backspace);
        QVERIFY(entry("Textz1")->text().isEmpty());
        QCOMPARE(record.z1, std::int16_t(0));
        QCOMPARE(record.z2, std::int16_t(0));
        QVERIFY(entry("Textz2")->text().isEmpty());
        QVERIFY(entry("TextT2")->text().isEmpty());
        QCOMPARE(background(entry("Textz2")), buttonFace(window.get()));
        QCOMPARE(background(entry("TextT2")), buttonFace(window.get()));
        QVERIFY(!button("cmdT2")->isEnabled());
        // An accepted efficiency enables the torque again, z1 0 or not.
        retype("Textη2d", "0.98");
        QVERIFY(button("cmdT2")->isEnabled());
    }

    void wheelTeethBeyondTheIntegerRangeAreRejected() {
        // With a ratio of 20000, z1 of 2 gives 40000. That is above 32767, the largest
        // std::int16_t, so z2 stays 0 and its box empty.
        record.ratio = 20000;
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral("蜗轮齿数Z2=Z1×i超过32767，超出允许范围！请减小蜗杆头数Z1。"));
        QTest::keyClick(entry("Textz1"), '2');
        QCOMPARE(record.z2, std::int16_t(0));
        QVERIFY(entry("Textz2")->text().isEmpty());
        QVERIFY(!button("cmdT2")->isEnabled());
    }

    void anEfficiencyOfOneIsRejected() {
        showActive();
        QTest::keyClick(entry("Textz1"), '1');
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        // Efficiency 1 is refused but still written to record.eta1d. cmdT2 stays off until an
        // accepted value is typed.
        retype("Textη1d", "1");
        QCOMPARE(entry("Textη1d")->selectedText(), QStringLiteral("1"));
        QCOMPARE(record.eta1d, 1.0f);
        QVERIFY(!button("cmdT2")->isEnabled());
        QTest::keyClicks(entry("Textη1d"), "0.999"); // replaces the selection
        // 0.999, just below 1, is accepted.
        QVERIFY(button("cmdT2")->isEnabled());
    }

    void enteringAnEfficiencyBoxSelectsIt() {
        showActive();
        QTest::mouseClick(entry("Textη3d"), Qt::LeftButton);
        // The whole default is selected only after the click has been handled, so QTRY_COMPARE
        // retries until it is.
        QTRY_COMPARE(entry("Textη3d")->selectedText(), QStringLiteral("0.96"));
    }

    void torqueWithoutWormSpeedIsRefused() {
        // n1 of 0 is set before z1, so cmdT2 opens and its press meets the zero speed. T2 is
        // neither shown nor stored.
        record.n1 = 0;
        QTest::keyClick(entry("Textz1"), '1');
        interaction.expectMessage(MessageStyle::Exclamation,
                                  QStringLiteral("蜗杆转速n1为0，无法计算工作转矩T2！"));
        button("cmdT2")->click();
        QVERIFY(entry("TextT2")->text().isEmpty());
        QCOMPARE(record.T2, 0.0f);
    }

    // A rejected estimate stays in its box; a z1 typed after it opens
    // "工作转矩T2" again, which refuses the estimate instead of computing T2 with it.
    void torqueRefusesARejectedEstimate() {
        showActive();
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        retype("Textη2d", "9");
        QVERIFY(!button("cmdT2")->isEnabled());
        QTest::keyClick(entry("Textz1"), '2');
        QVERIFY(button("cmdT2")->isEnabled());
        // The focus is moved away first, so that finding it back in Textη2d shows the refusal put
        // it there.
        button("cmdEnd")->setFocus();
        interaction.expectMessage(MessageStyle::Exclamation, kInvalid);
        button("cmdT2")->click();
        QVERIFY(interaction.verifyDone().isEmpty());
        QCOMPARE(QApplication::focusWidget(), entry("Textη2d"));
        QCOMPARE(entry("Textη2d")->selectedText(), QStringLiteral("9"));
        QVERIFY(entry("TextT2")->text().isEmpty());
        QCOMPARE(record.T2, 0.0f);
        retype("Textη2d", "0.99");
        button("cmdT2")->click();
        // With 0.99, the default, back in the box, T2 equals the value from the full walk.
        QCOMPARE(entry("TextT2")->text(), QStringLiteral("617063.7N·mm"));
    }

    // Each double-click hides the table shown and shows the other in the same rectangle.
    void doubleClickSwapsTheTwoTables() {
        showActive();
        QTest::mouseDClick(picture("Picture3"), Qt::LeftButton);
        QVERIFY(picture("Picture2")->isVisible());
        QVERIFY(!picture("Picture3")->isVisible());
        QTest::mouseDClick(picture("Picture2"), Qt::LeftButton);
        QVERIFY(picture("Picture3")->isVisible());
        QVERIFY(!picture("Picture2")->isVisible());
    }
};

QTEST_MAIN(TestFormZK)
#include "tst_FormZK.moc"
