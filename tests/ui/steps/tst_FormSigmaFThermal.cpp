// Step 5 of a closed drive: the thermal balance, the verdict on the rise and the list it ends,
// and what editing after the list was shown withdraws.

#include "FormSigmaFFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Drives step 5 of the window through FormSigmaFFixture. Each test reaches the thermal balance
// with passBendingCheck(Drive::Closed) or acceptRise, types the heat transfer coefficient h into
// Texth, then clicks cmdΔt or cmdCan. It then checks the record, the entries, the list and the
// four flags that finishingButtons reports. Messages are declared to the fixture's interaction
// before the click that raises them, in the order they must come. Across the cases the rise grows
// with P1 and shrinks with h: at h=15, P1 of 3, 4 and 5.5 gives 47.37, 63.16 and 86.84℃, and from
// the accepted 63.16 an h of 5 gives 189.47 and 14 gives 67.67.
class TestFormSigmaFThermal : public QObject, private FormSigmaFFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareOnce(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void closedDriveOpensTheThermalBalance() {
        passBendingCheck(Drive::Closed);
        // A closed drive enables the thermal frame and the h entry, but cmdΔt stays off until h
        // holds a usable value.
        QVERIFY(thermalFrame()->isEnabled());
        QVERIFY(entry("Texth")->isEnabled());
        QVERIFY(!button("cmdΔt")->isEnabled());
        // The area is estimated as soon as the frame opens, and the label carries the same 0.76 in
        // its text.
        QCOMPARE(record.A, 0.76f);
        QLabel* area = label("Label12");
        QCOMPARE(area->text(), QStringLiteral("估算箱体散热面积A=0.76m·m"));
        // The label must be at least as wide as its text needs and sit to the right of the h
        // entry, so the whole sentence shows without covering the entry.
        QVERIFY(area->width() >= area->sizeHint().width());
        QVERIFY(area->x() > entry("Texth")->geometry().right());
        // Nothing can be finished yet: all four flags stay off until a rise is accepted.
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
    }

    void heatTransferCoefficient_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        // An h beyond the advised value is still usable; only zero and an empty entry leave cmdΔt
        // disabled.
        QTest::newRow("advised") << "15" << true;
        QTest::newRow("beyond the advice") << "40" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("empty") << "" << false;
    }
    void heatTransferCoefficient() {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        passBendingCheck(Drive::Closed);
        retype(entry("Texth"), text);
        QCOMPARE(button("cmdΔt")->isEnabled(), usable);
        // The record follows the text as typed, so the empty row stores 0, which is what
        // QString::toFloat returns for text it cannot read.
        QCOMPARE(record.hHeat, text.toFloat());
    }

    void temperatureVerdict_data() {
        QTest::addColumn<float>("P1");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        // Below 55℃ an information box is only acknowledged, within 55–70℃ a question lets the
        // answer decide, and above 70℃ a critical box refuses whatever is answered.
        QTest::newRow("below the band") << 3.0f << int(MessageStyle::Information)
                                        << "润滑油的温升Δt=47.37℃小于55～70℃，蜗杆传动工作正常。"
                                        << int(Interaction::Answer::Ok) << true << "47.37℃";
        const QString within =
            QStringLiteral("润滑油的温升Δt=63.16℃在55～70℃之间，是否符合设计要求？"
                           "\r\n如果不符合，请重新选取表面传热系数h。");
        QTest::newRow("within, answered yes") << 4.0f << int(MessageStyle::Question) << within
                                              << int(Interaction::Answer::Yes) << true << "63.16℃";
        QTest::newRow("within, answered no") << 4.0f << int(MessageStyle::Question) << within
                                             << int(Interaction::Answer::No) << false << "";
        QTest::newRow("above the band")
            << 5.5f << int(MessageStyle::Critical)
            << "润滑油的温升Δt=86.84℃大于55～70℃，蜗杆传动工作不正常！\r\n"
               "请重新选取表面传热系数h。"
            << int(Interaction::Answer::Ok) << false << "";
    }
    void temperatureVerdict() {
        QFETCH(float, P1);
        QFETCH(int, style);
        QFETCH(QString, message);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        // P1 is set in the record before the step is reached, so the rise is computed from it with
        // h=15 and the area 0.76.
        record.P1 = P1;
        passBendingCheck(Drive::Closed);
        retype(entry("Texth"), QStringLiteral("15"));
        interaction.expectMessage(MessageStyle(style), message, Interaction::Answer(answer));
        // A refused rise raises kCoolingAdvice after the verdict, so both messages are expected,
        // in order, before the click.
        if (!accepted) {
            interaction.expectMessage(MessageStyle::Information, kCoolingAdvice);
        }
        click("cmdΔt");

        QLineEdit* rise = entry("TextΔt");
        QCOMPARE(rise->text(), shown);
        // An accepted rise shows on the window colour; a refused one leaves the entry empty on the
        // button face.
        QCOMPARE(background(rise), accepted ? windowColour() : buttonFace());
        QCOMPARE(button("cmdΔt")->isEnabled(), accepted);
        // Only the first of the four flags follows the verdict; the other three wait until the
        // list is shown.
        QCOMPARE(finishingButtons(), QList<bool>({accepted, false, false, false}));
        // After a refusal the focus returns to h with its text selected, so the next keystroke
        // replaces it.
        if (!accepted) {
            QCOMPARE(QApplication::focusWidget(), entry("Texth"));
            QCOMPARE(entry("Texth")->selectedText(), QStringLiteral("15"));
        }
    }

    void closedDriveListEndsWithTheRise() {
        acceptRise();
        click("cmdCan");
        QCOMPARE(finishingButtons(), QList<bool>({true, true, true, true}));
        const QStringList lines = listLines(window->listText());
        // Step 5 adds 13 lines after the lines of step 4's list, and the last three of them carry
        // h, A and the rise.
        QCOMPARE(lines.size(), listLines(stepFourList()).size() + 13);
        QCOMPARE(lines.mid(lines.size() - 3),
                 QStringList({"·表面传热系数h=15[W/(m·m·K)]", "·估算箱体散热面积A=0.76m·m",
                              "·润滑油的温度升高Δt=63.16℃"}));
    }

    void editingAfterTheListWasShown_data() {
        QTest::addColumn<QByteArray>("entryName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("finishing");
        // Each withdraws the list it was part of: nothing can be shown, saved
        // or printed until it is computed again.
        QTest::newRow("h") << QByteArray("Texth") << "16"
                           << QList<bool>({false, false, false, false});
        QTest::newRow("h emptied")
            << QByteArray("Texth") << "" << QList<bool>({false, false, false, false});
        QTest::newRow("YF") << QByteArray("TextYF") << "2"
                            << QList<bool>({false, false, false, false});
    }
    void editingAfterTheListWasShown() {
        QFETCH(QByteArray, entryName);
        QFETCH(QString, text);
        QFETCH(QList<bool>, finishing);
        acceptRise();
        click("cmdCan");
        // The YF row shows that an entry outside the thermal frame withdraws the list just as h
        // does.
        retype(entry(entryName.constData()), text);
        QCOMPARE(finishingButtons(), finishing);
        QVERIFY(!button("cmdSheet")->isEnabled());
        QVERIFY(!button("cmdDrawing")->isEnabled());
        QVERIFY(!button("cmdModel")->isEnabled());
        // The list falls back to exactly step 4's, dropping the 13 lines that cmdCan added.
        QCOMPARE(window->listText(), stepFourList());
        // Only an edited h also clears the rise and returns its entry to the button face, with
        // cmdΔt enabled again when h is not empty.
        if (entryName == "Texth") {
            QVERIFY(entry("TextΔt")->text().isEmpty());
            QCOMPARE(background(entry("TextΔt")), buttonFace());
            QCOMPARE(button("cmdΔt")->isEnabled(), !text.isEmpty());
        }
    }

    void refusedRiseAfterTheListWasShown() {
        acceptRise();
        click("cmdCan");
        // From the accepted 63.16℃ at h=15, an h of 5 triples the rise to 189.47℃, above the band.
        retype(entry("Texth"), QStringLiteral("5"));
        interaction.expectMessage(
            MessageStyle::Critical,
            QStringLiteral("润滑油的温升Δt=189.47℃大于55～70℃，"
                           "蜗杆传动工作不正常！\r\n请重新选取表面传热系数h。"));
        interaction.expectMessage(MessageStyle::Information, kCoolingAdvice);
        click("cmdΔt");
        // Refused after the list was shown, the rise leaves nothing to finish and no rise shown,
        // with h's 5 selected for retyping.
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
        QVERIFY(entry("TextΔt")->text().isEmpty());
        QCOMPARE(entry("Texth")->selectedText(), QStringLiteral("5"));
    }

    void newRiseAfterEditingH() {
        acceptRise();
        click("cmdCan");
        // h=14 gives 63.16×15/14 = 67.67℃, still within the band, so the question is answered yes.
        retype(entry("Texth"), QStringLiteral("14"));
        interaction.expectMessage(MessageStyle::Question,
                                  QStringLiteral("润滑油的温升Δt=67.67℃在55～70℃之间，"
                                                 "是否符合设计要求？\r\n"
                                                 "如果不符合，请重新选取表面传热系数h。"),
                                  Interaction::Answer::Yes);
        click("cmdΔt");
        QCOMPARE(entry("TextΔt")->text(), QStringLiteral("67.67℃"));
        // The new rise is accepted but the list is not computed again, so only the first flag
        // returns.
        QCOMPARE(finishingButtons(), QList<bool>({true, false, false, false}));
    }
};

QTEST_MAIN(TestFormSigmaFThermal)
#include "tst_FormSigmaFThermal.moc"
