// Step 5 up to the bending check: the controls, the arrival from step 4, YF typed or looked
// up, the verdict on [σF] and the open drive that finishes with it.

#include "FormSigmaFFixture.h"
#include "WindowProbe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Each slot runs on a new window: init builds the sample design and the window, and cleanup drops
// the window and checks that every scripted message box was shown. A test that scripts a box it
// never triggers therefore fails in cleanup, not in its own body.
class TestFormSigmaF : public QObject, private FormSigmaFFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareOnce(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void controlsCarryTheirNamesAndTexts() {
        QCOMPARE(window->objectName(), QStringLiteral("FormσF"));
        QCOMPARE(window->windowTitle(), QStringLiteral("圆柱蜗杆传动设计计算"));
        QCOMPARE(window->size(), QSize(794, 548));
        const QList<std::pair<const char*, const char*>> buttons{
            {"cmdPrint", "打印参数"}, {"cmdSave", "保存参数"},    {"cmdCan", "显示参数"},
            {"cmdEnd", "结束"},       {"cmdcha", "插入法"},       {"cmdσFX", "计算[σF]"},
            {"cmdΔt", "计算Δt"},      {"cmdSheet", "计算说明书"}, {"cmdDrawing", "零件图"},
            {"cmdModel", "三维模型"}};
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(button(name)->text(), QString::fromUtf8(caption));
        }
        QCOMPARE(label("Label9")->text(),
                 QStringLiteral("从下表选取齿形系数YF=          则蜗轮弯曲应力σF="));
        QCOMPARE(label("Label11")->text(), QStringLiteral("表面传热系数h一般取(12～18)"));
        QCOMPARE(entry("TextYF")->maxLength(), 5);
        QCOMPARE(entry("TextYF")->toolTip(), QStringLiteral("中间值计算可用插入法"));
        QCOMPARE(entry("Texth")->maxLength(), 4);
        QCOMPARE(entry("Texth")->toolTip(), QStringLiteral("当箱体通风良好时取大值"));
        QVERIFY(window->findChild<QPlainTextEdit*>("Textbiao5")->isReadOnly());
        QVERIFY(window->findChild<QLabel*>("Picture1"));
        // The window must carry no close button in its title bar.
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Each row names a control, the point size it must have in the Song face, and a flag read by
    // verifySongFace; only the label and the entry inside a frame carry false.
    void fonts_data() {
        songFaceColumns();
        QTest::newRow("frame") << "Frame2" << 9.0 << true;
        QTest::newRow("small button") << "cmdcha" << 9.0 << true;
        QTest::newRow("small button 2") << "cmdPrint" << 9.0 << true;
        QTest::newRow("sheet button") << "cmdSheet" << 9.0 << true;
        QTest::newRow("drawing button") << "cmdDrawing" << 9.0 << true;
        QTest::newRow("model button") << "cmdModel" << 9.0 << true;
        QTest::newRow("button") << "cmdσFX" << 10.5 << true;
        QTest::newRow("finishing button") << "cmdEnd" << 10.5 << true;
        QTest::newRow("list") << "Textbiao5" << 10.5 << true;
        QTest::newRow("label in a frame") << "Label9" << 10.5 << false;
        QTest::newRow("entry in a frame") << "Texth" << 10.5 << false;
    }
    void fonts() { verifySongFace(window.get()); }

    void tabOrderFollowsTheSteps() {
        QWidget* control = entry("TextYF");
        QStringList order;
        // Walks the focus chain from TextYF and collects 14 names, skipping every widget whose
        // policy is not StrongFocus so that labels and frames drop out; cmdChaBiaoYF must
        // therefore come straight after TextYF.
        for (int i = 0; i < 14; ++i) {
            order << control->objectName();
            do {
                control = control->nextInFocusChain();
            } while (control->focusPolicy() != Qt::StrongFocus);
        }
        QCOMPARE(order, QStringList({"TextYF", "cmdChaBiaoYF", "cmdcha", "cmdσFX", "Texth", "cmdΔt",
                                     "cmdCan", "cmdEnd", "cmdSave", "cmdPrint", "cmdSaveDesign",
                                     "cmdSheet", "cmdDrawing", "cmdModel"}));
    }

    // Step 4 leaves a closed drive with YF still empty. Focus waits in TextYF, and the [σF] check,
    // the thermal balance and all four finishing buttons are off. The σF box keeps the button face
    // because no σF exists yet.
    void arrivalFromStepFour() {
        arrive(Drive::Closed);
        QCOMPARE(QApplication::focusWidget(), entry("TextYF"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("蜗杆传动的中心距a=160.65mm"));
        QCOMPARE(label("Label8")->text(), QStringLiteral("蜗轮螺旋角系数Yγ=0.92"));
        // Label6 must be at least as wide as its text needs, so the centre distance is not cut
        // off.
        QVERIFY(label("Label6")->width() >= label("Label6")->sizeHint().width());
        QVERIFY(!button("cmdσFX")->isEnabled());
        QVERIFY(!thermalFrame()->isEnabled());
        QVERIFY(!entry("Texth")->isEnabled());
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
        QCOMPARE(background(entry("TextσF")), buttonFace());

        QVERIFY(button("cmdcha")->isEnabled());
        // 插入法 is usable at once; the navigator records the click as the move "open 5".
        click("cmdcha");
        QCOMPARE(navigator.moves, QList<QString>{"open 5"});
    }

    void toothFormFactor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("stress");
        QTest::addColumn<float>("sigmaF");
        // The first two rows give σF/YF ≈ 9.99 MPa (19.53/1.955 and 29.97/3), so the expected
        // stress follows YF in proportion; 3 is the largest value still taken as usable.
        QTest::newRow("table value") << "1.955" << true << "19.53MPa" << 19.53f;
        QTest::newRow("3 is the largest usable") << "3" << true << "29.97MPa" << 29.97f;
        // Typing 3.01 key by key passes through 3, which yields 29.97. The final 3.01 is refused,
        // so that σF stays while the button turns off.
        QTest::newRow("above 3, typed through 3") << "3.01" << false << "29.97MPa" << 29.97f;
        QTest::newRow("zero") << "0" << false << "19.53MPa" << 19.53f;
        QTest::newRow("empty") << "" << false << "19.53MPa" << 19.53f;
    }
    void toothFormFactor() {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        QFETCH(QString, stress);
        QFETCH(float, sigmaF);
        arrive(Drive::Closed);
        // Typing 1.955 first sets σF to 19.53, which is the value an unusable YF must leave in
        // place in the zero and empty rows.
        retype(entry("TextYF"), QStringLiteral("1.955"));
        retype(entry("TextYF"), text);

        QCOMPARE(entry("TextσF")->text(), stress); // an unusable YF keeps the last σF
        // A usable YF paints the σF box in the window colour; otherwise the box keeps the button
        // face of a box with no current result.
        QCOMPARE(background(entry("TextσF")), usable ? windowColour() : buttonFace());
        QCOMPARE(button("cmdσFX")->isEnabled(), usable);
        // record.sigmaF must agree with the box, so a refused YF leaves the stored stress
        // unchanged as well.
        QCOMPARE(record.sigmaF, sigmaF);
    }

    void entriesTakeOnlyNumbers_data() {
        QTest::addColumn<QByteArray>("entryName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        // Letters and a second decimal point are dropped as they are typed: 1a.9.5 becomes 1.95.
        QTest::newRow("YF") << QByteArray("TextYF") << "1a.9.5"
                            << "1.95";
        QTest::newRow("YF, no more than five") << QByteArray("TextYF") << "1.95555"
                                               << "1.955";
        // The minus sign and the exponent letter are dropped as well, so h takes only the digits 1
        // and 5.
        QTest::newRow("h") << QByteArray("Texth") << "1-5e"
                           << "15";
        QTest::newRow("h, no more than four") << QByteArray("Texth") << "12345"
                                              << "1234";
    }
    void entriesTakeOnlyNumbers() {
        QFETCH(QByteArray, entryName);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        // Texth is disabled on arrival, so the h rows first pass the bending check on a closed
        // drive.
        if (entryName == "Texth") {
            passBendingCheck(Drive::Closed);
        } else {
            arrive(Drive::Closed);
        }
        QLineEdit* box = entry(entryName.constData());
        box->setFocus();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), taken);
    }

    // With d1 at zero no stress can be formed. Typing YF raises the warning, σF stays empty and 0,
    // and the check button stays off.
    void zeroDiameterIsRefused() {
        record.d1 = 0;
        arrive(Drive::Closed);
        // The warning is scripted before the retype because it appears on a keystroke, not on a
        // click.
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral(
                "蜗杆分度圆直径d1、蜗轮分度圆直径d2或模数m为0，无法计算蜗轮弯曲应力σF！"));
        retype(entry("TextYF"), QStringLiteral("2"));
        QVERIFY(!button("cmdσFX")->isEnabled());
        QVERIFY(entry("TextσF")->text().isEmpty());
        QCOMPARE(record.sigmaF, 0.0f);
    }

    // Each row sets the wheel material, the load cycles and sigmaBB, then runs the check on an
    // open drive. In the second row the 25e7 cycles lower [σF] from 32.05 to 28.48 MPa, which
    // falls under the σF of 29.97.
    void bendingVerdict_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<float>("cycles");
        QTest::addColumn<float>("sigmaBB");
        QTest::addColumn<QString>("YF");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("allowable");
        QTest::newRow("bronze passes")
            << 1 << 86400000.0f << 0.0f << "1.955" << true
            << "蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。"
            << "32.05MPa";
        QTest::newRow("bronze at the highest cycles fails")
            << 1 << 25e7f << 0.0f << "3" << false
            << "蜗轮实际弯曲应力σF=29.97MPa大于许用弯曲应力[σF]=28.48MPa，\r\n"
               "验算不合格！请重新选择蜗轮材料。"
            << "";
        // σF and [σF] are both 19.53 MPa here and the verdict still passes, so equal stresses
        // count as a pass.
        QTest::newRow("equal stresses pass")
            << 9 << 86400000.0f << 162.75f << "1.955" << true
            << "蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=19.53MPa，验算合格。"
            << "19.53MPa";
    }
    void bendingVerdict() {
        QFETCH(int, material);
        QFETCH(float, cycles);
        QFETCH(float, sigmaBB);
        QFETCH(QString, YF);
        QFETCH(bool, passed);
        QFETCH(QString, message);
        QFETCH(QString, allowable);
        // These inputs are set before arrive, ahead of any computation in the window.
        navigator.choices.wheelMaterialIndex = material;
        record.cycles = cycles;
        record.sigmaBB = sigmaBB;
        arrive(Drive::Open);
        retype(entry("TextYF"), YF);
        interaction.expectMessage(passed ? MessageStyle::Information : MessageStyle::Critical,
                                  message);
        click("cmdσFX");

        // A pass shows [σF] in the window colour and moves nowhere. A failure sends the navigator
        // back to step 3, leaves [σF] blank with the button face, and keeps 显示参数 off.
        if (passed) {
            QVERIFY(navigator.moves.isEmpty());
            QCOMPARE(entry("TextσFX")->text(), allowable);
            QCOMPARE(background(entry("TextσFX")), windowColour());
        } else {
            QCOMPARE(navigator.moves, QList<QString>{"back 3"});
            QVERIFY(entry("TextσFX")->text().isEmpty());
            QCOMPARE(background(entry("TextσFX")), buttonFace());
            QVERIFY(!button("cmdCan")->isEnabled());
        }
    }

    // A new YF withdraws the verdict on [σF] and what it opened: the thermal
    // balance; the failed check then changes nothing more here.
    void failedCheckAfterANewYf() {
        passBendingCheck(Drive::Closed);
        // The cycles change only after the first pass, so only the second verdict is computed with
        // them.
        record.cycles = 25e7f;
        retype(entry("TextYF"), QStringLiteral("3"));
        // The new YF alone already clears [σF] and closes the thermal frame, before any click.
        QCOMPARE(background(entry("TextσFX")), buttonFace());
        QVERIFY(entry("TextσFX")->text().isEmpty());
        QVERIFY(!thermalFrame()->isEnabled());
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("蜗轮实际弯曲应力σF=29.97MPa大于许用弯曲应力[σF]="
                                                 "28.48MPa，\r\n验算不合格！请重新选择蜗轮材料。"));
        click("cmdσFX");
        QCOMPARE(navigator.moves, QList<QString>{"back 3"});
        QVERIFY(entry("TextσFX")->text().isEmpty());
        QVERIFY(!thermalFrame()->isEnabled());
    }

    void openDriveFinishesAtOnce() {
        passBendingCheck(Drive::Open);
        QVERIFY(!thermalFrame()->isEnabled());
        // An open drive has no thermal balance: after the pass only 显示参数 is on, and once it shows
        // the list it turns the other three buttons on.
        QCOMPARE(finishingButtons(), QList<bool>({true, false, false, false}));

        click("cmdCan");
        QCOMPARE(finishingButtons(), QList<bool>({true, true, true, true}));
        // The list is step 4's text followed by the open-drive section, whose values match the
        // sample design: d2 258.3, a 160.65, σF 19.53 and [σF] 32.05.
        QCOMPARE(window->listText(), stepFourList() + kStepFiveOpenDrive);

        click("cmdCan"); // composed anew from the step 4 list, not appended twice
        QCOMPARE(window->listText(), stepFourList() + kStepFiveOpenDrive);

        click("cmdEnd");
        QCOMPARE(navigator.moves, QList<QString>{"end"});
    }

    // "查表" of YF types the factor interpolated for Zv 43.48 (rows 40 and
    // 45); σF follows as for typing.
    void lookUpYFTypesTheInterpolatedFactor() {
        arrive(Drive::Open);
        QVERIFY(button("cmdChaBiaoYF")->isEnabled());
        // Zv 43.48 lies between the table rows 40 and 45; the entry receives 1.704, and record.YF
        // holds the same value.
        click("cmdChaBiaoYF");
        settle();
        QCOMPARE(entry("TextYF")->text(), QStringLiteral("1.704"));
        QCOMPARE(record.YF, 1.704f);
        QVERIFY(button("cmdσFX")->isEnabled());
        // Only the unit is checked here, since σF follows from 1.704 just as it would for a typed
        // YF.
        QVERIFY(entry("TextσF")->text().endsWith(QStringLiteral("MPa")));
        QCOMPARE(QApplication::focusWidget(), entry("TextYF"));
    }

    void refusedYFLeavesTheEntry() {
        // Zv 310.5 is above the table's range of 20 to 300, so the look-up refuses and keeps what
        // was typed.
        record.Zv = 310.5f;
        arrive(Drive::Open);
        retype(entry("TextYF"), QStringLiteral("1.9"));
        interaction.expectMessage(
            MessageStyle::Exclamation,
            QStringLiteral(
                "蜗轮当量齿数Zv=310.5超出齿形系数YF表的范围（20～300），请自行选取YF。"));
        click("cmdChaBiaoYF");
        settle();
        QCOMPARE(entry("TextYF")->text(), QStringLiteral("1.9"));
        QCOMPARE(record.YF, 1.9f);
        // The message asks the engineer to choose YF: the focus is in the entry.
        QCOMPARE(QApplication::focusWidget(), entry("TextYF"));
        // The kept text is selected, so the next typing replaces it.
        QCOMPARE(entry("TextYF")->selectedText(), QStringLiteral("1.9"));
    }

    void lookUpYFLooksLikeTheSmallButtons() {
        arrive(Drive::Open);
        QPushButton* lookUp = button("cmdChaBiaoYF");
        QCOMPARE(lookUp->text(), QStringLiteral("查表"));
        QCOMPARE(lookUp->font(), button("cmdcha")->font());
        QCOMPARE(lookUp->size(), button("cmdcha")->size());
        QVERIFY(lookUp->toolTip().contains(QStringLiteral("齿形系数YF表")));
        // overlappedControl must name no control for the button.
        QCOMPARE(overlappedControl(lookUp), QString());
        // The button must be TextYF's direct successor in the focus chain, not only the next
        // widget with strong focus as in the tab-order test.
        QCOMPARE(entry("TextYF")->nextInFocusChain(), lookUp);
    }
};

// QTEST_MAIN builds the application object and runs every private slot of TestFormSigmaF, each one
// between init and cleanup.
QTEST_MAIN(TestFormSigmaF)
#include "tst_FormSigmaF.moc"
