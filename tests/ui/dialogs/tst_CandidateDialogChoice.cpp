// "选用" and a double click on the candidate table typing the row into step 3, and the question
// asked first for a row that stops on the way.

#include "CandidateDialogFixture.h"

#include <QtTest>

// Each test starts from a freshly shown step 3, because QtTest runs init before every test
// function and cleanup after it. The fixture supplies the members used below: window, view,
// record, interaction, entry, rowOf and openDialog.
class TestCandidateDialogChoice : public QObject, private CandidateDialogFixture {
    Q_OBJECT

private slots:
    void init() { showStepThree(); }
    void cleanup() { closeStepThree(); }

    void chooseTypesTheRowIntoStepThree();
    void doubleClickChoosesToo();
    void stoppedRowAsksFirst_data();
    void stoppedRowAsksFirst();
    void doubleClickOnAStoppedRowAsksOnce();
};

void TestCandidateDialogChoice::chooseTypesTheRowIntoStepThree() {
    typeRequiredM3q();
    // "显示参数" is checked as closed before the dialog opens, so that the later check shows the
    // choice itself opened it.
    QVERIFY(!window->showButton()->isEnabled());
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    // rows are found by their m and d1 texts as the table shows them; d1 appears there as "(100)"
    // but is typed into Textd1 as "100".
    view->setCurrentIndex(rowOf(QStringLiteral("8"), QStringLiteral("(100)")));
    QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // A null candidateDialog means the dialog is not just hidden: the window no longer keeps it.
    QVERIFY(!window->candidateDialog());
    QCOMPARE(entry("Textm3q")->text(), QStringLiteral("6400"));
    // q is typed with three decimals, so 12.5 becomes "12.500".
    QCOMPARE(entry("Textq")->text(), QStringLiteral("12.500"));
    QCOMPARE(entry("Textd1")->text(), QStringLiteral("100"));
    QCOMPARE(entry("Textm")->text(), QStringLiteral("8"));
    // Step 3 reacts as to typing: the m entry's change enables "显示参数".
    QVERIFY(window->showButton()->isEnabled());
    QVERIFY(!window->nextButton()->isEnabled());
    // Only "显示参数" copies the entries into the record, so q is still 0 here and 12.5 after the
    // click.
    QCOMPARE(record.q, 0.0f); // the entries alone change nothing in the record
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QCOMPARE(record.q, 12.5f);
    QCOMPARE(record.d1, 100.0f);
    QCOMPARE(record.m, 8.0f);
    QVERIFY(window->nextButton()->isEnabled());
}

void TestCandidateDialogChoice::doubleClickChoosesToo() {
    typeRequiredM3q();
    QVERIFY(openDialog());
    const QModelIndex row = rowOf(QStringLiteral("12.5"), QStringLiteral("112"));
    const QRect cell = view->visualRect(row);
    // The row is scrolled into the viewport first, and its rectangle is read again afterwards
    // because scrolling moves it.
    view->scrollTo(row);
    // A single click before the double click gives the press sequence of a real double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    Q_UNUSED(cell);
    QVERIFY(!window->candidateDialog());
    // Row m=12.5, d1=112 types m³q 17500 and q 8.960, which differs from the row chosen by button.
    QCOMPARE(entry("Textm3q")->text(), QStringLiteral("17500"));
    QCOMPARE(entry("Textq")->text(), QStringLiteral("8.960"));
    QCOMPARE(entry("Textd1")->text(), QStringLiteral("112"));
    QCOMPARE(entry("Textm")->text(), QStringLiteral("12.5"));
}

// "选用" on a row that stops on the way asks first; "否" leaves the table as it was.
void TestCandidateDialogChoice::stoppedRowAsksFirst_data() {
    // Each data row runs stoppedRowAsksFirst once, answering the question with Yes or with No.
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: typed") << true;
    QTest::newRow("no: nothing typed") << false;
}
void TestCandidateDialogChoice::stoppedRowAsksFirst() {
    QFETCH(bool, yes);
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    view->setCurrentIndex(rowOf(QStringLiteral("20"), QStringLiteral("(140)")));
    // The answer is scripted before the click that raises the question; the text names the step
    // where the row stops and the reason.
    interaction.expectMessage(MessageStyle::Question,
                              QStringLiteral("m=20、d1=(140)的方案将在第4步停止（Kv不可用）。\r\n"
                                             "仍然选用吗？"),
                              yes ? Interaction::Answer::Yes : Interaction::Answer::No);
    QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose")), Qt::LeftButton);
    // After Yes the dialog is hidden and the row is typed; after No it stays open and the entries
    // stay empty.
    QCOMPARE(dialog->isVisible(), !yes);
    QCOMPARE(entry("Textm")->text(), yes ? QStringLiteral("20") : QString());
    QCOMPARE(entry("Textd1")->text(), yes ? QStringLiteral("140") : QString());
    // A complete row is typed without a question.
    if (!yes) {
        // The dialog is still open after No, so a complete row can be chosen in it; no message is
        // scripted for this click.
        view->setCurrentIndex(rowOf(QStringLiteral("8"), QStringLiteral("80")));
        QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose")),
                          Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(entry("Textm")->text(), QStringLiteral("8"));
    }
}

// A double click both activates and double-clicks the row: one question.
void TestCandidateDialogChoice::doubleClickOnAStoppedRowAsksOnce() {
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    const QModelIndex row = rowOf(QStringLiteral("6.3"), QStringLiteral("112"));
    view->scrollTo(row);
    const QPoint at = view->visualRect(row).center();
    interaction.expectMessage(
        MessageStyle::Question,
        QStringLiteral("m=6.3、d1=112的方案将在第5步停止（温升不合格）。\r\n仍然选用吗？"),
        Interaction::Answer::Yes);
    // The double click both activates and double-clicks the row, yet the calls count must be 1:
    // only one question.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(entry("Textm")->text(), QStringLiteral("6.3"));
    QCOMPARE(interaction.calls.size(), 1);
}

QTEST_MAIN(TestCandidateDialogChoice)
#include "tst_CandidateDialogChoice.moc"
