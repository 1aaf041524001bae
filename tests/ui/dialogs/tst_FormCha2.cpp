/*
 * Tests the FormCha2 interpolation dialog through InterpolationDialogFixture, whose init opens a
 * fresh dialog before each test and whose cleanup closes it. The dialog's state follows a fixed
 * chain. Filling all four row entries enables TextJZv, a Zv in TextJZv enables cmdJS, and pressing
 * cmdJS writes the linear interpolation of YF into TextJYF and enables cmdCle. Each test types
 * into widgets found by object name and checks the enabled states, texts, messages and navigator
 * moves that follow.
 */
#include "InterpolationDialogProbe.h"
#include "dialogs/FormCha2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The order is Zv1, Zv2, YF1, YF2, and typeAll relies on it to pair each value with its entry.
const QStringList kRowEntries = {"TextFZv", "TextBZv", "TextFYF", "TextBYF"};
} // namespace

class TestFormCha2 : public QObject, private InterpolationDialogFixture<FormCha2> {
    Q_OBJECT

private slots:
    void init() { openDialog(); }
    void cleanup() { closeDialog(); }

    void opensWithOnlyTheRowsAndClose();
    void stateTable();
    void interpolates_data();
    void interpolates();
    void equalAbscissaeGiveNoResult();
    void clearEndsInTheOpeningState();
    void onlyCloseLeaves();
    void aNewDialogStartsEmpty();
    void layout();

private:
    void verifyOpeningState(bool clearEnabled) {
        // TextJZv is the entry for the computed Zv and TextJYF shows the result; clearEnabled is
        // false for a freshly opened dialog and true after cmdCle has been pressed.
        verifyInterpolationOpening(dialog.get(), kRowEntries, "TextJZv", "TextJYF", clearEnabled);
    }
    // Zv1, Zv2, YF1, YF2 and the computed Zv.
    void typeAll(const QStringList& values) {
        // The list needs at least five values: indexes 0 to 3 go to the row entries and index 4
        // goes to TextJZv.
        for (int i = 0; i < kRowEntries.size(); ++i) {
            type(kRowEntries[i], values[i]);
        }
        type("TextJZv", values[4]);
    }
};

void TestFormCha2::opensWithOnlyTheRowsAndClose() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("插入法计算中间值"));
    QVERIFY(!dialog->isModal());
    verifyOpeningState(false);
}

void TestFormCha2::stateTable() {
    for (const char* name : {"TextFZv", "TextBZv", "TextFYF"}) {
        type(QString::fromUtf8(name), "1");
    }
    // With three of the four row entries filled, TextJZv is still disabled; the fourth entry
    // enables it.
    QVERIFY(!entry("TextJZv")->isEnabled());
    type("TextBYF", "1");
    QVERIFY(entry("TextJZv")->isEnabled());
    QVERIFY(isWhite(entry("TextJZv")));
    QVERIFY(!button("cmdJS")->isEnabled());
    type("TextJZv", "1");
    QVERIFY(button("cmdJS")->isEnabled());
    QVERIFY(!button("cmdCle")->isEnabled());
    // An emptied entry counts as zero. The rows become (1, 1) and (0, 1), so YF is 1 at every Zv
    // and the result is 1.
    entry("TextBZv")->clear(); // rows (1, 1) and (0, 1)
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QCOMPARE(entry("TextJYF")->text(), QStringLiteral("1"));
    QVERIFY(isWhite(entry("TextJYF")));
    QVERIFY(button("cmdCle")->isEnabled());
}

void TestFormCha2::interpolates_data() {
    QTest::addColumn<QStringList>("values"); // Zv1 Zv2 YF1 YF2 Zv
    QTest::addColumn<QString>("result");
    // The slope is (1.94 - 1.99) / (32 - 30) = -0.025, so the result is 1.99 + 1.4 × -0.025 =
    // 1.955.
    QTest::newRow("30/1.99, 32/1.94 at 31.4")
        << QStringList{"30", "32", "1.99", "1.94", "31.4"} << QStringLiteral("1.955");
    // The slope is -0.08 / 5 = -0.016, giving 1.76 - 1.66 × 0.016 = 1.73344, which is shown as
    // 1.733.
    QTest::newRow("40/1.76, 45/1.68 at 41.66")
        << QStringList{"40", "45", "1.76", "1.68", "41.66"} << QStringLiteral("1.733");
    // A Zv outside the rows is extrapolated: 1.99 + (-2) × -0.025 = 2.04.
    QTest::newRow("extrapolated to 28")
        << QStringList{"30", "32", "1.99", "1.94", "28"} << QStringLiteral("2.04");
    QTest::newRow("at the second row")
        << QStringList{"30", "32", "1.99", "1.94", "32"} << QStringLiteral("1.94");
}

void TestFormCha2::interpolates() {
    QFETCH(QStringList, values);
    QFETCH(QString, result);
    typeAll(values);
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QCOMPARE(entry("TextJYF")->text(), result);
}

void TestFormCha2::equalAbscissaeGiveNoResult() {
    // Equal Zv values would make the slope divide by zero, so an exclamation message is expected
    // instead. TextJYF stays empty and cmdCle stays disabled.
    typeAll({"30", "30", "1.99", "1.94", "31"});
    interaction.expectMessage(MessageStyle::Exclamation,
                              QStringLiteral("两行的Zv值相同，无法插值！请输入两个不同的Zv值。"));
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QCOMPARE(entry("TextJYF")->text(), QString());
    QVERIFY(!button("cmdCle")->isEnabled());
}

void TestFormCha2::clearEndsInTheOpeningState() {
    typeAll({"30", "32", "1.99", "1.94", "31.4"});
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    QTest::mouseClick(button("cmdCle"), Qt::LeftButton);
    verifyOpeningState(true);
}

void TestFormCha2::onlyCloseLeaves() {
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Neither Escape nor close() dismisses the dialog. Only cmdEnd does, and it records a single
    // "close 5" move with the navigator.
    QTest::keyClick(entry("TextFZv"), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->close());
    QTest::mouseClick(button("cmdEnd"), Qt::LeftButton);
    QCOMPARE(navigator.moves, QList<QString>{QStringLiteral("close 5")});
}

void TestFormCha2::aNewDialogStartsEmpty() {
    typeAll({"30", "32", "1.99", "1.94", "31.4"});
    QTest::mouseClick(button("cmdJS"), Qt::LeftButton);
    // Assigning a new dialog destroys the old one. The new dialog is built from the same session
    // but shows none of the values computed before.
    dialog = std::make_unique<FormCha2>(*session);
    dialog->show();
    verifyOpeningState(false);
}

void TestFormCha2::layout() {
    QCOMPARE(dialog->size(), QSize(207, 268));
    const QList<QPair<QString, int>> lengths = {
        {"TextFZv", 4}, {"TextBZv", 4}, {"TextFYF", 5}, {"TextBYF", 5}, {"TextJZv", 6}};
    // Each entry is checked for its maximum length, and for accepting numbers only.
    verifyLengthsAndNumericRule(dialog.get(), lengths);
    // The last pair in lengths is TextJZv. The typing and the forced enabling of cmdCle below put
    // every control in the expected walk into an enabled state.
    entry(lengths.last().first)->setEnabled(false);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    type("TextBYF", "1");
    type("TextJZv", "1");
    button("cmdCle")->setEnabled(true);
    const QStringList expected = {"TextBZv", "TextFYF", "TextBYF", "TextJZv",
                                  "cmdJS",   "cmdEnd",  "cmdCle",  "TextFZv"};
    // The walk starts from TextFZv, so it begins at TextBZv and wraps back to TextFZv after
    // cmdCle, which makes eight steps.
    entry("TextFZv")->setFocus(Qt::TabFocusReason);
    QCOMPARE(walkByTab(expected.size()), expected);
}

QTEST_MAIN(TestFormCha2)
#include "tst_FormCha2.moc"
