// The candidate table of step 3: the button that opens it, the table it shows
// (the design's own table, sortable, stopped rows grey), its legend and note, the
// image it is painted into ahead, and the selected row readable with the dialog inactive.

#include "CandidateDialogFixture.h"
#include "design/CandidateTable.h"
#include "record/NumberText.h"

#include <QBackingStore>
#include <QHeaderView>
#include <QLabel>
#include <QtTest>

#include <cmath>

// Private inheritance gives each slot the fixture's step-3 window, the view and its helpers. init
// shows step 3 afresh before each test, and cleanup drops it and checks that every scripted box
// was shown.
class TestCandidateDialog : public QObject, private CandidateDialogFixture {
    Q_OBJECT

private slots:
    void init() { showStepThree(); }
    void cleanup() { closeStepThree(); }

    void buttonOpensWithTheWormEntries();
    void tableIsTheDesignsTable();
    void stoppedRowsAreGreyWithTheirReason();
    // Feeds one row for each column and direction to headsSortTheTable.
    void headsSortTheTable_data();
    void headsSortTheTable();
    void withoutHTheTableSaysWhatItAssumed();
    void madeAheadPaintsTheImageItShowsWith();
    void inactiveSelectionReads_data();
    void inactiveSelectionReads();
    void noteReadsAsText();
};

void TestCandidateDialog::buttonOpensWithTheWormEntries() {
    // With nothing typed the button is off, and [σH] on its own is still not enough.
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
    // Tab order: the m entry, then this button, then the show button.
    QCOMPARE(candidatesButton()->nextInFocusChain(), window->showButton());
    // It overlaps no other control of the window.
    for (QWidget* other : window->findChildren<QWidget*>()) {
        // Only direct, visible children are compared: a nested widget's geometry is in its
        // parent's coordinates, so it cannot be set against the button's.
        if (other != candidatesButton() && other->parentWidget() == window.get() &&
            other->isVisible()) {
            QVERIFY2(!other->geometry().intersects(candidatesButton()->geometry()),
                     qPrintable(other->objectName()));
        }
    }
    // A direct child's geometry is in the window's own coordinates, so this checks that the button
    // lies wholly inside the window.
    QVERIFY(window->rect().contains(candidatesButton()->geometry()));
}

void TestCandidateDialog::tableIsTheDesignsTable() {
    typeRequiredM3q();
    CandidateDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("候选方案"));
    // The table is worked out from the design file, apart from the dialog, so the two can be
    // compared row by row.
    const CandidateTable table = ComputeCandidateTable(closedDrive());
    QCOMPARE(view->model()->rowCount(), static_cast<int>(table.candidates.size()));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        // rowCount is an int and candidates is indexed by size_t, hence the cast.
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
    // The view row can stand for the candidate index only because the view's rows follow
    // table.candidates in order, as the loop above has checked.
    QCOMPARE(best.row(), static_cast<int>(*table.tableChoice));
    QCOMPARE(view->currentIndex().row(), best.row());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex cell = view->model()->index(row, CandidateModel::M);
        // Only the chosen row has a background and a bold font; every other row uses the default.
        QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), row == best.row());
        QCOMPARE(cell.data(Qt::FontRole).value<QFont>().bold(), row == best.row());
    }
    // A legend of one line says what the highlight means.
    const QLabel* legend = namedChild<QLabel>(dialog, QStringLiteral("labelLegend"));
    QVERIFY(legend->isVisible());
    QVERIFY(legend->text().contains(QStringLiteral("m取auto")));
    QVERIFY(!legend->text().contains(u'\n'));
    QVERIFY(!legend->wordWrap());
    // The hint is less than two font lines high, so the legend fits on one; the width check below
    // means it is not cut short either.
    QVERIFY(legend->sizeHint().height() < 2 * QFontMetrics(legend->font()).height());
    QVERIFY(legend->width() >= legend->sizeHint().width());
    // Bracketed diameters show in brackets.
    QVERIFY(rowOf(QStringLiteral("8"), QStringLiteral("(100)")).isValid());
    const QLabel* heading = namedChild<QLabel>(dialog, QStringLiteral("labelRequired"));
    // The heading shows the required m³q worked out from [σH] = 150 and ZE = 160.
    QVERIFY(heading->text().contains(QStringLiteral("4044.81")));
}

void TestCandidateDialog::stoppedRowsAreGreyWithTheirReason() {
    typeRequiredM3q();
    QVERIFY(openDialog());
    // The row m = 20 with d1 = 160 stops at the Kv check of step 4.
    const QModelIndex kv = rowOf(QStringLiteral("20"), QStringLiteral("160"));
    QVERIFY(kv.isValid());
    // Stopped rows take the disabled text colour of the application palette.
    QCOMPARE(kv.data(Qt::ForegroundRole).value<QBrush>().color(),
             QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(kv.data(Qt::ToolTipRole).toString().contains(QStringLiteral("第4步 检验Kv")));
    QVERIFY(kv.data(Qt::ToolTipRole).toString().contains(QStringLiteral("不可用")));
    // η was never reached for this row, so it shows a dash, while V2, worked out before the stop,
    // still shows 3.04.
    QCOMPARE(kv.siblingAtColumn(CandidateModel::Eta).data().toString(), QStringLiteral("—"));
    QCOMPARE(kv.siblingAtColumn(CandidateModel::V2).data().toString(), QStringLiteral("3.04"));
    const QModelIndex complete = rowOf(QStringLiteral("10"), QStringLiteral("90"));
    // A complete row sets no foreground and no tooltip, so it keeps the view's default look.
    QVERIFY(!complete.data(Qt::ForegroundRole).isValid());
    QVERIFY(!complete.data(Qt::ToolTipRole).isValid());
    const QModelIndex bracketed = rowOf(QStringLiteral("10"), QStringLiteral("(71)"));
    // A row with a bracketed diameter explains the brackets in its tooltip, whether or not it
    // stopped.
    QVERIFY(bracketed.data(Qt::ToolTipRole).toString().contains(QStringLiteral("带括号")));
}

void TestCandidateDialog::headsSortTheTable_data() {
    // The column and the order are passed as plain ints, so no metatype has to be declared for
    // them.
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
    // Before any click the heading names the default order, a from small to large.
    QVERIFY2(heading->text().contains(QStringLiteral("按中心距a从小到大排列")),
             qPrintable(heading->text()));
    // The engineer clicks the head (twice for descending).
    const int x = view->horizontalHeader()->sectionViewportPosition(column) + 5;
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    // One click may already give the wanted order; if not, a second click reverses it. For a,
    // already sorted ascending, the first click gives descending, so a fixed number of clicks
    // would not work.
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
        // A dash counts as infinity, so in ascending order it must come after every number.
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

void TestCandidateDialog::withoutHTheTableSaysWhatItAssumed() {
    // hHeat goes to 0 after step 3 is shown; the note must then state the h = 12 it assumed, and
    // the verdicts must match a table computed with hHeat set to 12.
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

// Made ahead, the dialog is painted into the image it shows with, at the size
// it shows at (this screen is narrower than the dialog): its showing makes no
// new image to write into.
void TestCandidateDialog::madeAheadPaintsTheImageItShowsWith() {
    // The dialog already exists as a hidden child of step 3 before the button is ever pressed.
    auto* dialog = window->findChild<CandidateDialog*>();
    QVERIFY(dialog && !dialog->isVisible());
    // prepare gives the dialog a backing store at its own size before it is shown.
    dialog->prepare();
    QBackingStore* store = dialog->backingStore();
    QVERIFY(store);
    QCOMPARE(store->size(), dialog->size());
    const QSize madeAhead = store->size();
    typeRequiredM3q();
    // The button shows that same object rather than building a new one.
    QCOMPARE(openDialog(), dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->size(), madeAhead);
    // Neither the dialog nor its store changes size on showing, so no new image is made.
    QCOMPARE(store->size(), madeAhead);
}

namespace {
// The contrast of two colours as the web's accessibility rules reckon it.
double contrast(QColor one, QColor two) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            // Each channel from 0 to 1 is converted from sRGB to linear light: a straight division
            // below 0.03928, a 2.4 power curve above it.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double a = luminance(one), b = luminance(two);
    // The ratio runs from 1 for equal colours to 21: black on white gives (1 + 0.05) / (0 + 0.05)
    // = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
} // namespace

// The dialog inactive (step 3 active), the selected row is grey with text
// that reads on it: the selected row's darkest ink against its background.
void TestCandidateDialog::inactiveSelectionReads_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("d1");
    // Three kinds of row: the chosen one with its own background and bold font, a stopped one in
    // grey, and a complete one in default colours.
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
    // Scrolled into the viewport so the cell appears in the grab below.
    view->scrollTo(row);
    window->activateWindow();
    // Activating another window happens asynchronously, so the check is retried until the dialog
    // is no longer active.
    QTRY_VERIFY(!dialog->isActiveWindow());
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->visualRect(row.siblingAtColumn(CandidateModel::A));
    // Sampled 3 px in from the left edge at the middle of the row height, taken to be background
    // rather than text.
    const QColor background = image.pixelColor(cell.left() + 3, cell.center().y());
    QCOMPARE(background, view->palette().color(QPalette::Inactive, QPalette::Highlight));
    QColor ink = background;
    // The darkest pixel of the whole cell by qGray is taken as the ink; if none is darker, ink
    // stays the background and the contrast of 1 fails.
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < qGray(ink.rgb())) {
                ink = image.pixelColor(x, y);
            }
        }
    }
    // 4.5 is the level those rules ask of ordinary text.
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
    // Rich text lets the letter-spacing style hold ρ′ together as one symbol.
    QCOMPARE(note->textFormat(), Qt::RichText);
    QVERIFY(note->text().contains(QStringLiteral("letter-spacing")));
    QVERIFY(note->text().contains(QStringLiteral("YF由表中查取")));
    const int lineHeight = QFontMetrics(note->font()).height();
    // Whole lines that fit in the label: for example a height of 40 with 16 px lines gives 2.
    const int lines = note->height() / lineHeight;
    QVERIFY2(lines >= 2, qPrintable(QString::number(note->height())));
    // At least 1.2 times the bare line height per line: with 2 lines of 16 px, 40 px passes (≥
    // 38.4) but 34 px, still 2 lines, fails.
    QVERIFY2(note->height() >= lines * lineHeight * 1.2,
             qPrintable(QStringLiteral("%1 px for %2 lines of %3 px")
                            .arg(note->height())
                            .arg(lines)
                            .arg(lineHeight)));
}

// Builds the application object and runs each slot, with init before and cleanup after each.
QTEST_MAIN(TestCandidateDialog)
#include "tst_CandidateDialog.moc"
