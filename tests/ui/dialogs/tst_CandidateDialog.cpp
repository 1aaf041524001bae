// The candidate table of step 3: the button that opens it, the table it shows
// (the design's own table, sortable, stopped rows grey), "选用" and a double
// click typing the row into step 3, and the dialog going with step 3.

#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "calc/ContactSizing.h"
#include "design/CandidateTable.h"
#include "design/DesignRun.h"
#include "design/TableLookUps.h"
#include "dialogs/CandidateDialog.h"
#include "dialogs/CandidateModel.h"
#include "record/NumberText.h"
#include "steps/Formm3q.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWindow>
#include <QtTest>

#include <cmath>

namespace {

Design closedDrive() {
    QFile file(QStringLiteral(WORMDRIVE_TEST_DATA "/design/candidates_closed.design"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no design");
    }
    std::string error;
    const auto design = Design::parse(file.readAll().toStdString(), "closed.design", &error);
    if (!design) {
        qFatal("%s", error.c_str());
    }
    return *design;
}

} // namespace

class TestCandidateDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonOpensWithTheWormEntries();
    void tableIsTheDesignsTable();
    void stoppedRowsAreGreyWithTheirReason();
    void headsSortTheTable_data();
    void headsSortTheTable();
    void chooseTypesTheRowIntoStepThree();
    void doubleClickChoosesToo();
    void closeButtonClosesOnly();
    void dialogGoesWithStepThree();
    void withoutHTheTableSaysWhatItAssumed();
    void newMinimumRenewsAnOpenTable();
    void opensQuickly();
    void madeAheadPaintsTheImageItShowsWith();
    void noRowSaysWhy();
    void entriesWithoutAMinimumGiveNoTable_data();
    void entriesWithoutAMinimumGiveNoTable();
    void stoppedRowAsksFirst_data();
    void stoppedRowAsksFirst();
    void doubleClickOnAStoppedRowAsksOnce();
    void inactiveSelectionReads_data();
    void inactiveSelectionReads();
    void noteReadsAsText();

private:
    QLineEdit* entry(const char* name) {
        return namedChild<QLineEdit>(window.get(), QString::fromUtf8(name));
    }
    QPushButton* candidatesButton() {
        return namedChild<QPushButton>(window.get(), QStringLiteral("cmdCandidates"));
    }
    // [σH] and ZE typed: the required m³q is shown and the worm entries open.
    void typeRequiredM3q() {
        QTest::keyClicks(entry("TextσH"), "150");
        entry("TextZE")->setFocus();
        QTest::keyClicks(entry("TextZE"), "160");
    }
    CandidateDialog* openDialog() {
        QTest::mouseClick(candidatesButton(), Qt::LeftButton);
        CandidateDialog* dialog = window->candidateDialog();
        if (dialog) {
            view = namedChild<QTableView>(dialog, QStringLiteral("tableCandidates"));
        }
        return dialog;
    }
    // The row of the view showing that m and d1.
    QModelIndex rowOf(const QString& m, const QString& d1) {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, CandidateModel::M);
            if (index.data().toString() == m &&
                index.siblingAtColumn(CandidateModel::D1).data().toString() == d1) {
                return index;
            }
        }
        return {};
    }

    DesignRecord record;
    ScriptedInteraction interaction;
    RecordingNavigator navigator;
    LookedUpEntries lookedUp;
    std::unique_ptr<Session> session;
    std::unique_ptr<Formm3q> window;
    QTableView* view = nullptr;
};

void TestCandidateDialog::init() {
    // The record as steps 1 and 2 of the design leave it, h of step 5 given.
    DesignResult before;
    const auto point = DesignRun(closedDrive()).runToRequiredM3q(before);
    QVERIFY(point);
    record = point->result.record;
    record.m3qMin = 0;
    record.hHeat = 15;
    interaction.reset();
    navigator = {};
    navigator.choices.wheelMaterialIndex = point->wheelMaterialIndex;
    navigator.choices.wheelMaterialText = QStringLiteral("CuSn10P1金属型");
    navigator.choices.loadCharacter = QStringLiteral("载荷均匀");
    navigator.choices.workingCondition = point->workingCondition;
    navigator.choices.wormMaterialIndex = point->wormMaterialIndex;
    session = std::make_unique<Session>(Session{record, interaction, navigator, lookedUp});
    window = std::make_unique<Formm3q>(*session);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    view = nullptr;
}

void TestCandidateDialog::cleanup() {
    window.reset();
    VERIFY_INTERACTION_DONE(interaction);
}

void TestCandidateDialog::buttonOpensWithTheWormEntries() {
    QVERIFY(!candidatesButton()->isEnabled());
    QTest::keyClicks(entry("TextσH"), "150");
    QVERIFY(!candidatesButton()->isEnabled());
    entry("TextZE")->setFocus();
    QTest::keyClicks(entry("TextZE"), "160");
    QVERIFY(entry("Textm3q")->isEnabled());
    QVERIFY(candidatesButton()->isEnabled());
    QCOMPARE(candidatesButton()->text(), QStringLiteral("候选方案"));
    QVERIFY(!candidatesButton()->toolTip().isEmpty());
    // After the m entry in the tab order, before "显示参数".
    QCOMPARE(entry("Textm")->nextInFocusChain(), candidatesButton());
    QCOMPARE(candidatesButton()->nextInFocusChain(), window->showButton());
    // It overlaps no other control of the window.
    for (QWidget* other : window->findChildren<QWidget*>()) {
        if (other != candidatesButton() && other->parentWidget() == window.get() &&
            other->isVisible()) {
            QVERIFY2(!other->geometry().intersects(candidatesButton()->geometry()),
                     qPrintable(other->objectName()));
        }
    }
    QVERIFY(window->rect().contains(candidatesButton()->geometry()));
}

void TestCandidateDialog::tableIsTheDesignsTable() {
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("候选方案"));
    const CandidateTable table = ComputeCandidateTable(closedDrive());
    QCOMPARE(view->model()->rowCount(), static_cast<int>(table.candidates.size()));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const Candidate& expected = table.candidates[static_cast<std::size_t>(row)];
        const auto cell = [&](int column) { return view->model()->index(row, column).data(); };
        QCOMPARE(cell(CandidateModel::M).toString(), QString::fromStdString(expected.row.mText));
        QCOMPARE(cell(CandidateModel::A).toString(),
                 QString::fromStdString(numberText(expected.a)));
        QCOMPARE(cell(CandidateModel::Verdict).toString(),
                 QString::fromStdString(CandidateVerdict(expected)));
    }
    const auto heads = [&](int column) {
        return view->model()->headerData(column, Qt::Horizontal).toString();
    };
    QCOMPARE(heads(CandidateModel::A), QStringLiteral("a(mm)"));
    QCOMPARE(heads(CandidateModel::Vs), QStringLiteral("Vs(m/s)"));
    QCOMPARE(heads(CandidateModel::DeltaT), QStringLiteral("Δt(℃)"));
    // The row m = auto takes is current and highlighted: 6.3/112, the
    // smallest m³q without brackets, though it stops in step 5 and 8/80 has
    // the smaller a among the complete rows.
    QVERIFY(table.tableChoice);
    const QModelIndex best = rowOf(QStringLiteral("6.3"), QStringLiteral("112"));
    QCOMPARE(best.row(), static_cast<int>(*table.tableChoice));
    QCOMPARE(view->currentIndex().row(), best.row());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex cell = view->model()->index(row, CandidateModel::M);
        QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), row == best.row());
        QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), row == best.row());
    }
    // A legend of one line says what the highlight means.
    const QLabel* legend = namedChild<QLabel>(dialog, QStringLiteral("labelLegend"));
    QVERIFY(legend->isVisible());
    QVERIFY(legend->text().contains(QStringLiteral("m取auto")));
    QVERIFY(!legend->text().contains(u'\n'));
    QVERIFY(!legend->wordWrap());
    QVERIFY(legend->sizeHint().height() < 2 * QFontMetrics(legend->font()).height());
    QVERIFY(legend->width() >= legend->sizeHint().width());
    // Bracketed diameters show in brackets.
    QVERIFY(rowOf(QStringLiteral("8"), QStringLiteral("(100)")).isValid());
    const QLabel* heading = namedChild<QLabel>(dialog, QStringLiteral("labelRequired"));
    QVERIFY(heading->text().contains(QStringLiteral("4044.81")));
}

void TestCandidateDialog::stoppedRowsAreGreyWithTheirReason() {
    typeRequiredM3q();
    QVERIFY(openDialog());
    const QModelIndex kv = rowOf(QStringLiteral("20"), QStringLiteral("160"));
    QVERIFY(kv.isValid());
    QCOMPARE(kv.data(Qt::ForegroundRole).value<QBrush>().color(),
             QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(kv.data(Qt::ToolTipRole).toString().contains(QStringLiteral("第4步 检验Kv")));
    QVERIFY(kv.data(Qt::ToolTipRole).toString().contains(QStringLiteral("不可用")));
    QCOMPARE(kv.siblingAtColumn(CandidateModel::Eta).data().toString(), QStringLiteral("—"));
    QCOMPARE(kv.siblingAtColumn(CandidateModel::V2).data().toString(), QStringLiteral("3.04"));
    const QModelIndex complete = rowOf(QStringLiteral("10"), QStringLiteral("90"));
    QVERIFY(!complete.data(Qt::ForegroundRole).isValid());
    QVERIFY(!complete.data(Qt::ToolTipRole).isValid());
    const QModelIndex bracketed = rowOf(QStringLiteral("10"), QStringLiteral("(71)"));
    QVERIFY(bracketed.data(Qt::ToolTipRole).toString().contains(QStringLiteral("带括号")));
}

void TestCandidateDialog::headsSortTheTable_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("named");
    QTest::newRow("V2 descending") << int(CandidateModel::V2) << int(Qt::DescendingOrder)
                                   << QStringLiteral("按蜗轮圆周速度V2从大到小排列");
    QTest::newRow("m³q ascending") << int(CandidateModel::M3q) << int(Qt::AscendingOrder)
                                   << QStringLiteral("按m³q从小到大排列");
    QTest::newRow("q ascending") << int(CandidateModel::Q) << int(Qt::AscendingOrder)
                                 << QStringLiteral("按直径系数q从小到大排列");
    QTest::newRow("Δt ascending") << int(CandidateModel::DeltaT) << int(Qt::AscendingOrder)
                                  << QStringLiteral("按温升Δt从小到大排列");
    QTest::newRow("a descending") << int(CandidateModel::A) << int(Qt::DescendingOrder)
                                  << QStringLiteral("按中心距a从大到小排列");
}
void TestCandidateDialog::headsSortTheTable() {
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QString, named);
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(view->isSortingEnabled());
    const QLabel* heading = namedChild<QLabel>(dialog, QStringLiteral("labelRequired"));
    QVERIFY2(heading->text().contains(QStringLiteral("按中心距a从小到大排列")),
             qPrintable(heading->text()));
    // The engineer clicks the head (twice for descending).
    const int x = view->horizontalHeader()->sectionViewportPosition(column) + 5;
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    if (view->horizontalHeader()->sortIndicatorOrder() != Qt::SortOrder(order)) {
        QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), column);
    QCOMPARE(int(view->horizontalHeader()->sortIndicatorOrder()), order);
    // The heading names the order the engineer chose.
    QVERIFY2(heading->text().contains(named), qPrintable(heading->text()));
    // The row m = auto takes stays highlighted wherever it went.
    const QModelIndex best = rowOf(QStringLiteral("6.3"), QStringLiteral("112"));
    QVERIFY(best.data(Qt::BackgroundRole).isValid());
    // Numbers sort as numbers ("10.000" after "8.960"), unknown values last.
    QList<double> values;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QString text = view->model()->index(row, column).data().toString();
        values << (text == u"—" ? std::numeric_limits<double>::infinity() : text.toDouble());
    }
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (order == Qt::AscendingOrder) {
            QVERIFY(values[i - 1] <= values[i]);
        } else {
            QVERIFY(values[i - 1] >= values[i]);
        }
    }
}

void TestCandidateDialog::chooseTypesTheRowIntoStepThree() {
    typeRequiredM3q();
    QVERIFY(!window->showButton()->isEnabled());
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    view->setCurrentIndex(rowOf(QStringLiteral("8"), QStringLiteral("(100)")));
    QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!window->candidateDialog());
    QCOMPARE(entry("Textm3q")->text(), QStringLiteral("6400"));
    QCOMPARE(entry("Textq")->text(), QStringLiteral("12.500"));
    QCOMPARE(entry("Textd1")->text(), QStringLiteral("100"));
    QCOMPARE(entry("Textm")->text(), QStringLiteral("8"));
    // Step 3 reacts as to typing: the m entry's change enables "显示参数".
    QVERIFY(window->showButton()->isEnabled());
    QVERIFY(!window->nextButton()->isEnabled());
    QCOMPARE(record.q, 0.0f); // the entries alone change nothing in the record
    QTest::mouseClick(window->showButton(), Qt::LeftButton);
    QCOMPARE(record.q, 12.5f);
    QCOMPARE(record.d1, 100.0f);
    QCOMPARE(record.m, 8.0f);
    QVERIFY(window->nextButton()->isEnabled());
}

void TestCandidateDialog::doubleClickChoosesToo() {
    typeRequiredM3q();
    QVERIFY(openDialog());
    const QModelIndex row = rowOf(QStringLiteral("12.5"), QStringLiteral("112"));
    const QRect cell = view->visualRect(row);
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    Q_UNUSED(cell);
    QVERIFY(!window->candidateDialog());
    QCOMPARE(entry("Textm3q")->text(), QStringLiteral("17500"));
    QCOMPARE(entry("Textq")->text(), QStringLiteral("8.960"));
    QCOMPARE(entry("Textd1")->text(), QStringLiteral("112"));
    QCOMPARE(entry("Textm")->text(), QStringLiteral("12.5"));
}

void TestCandidateDialog::closeButtonClosesOnly() {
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

void TestCandidateDialog::dialogGoesWithStepThree() {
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

void TestCandidateDialog::withoutHTheTableSaysWhatItAssumed() {
    record.hHeat = 0;
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    const QString note = namedChild<QLabel>(dialog, QStringLiteral("labelNote"))->text();
    QVERIFY2(note.contains(QStringLiteral("h=12")), qPrintable(note));
    Design design = closedDrive();
    design.set("hHeat", "12");
    const CandidateTable table = ComputeCandidateTable(design);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QCOMPARE(view->model()->index(row, CandidateModel::Verdict).data().toString(),
                 QString::fromStdString(CandidateVerdict(table.candidates[std::size_t(row)])));
    }
}

void TestCandidateDialog::newMinimumRenewsAnOpenTable() {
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
void TestCandidateDialog::opensQuickly() {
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

// Made ahead, the dialog is painted into the image it shows with, at the size
// it shows at (this screen is narrower than the dialog): its showing makes no
// new image to write into.
void TestCandidateDialog::madeAheadPaintsTheImageItShowsWith() {
    auto* dialog = window->findChild<CandidateDialog*>();
    QVERIFY(dialog && !dialog->isVisible());
    dialog->prepare();
    QBackingStore* store = dialog->backingStore();
    QVERIFY(store);
    QCOMPARE(store->size(), dialog->size());
    const QSize madeAhead = store->size();
    typeRequiredM3q();
    QCOMPARE(openDialog(), dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->size(), madeAhead);
    QCOMPARE(store->size(), madeAhead);
}

// A minimum beyond the table: the dialog says why no row qualifies, in the
// words m = auto stops with.
void TestCandidateDialog::noRowSaysWhy() {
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
void TestCandidateDialog::entriesWithoutAMinimumGiveNoTable_data() {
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
void TestCandidateDialog::entriesWithoutAMinimumGiveNoTable() {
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

// "选用" on a row that stops on the way asks first; "否" leaves the table as it was.
void TestCandidateDialog::stoppedRowAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: typed") << true;
    QTest::newRow("no: nothing typed") << false;
}
void TestCandidateDialog::stoppedRowAsksFirst() {
    QFETCH(bool, yes);
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    view->setCurrentIndex(rowOf(QStringLiteral("20"), QStringLiteral("(140)")));
    interaction.expectMessage(MessageStyle::Question,
                              QStringLiteral("m=20、d1=(140)的方案将在第4步停止（Kv不可用）。\r\n"
                                             "仍然选用吗？"),
                              yes ? Interaction::Answer::Yes : Interaction::Answer::No);
    QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose")), Qt::LeftButton);
    QCOMPARE(dialog->isVisible(), !yes);
    QCOMPARE(entry("Textm")->text(), yes ? QStringLiteral("20") : QString());
    QCOMPARE(entry("Textd1")->text(), yes ? QStringLiteral("140") : QString());
    // A complete row is typed without a question.
    if (!yes) {
        view->setCurrentIndex(rowOf(QStringLiteral("8"), QStringLiteral("80")));
        QTest::mouseClick(namedChild<QPushButton>(dialog, QStringLiteral("cmdChoose")),
                          Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(entry("Textm")->text(), QStringLiteral("8"));
    }
}

// A double click both activates and double-clicks the row: one question.
void TestCandidateDialog::doubleClickOnAStoppedRowAsksOnce() {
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
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(entry("Textm")->text(), QStringLiteral("6.3"));
    QCOMPARE(interaction.calls.size(), 1);
}

namespace {
// The contrast of two colours as the web's accessibility rules reckon it.
double contrast(QColor one, QColor two) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double a = luminance(one), b = luminance(two);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
} // namespace

// The dialog inactive (step 3 active), the selected row is grey with text
// that reads on it: the selected row's darkest ink against its background.
void TestCandidateDialog::inactiveSelectionReads_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("d1");
    QTest::newRow("the row m = auto takes") << "6.3"
                                            << "112";
    QTest::newRow("a stopped row") << "20"
                                   << "(140)";
    QTest::newRow("a complete row") << "10"
                                    << "90";
}
void TestCandidateDialog::inactiveSelectionReads() {
    QFETCH(QString, m);
    QFETCH(QString, d1);
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    const QModelIndex row = rowOf(m, d1);
    view->setCurrentIndex(row);
    view->scrollTo(row);
    window->activateWindow();
    QTRY_VERIFY(!dialog->isActiveWindow());
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->visualRect(row.siblingAtColumn(CandidateModel::A));
    const QColor background = image.pixelColor(cell.left() + 3, cell.center().y());
    QCOMPARE(background, view->palette().color(QPalette::Inactive, QPalette::Highlight));
    QColor ink = background;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < qGray(ink.rgb())) {
                ink = image.pixelColor(x, y);
            }
        }
    }
    QVERIFY2(contrast(ink, background) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2").arg(ink.name(), background.name())));
}

// The note under the table: ρ′ set as one symbol, its lines with the spacing
// of ordinary text, not the face's bare em.
void TestCandidateDialog::noteReadsAsText() {
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    const QLabel* note = namedChild<QLabel>(dialog, QStringLiteral("labelNote"));
    QCOMPARE(note->textFormat(), Qt::RichText);
    QVERIFY(note->text().contains(QStringLiteral("letter-spacing")));
    QVERIFY(note->text().contains(QStringLiteral("YF由表中查取")));
    const int lineHeight = QFontMetrics(note->font()).height();
    const int lines = note->height() / lineHeight;
    QVERIFY2(lines >= 2, qPrintable(QString::number(note->height())));
    QVERIFY2(note->height() >= lines * lineHeight * 1.2,
             qPrintable(QStringLiteral("%1 px for %2 lines of %3 px")
                            .arg(note->height())
                            .arg(lines)
                            .arg(lineHeight)));
}

QTEST_MAIN(TestCandidateDialog)
#include "tst_CandidateDialog.moc"
