// The candidate table opening and closing: "关闭", going with step 3, shown quickly, renewed by
// a new minimum, and a minimum without rows or no minimum at all.

#include "CandidateDialogFixture.h"
#include "calc/ContactSizing.h"
#include "design/TableLookUps.h"
#include "record/NumberText.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>
#include <QtTest>

class TestCandidateDialogOpening : public QObject, private CandidateDialogFixture {
    Q_OBJECT

private slots:
    void init() { showStepThree(); }
    void cleanup() { closeStepThree(); }

    void closeButtonClosesOnly();
    void dialogGoesWithStepThree();
    void newMinimumRenewsAnOpenTable();
    void opensQuickly();
    void noRowSaysWhy();
    void entriesWithoutAMinimumGiveNoTable_data();
    void entriesWithoutAMinimumGiveNoTable();
};

void TestCandidateDialogOpening::closeButtonClosesOnly() {
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdClose")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(entry("Textm")->text().isEmpty());
    QVERIFY(window->isVisible());
    // Opened again, it is computed anew.
    QVERIFY(openDialog());
    QVERIFY(window->candidateDialog());
}

void TestCandidateDialogOpening::dialogGoesWithStepThree() {
    typeRequiredM3q();
    QVERIFY(openDialog());
    // "下一步" hides step 3 for step 4: the table does not stay behind.
    window->hide();
    QVERIFY(!window->candidateDialog());
    const auto visible = [] {
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            shown += top->isVisible() ? 1 : 0;
        }
        return shown;
    };
    QCOMPARE(visible(), 0);
}

void TestCandidateDialogOpening::newMinimumRenewsAnOpenTable() {
    typeRequiredM3q();
    QVERIFY(openDialog());
    QCOMPARE(view->model()->rowCount(), 24);
    // A smaller ZE gives a smaller minimum: 8/(63) with m³q 4032 qualifies too.
    entry("TextZE")->selectAll();
    QTest::keyClicks(entry("TextZE"), "155");
    QVERIFY(window->candidateDialog());
    QCOMPARE(view->model()->rowCount(), 25);
    QVERIFY(rowOf(QStringLiteral("8"), QStringLiteral("(63)")).isValid());
}

// The table of the closed drive, 24 rows, computed in about a millisecond:
// the dialog is shown and painted in a moment (the figure is printed; only a
// gross slowness fails).
void TestCandidateDialogOpening::opensQuickly() {
    typeRequiredM3q();
    QElapsedTimer timer;
    timer.start();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    while (!(dialog->windowHandle() && dialog->windowHandle()->isExposed())) {
        QCoreApplication::processEvents();
        QVERIFY(timer.elapsed() < 5000);
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const qreal first = timer.nsecsElapsed() / 1e6;
    QCOMPARE(view->model()->rowCount(), 24);
    // Opened again: the dialog is kept, only the table is renewed.
    QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdClose")), Qt::LeftButton);
    timer.restart();
    QCOMPARE(openDialog(), dialog);
    while (!dialog->windowHandle()->isExposed()) {
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const qreal again = timer.nsecsElapsed() / 1e6;
    qInfo("candidate table shown: first %.1f ms, again %.1f ms", first, again);
    QVERIFY2(first < 200 && again < 200, qPrintable(QString::number(first)));
}

// A minimum beyond the table: the dialog says why no row qualifies, in the
// words m = auto stops with.
void TestCandidateDialogOpening::noRowSaysWhy() {
    QTest::keyClicks(entry("TextσH"), "150");
    entry("TextZE")->setFocus();
    QTest::keyClicks(entry("TextZE"), "9999");
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(view->model()->rowCount(), 0);
    const WormRowLookUp autoRow = LookUpWormRow(record);
    QVERIFY(autoRow.refusal);
    const QLabel* why = namedChild<QLabel>(dialog, QStringLiteral("labelNoRow"));
    QVERIFY(why->isVisible());
    QCOMPARE(why->text(), QString::fromStdString(autoRow.refusal->text));
    QVERIFY(why->text().contains(QStringLiteral("超出蜗杆基本参数表的范围")));
    QVERIFY(namedChild<QLabel>(dialog, QStringLiteral("labelRequired"))
                ->text()
                .contains(QStringLiteral("没有满足的行")));
    QVERIFY(!namedChild<QLabel>(dialog, QStringLiteral("labelLegend"))->isVisible());
    QVERIFY(!namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose"))->isEnabled());
    // A ZE that lets rows qualify again: the reason goes.
    entry("TextZE")->selectAll();
    QTest::keyClicks(entry("TextZE"), "160");
    QVERIFY(window->candidateDialog());
    QVERIFY(!why->isVisible());
    QCOMPARE(view->model()->rowCount(), 24);
}

// [σH] or ZE empty or 0: no table of every row "≥0", but the refusal the
// required m³q gives, the focus in the entry concerned. Another [σH] in its
// range is checked on the way into ZE and the table follows the new minimum.
void TestCandidateDialogOpening::entriesWithoutAMinimumGiveNoTable_data() {
    QTest::addColumn<QString>("sigmaH"); // typed over 150; "keep": left as it is
    QTest::addColumn<QString>("ZE");     // typed over 160 the same way
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    const QString keep = QStringLiteral("keep");
    QTest::newRow("ZE emptied") << keep << QString()
                                << "未输入弹性系数ZE，无法计算m³q，其后的输入框无法输入。"
                                << "TextZE";
    QTest::newRow("ZE 0") << keep << "0"
                          << "弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。"
                          << "TextZE";
    QTest::newRow("[σH] emptied") << QString() << keep
                                  << "未输入蜗轮许用接触应力[σH]，弹性系数ZE无法输入。"
                                  << "TextσH";
    QTest::newRow("[σH] 0") << "0" << keep << "蜗轮许用接触应力[σH]取值不在规定范围内！"
                            << "TextσH";
    QTest::newRow("[σH] 140, checked on the way") << "140" << keep << QString() << QString();
}
void TestCandidateDialogOpening::entriesWithoutAMinimumGiveNoTable() {
    QFETCH(QString, sigmaH);
    QFETCH(QString, ZE);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    typeRequiredM3q();
    const auto retype = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    };
    if (ZE != u"keep") {
        retype(entry("TextZE"), ZE);
    }
    if (sigmaH != u"keep") {
        retype(entry("TextσH"), sigmaH);
    }
    QVERIFY(candidatesButton()->isEnabled());
    if (!message.isEmpty()) {
        interaction.expectMessage(MessageStyle::Exclamation, message);
    }
    QTest::mouseClick(candidatesButton(), Qt::LeftButton);
    if (message.isEmpty()) {
        QTRY_VERIFY(window->candidateDialog());
        DesignRecord expected = record;
        QVERIFY(!ComputeRequiredM3q(expected, "160").refusal);
        const QString heading =
            namedChild<QLabel>(window->candidateDialog(), QStringLiteral("labelRequired"))->text();
        QVERIFY2(heading.contains(QStringLiteral("要求m³q≥") +
                                  QString::fromStdString(numberText(expected.m3qMin)) + u'，'),
                 qPrintable(heading));
        QCOMPARE(entry("Textm3q1")->text(), QString::fromStdString(numberText(expected.m3qMin)));
        return;
    }
    QTRY_VERIFY(interaction.verifyDone().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), entry(focused.toUtf8().constData()));
    QTest::qWait(50);
    QVERIFY(!window->candidateDialog());
}

QTEST_MAIN(TestCandidateDialogOpening)
#include "tst_CandidateDialogOpening.moc"
