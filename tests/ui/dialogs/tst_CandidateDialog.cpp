// The candidate table of step 3: the button that opens it, the table it shows
// (the design's own table, sortable, stopped rows grey), "选用" and a double
// click typing the row into step 3, and the dialog going with step 3.

#include "RecordingNavigator.h"
#include "ScriptedInteraction.h"
#include "WindowProbe.h"
#include "design/CandidateTable.h"
#include "design/DesignRun.h"
#include "dialogs/CandidateDialog.h"
#include "dialogs/CandidateModel.h"
#include "record/NumberText.h"
#include "steps/Formm3q.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QtTest>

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
    // The complete row with the smallest a is current and highlighted.
    const QModelIndex best = rowOf(QStringLiteral("8"), QStringLiteral("80"));
    QCOMPARE(view->currentIndex().row(), best.row());
    QVERIFY(best.data(Qt::BackgroundRole).isValid());
    QVERIFY(!best.siblingAtRow(0).data(Qt::BackgroundRole).isValid());
    QVERIFY(best.data(Qt::FontRole).value<QFont>().bold());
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
    QTest::newRow("V2 descending") << int(CandidateModel::V2) << int(Qt::DescendingOrder);
    QTest::newRow("m³q ascending") << int(CandidateModel::M3q) << int(Qt::AscendingOrder);
    QTest::newRow("q ascending") << int(CandidateModel::Q) << int(Qt::AscendingOrder);
    QTest::newRow("Δt ascending") << int(CandidateModel::DeltaT) << int(Qt::AscendingOrder);
}
void TestCandidateDialog::headsSortTheTable() {
    QFETCH(int, column);
    QFETCH(int, order);
    typeRequiredM3q();
    QVERIFY(openDialog());
    QVERIFY(view->isSortingEnabled());
    // The engineer clicks the head (twice for descending).
    const int x = view->horizontalHeader()->sectionViewportPosition(column) + 5;
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    if (view->horizontalHeader()->sortIndicatorOrder() != Qt::SortOrder(order)) {
        QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), column);
    QCOMPARE(int(view->horizontalHeader()->sortIndicatorOrder()), order);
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

QTEST_MAIN(TestCandidateDialog)
#include "tst_CandidateDialog.moc"
