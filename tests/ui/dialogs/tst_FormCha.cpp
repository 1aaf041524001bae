/*
 * Exercises FormCha, which interpolates a friction angle between two rows of vs with angles given
 * in degrees and minutes, and writes the result in degrees into TextJρ1.
 * InterpolationDialogFixture<FormCha> opens the dialog before each test and closes it after, and
 * supplies dialog, session, interaction, navigator and the type, entry and button helpers. The
 * tests go from the enable states as entries are filled, through the arithmetic and the refusal of
 * equal vs values, to "清除" restoring the opening state. They also check that only "cmdEnd" leaves,
 * that Return presses nothing, and the sizes and tab order.
 */
#include "InterpolationDialogProbe.h"
#include "dialogs/FormCha.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Order used by typeRows and by the rows data column: first vs, second vs, first row's degrees and
// minutes, second row's degrees and minutes.
const QStringList kRowEntries = {"TextFvs",  "TextBvs",  "TextFρ1D",
                                 "TextFρ1F", "TextBρ1D", "TextBρ1F"};
} // namespace

class TestFormCha : public QObject, private InterpolationDialogFixture<FormCha> {
    Q_OBJECT

private slots:
    void init() { openDialog(); }
    void cleanup() { closeDialog(); }

    void opensWithOnlyTheRowsAndClose();
    void rowsOtherThanTheLastOpenNothing();
    void stateTableFromRowsToComputed();
    void interpolates_data();
    void interpolates();
    void equalAbscissaeGiveNoResult();
    void clearEndsInTheOpeningState();
    void onlyCloseLeaves();
    void returnPressesNoButton();
    void aNewDialogStartsEmpty();
    void layout();

private:
    // The dialog as it opens: rows open, abscissa, "计算" and "清除" closed, nothing typed.
    void verifyOpeningState(bool clearEnabled) {
        // TextJvs is the abscissa and TextJρ1 the result; clearEnabled says whether "清除" is
        // expected open.
        verifyInterpolationOpening(dialog.get(), kRowEntries, "TextJvs", "TextJρ1", clearEnabled);
    }
    // The values must follow kRowEntries' order and number at least six.
    void typeRows(const QStringList& values) {
        for (int i = 0; i < kRowEntries.size(); ++i) {
            type(kRowEntries[i], values[i]);
        }
    }
};

void TestFormCha::opensWithOnlyTheRowsAndClose() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("插入法计算中间值"));
    QVERIFY(!dialog->isModal());
    verifyOpeningState(false);
}

void TestFormCha::rowsOtherThanTheLastOpenNothing() {
    // All row entries except TextBρ1F are typed, and the abscissa stays closed; the next test
    // opens it by typing only TextBρ1F.
    for (const char* name : {"TextFvs", "TextBvs", "TextFρ1D", "TextFρ1F", "TextBρ1D"}) {
        type(QString::fromUtf8(name), "1");
    }
    QVERIFY(!entry("TextJvs")->isEnabled());
    QVERIFY(!button("cmdJS")->isEnabled());
}

void TestFormCha::stateTableFromRowsToComputed() {
    // Abscissa open: the minutes of the second row, typed first of all.
    type("TextBρ1F", "43");
    QVERIFY(entry("TextJvs")->isEnabled());
    QVERIFY(isWhite(entry("TextJvs")));
    QVERIFY(!button("cmdJS")->isEnabled());
    QVERIFY(!button("cmdCle")->isEnabled());
    // Ready.
    type("TextJvs", "2.2");
    QVERIFY(button("cmdJS")->isEnabled());
    QVERIFY(!button("cmdCle")->isEnabled());
    // Emptying the abscissa is a change too: "计算" stays open.
    entry("TextJvs")->clear();
    QVERIFY(button("cmdJS")->isEnabled());
    // Computed, with the empty entries as 0: rows (1, 0°0′) and (0, 0°43′) for vs 0.
    type("TextFvs", "1");
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QCOMPARE(entry("TextJρ1")->text(), QStringLiteral("0.717°"));
    QVERIFY(isWhite(entry("TextJρ1")));
    // The result entry is closed to editing yet white, unlike its state before any computation.
    QVERIFY(!entry("TextJρ1")->isEnabled());
    QVERIFY(button("cmdCle")->isEnabled());
    QVERIFY(button("cmdJS")->isEnabled());
    QVERIFY(entry("TextJvs")->isEnabled());
}

void TestFormCha::interpolates_data() {
    QTest::addColumn<QStringList>("rows"); // Fvs Bvs FD FF BD BF
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("result");
    QTest::newRow("2.0/2°00′, 2.5/1°43′")
        << QStringList{"2.0", "2.5", "2", "0", "1", "43"} << "2.2" << QStringLiteral("1.887°");
    // Swapping the two rows gives the same result, so row order does not matter.
    QTest::newRow("rows swapped") << QStringList{"2.5", "2.0", "1", "43", "2", "0"} << "2.2"
                                  << QStringLiteral("1.887°");
    QTest::newRow("1.0/2°35′, 1.5/2°17′")
        << QStringList{"1.0", "1.5", "2", "35", "2", "17"} << "1.2" << QStringLiteral("2.463°");
    QTest::newRow("at the first row")
        << QStringList{"1.0", "1.5", "2", "35", "2", "17"} << "1.0" << QStringLiteral("2.583°");
    // A whole-degree result is expected without decimals: "2°".
    QTest::newRow("equal angles") << QStringList{"1", "2", "2", "0", "2", "0"} << "1.7"
                                  << QStringLiteral("2°");
}

void TestFormCha::interpolates() {
    QFETCH(QStringList, rows);
    QFETCH(QString, vs);
    QFETCH(QString, result);
    typeRows(rows);
    type("TextJvs", vs);
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QCOMPARE(entry("TextJρ1")->text(), result);
}

void TestFormCha::equalAbscissaeGiveNoResult() {
    typeRows({"2", "2", "2", "0", "1", "43"});
    type("TextJvs", "2.2");
    // Equal vs values would divide by zero; instead a message is shown, and the result stays empty
    // and not white with "清除" closed.
    interaction.expectMessage(MessageStyle::Exclamation,
                              QStringLiteral("两行的Vs值相同，无法插值！请输入两个不同的Vs值。"));
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QCOMPARE(entry("TextJρ1")->text(), QString());
    QVERIFY(!isWhite(entry("TextJρ1")));
    QVERIFY(!button("cmdCle")->isEnabled());
}

void TestFormCha::clearEndsInTheOpeningState() {
    typeRows({"2.0", "2.5", "2", "0", "1", "43"});
    type("TextJvs", "2.2");
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QTest::mouseClick(button("cmdCle"), Qt::LeftButton);
    verifyOpeningState(true); // "清除" itself stays open
    // From here as from the opening.
    type("TextBρ1F", "1");
    QVERIFY(entry("TextJvs")->isEnabled());
    QVERIFY(!button("cmdJS")->isEnabled());
}

void TestFormCha::onlyCloseLeaves() {
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Neither Escape nor close() ends the dialog, and no navigator move is recorded; "cmdEnd"
    // records exactly one move, "close 4".
    QTest::keyClick(entry("TextFvs"), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QVERIFY(navigator.moves.isEmpty());
    QTest::mouseClick(button("cmdEnd"), Qt::LeftButton);
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("close 4")});
    // The shell may now close it.
    QVERIFY(dialog->close());
}

void TestFormCha::returnPressesNoButton() {
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    typeRows({"2.0", "2.5", "2", "0", "1", "43"});
    type("TextJvs", "2.2");
    entry("TextJvs")->setFocus();
    // Neither Return nor Enter computes, leaves or clears, so no button acts as the default.
    QTest::keyClick(entry("TextJvs"), Qt::Key_Return);
    QTest::keyClick(entry("TextJvs"), Qt::Key_Enter);
    QCOMPARE(entry("TextJρ1")->text(), QString());
    QVERIFY(navigator.moves.isEmpty());
    QVERIFY(dialog->isVisible());
    QCOMPARE(entry("TextJvs")->text(), QStringLiteral("2.2"));
}

void TestFormCha::aNewDialogStartsEmpty() {
    typeRows({"2.0", "2.5", "2", "0", "1", "43"});
    type("TextJvs", "2.2");
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    // A dialog built again from the same session shows nothing of the computed one.
    dialog = std::make_unique<FormCha>(*session);
    dialog->show();
    verifyOpeningState(false);
}

void TestFormCha::layout() {
    QCOMPARE(dialog->size(), QSize(234, 268));
    const QList<QPair<QString, int>> lengths = {{"TextFvs", 4},  {"TextBvs", 4},  {"TextFρ1D", 2},
                                                {"TextFρ1F", 2}, {"TextBρ1D", 2}, {"TextBρ1F", 2},
                                                {"TextJvs", 6}};
    // Each pair names an entry and the length it is checked against by
    // verifyLengthsAndNumericRule.
    verifyLengthsAndNumericRule(dialog.get(), lengths);
    entry(lengths.last().first)->setEnabled(false);
    // With NoFocus the result entry is left out of the tab chain below.
    QCOMPARE(entry("TextJρ1")->focusPolicy(), Qt::NoFocus);
    // The tab stops, with every control open.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    type("TextBρ1F", "1");
    type("TextJvs", "1");
    // "清除" opens only after a computation, so it is enabled by hand to place every control in the
    // chain.
    button("cmdCle")->setEnabled(true);
    const QStringList expected = {"TextBvs", "TextFρ1D", "TextFρ1F", "TextBρ1D", "TextBρ1F",
                                  "TextJvs", "cmdJS",    "cmdEnd",   "cmdCle",   "TextFvs"};
    // Starting at TextFvs, tabbing goes through every control once and wraps back to TextFvs as
    // the tenth stop.
    entry("TextFvs")->setFocus(Qt::TabFocusReason);
    QCOMPARE(walkByTab(expected.size()), expected);
}

QTEST_MAIN(TestFormCha)
#include "tst_FormCha.moc"
