/*
 * Tests the calculation sheet composed from a finished design run. Each test reads a design file
 * from the batch test data, parses it with Design::parse, runs it through runDesign and passes the
 * result to ComposeCalculationSheet with one fixed date text. It then looks up sheet lines by
 * their exact label through findLine, or collects the verdict sentences of all sections through
 * verdicts. The checks cover several things: every value of the parameter list reappears on a
 * sheet line, each line names where its value came from, and the verdicts follow the checks
 * recorded in the result. They also cover the force and geometry texts, the open drive's missing
 * thermal balance and the two plots.
 */
#include "calc/Angles.h"
#include "design/CalculationSheet.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "tests/CoreCheck.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Opens the named file under the batch test data and parses it. A file that cannot be opened, or a
// parse failure, gives a default-constructed DesignResult instead of stopping, and the parse error
// text is dropped.
DesignResult run(const QString& name) {
    QFile file(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::string error;
    const auto design = Design::parse(file.readAll().toStdString(), name.toStdString(), &error);
    return design ? runDesign(*design) : DesignResult{};
}

// Every test in this file composes its sheet with this same date text, so sheets built here differ
// only by the design they come from.
CalculationSheet sheetOf(const QString& name) {
    const DesignResult result = run(name);
    return ComposeCalculationSheet(result, "2026年12月13日");
}

// Linear search in section order and then line order. It returns the first line whose label
// matches exactly, or nullptr when none does; tests that expect a label to be missing rely on that
// nullptr.
const SheetLine* findLine(const CalculationSheet& sheet, const std::string& label) {
    for (const SheetSection& section : sheet.sections) {
        for (const SheetLine& line : section.lines) {
            if (line.label == label) {
                return &line;
            }
        }
    }
    return nullptr;
}

// Flattens the verdicts into one list: sections in order, and each section's verdicts in their own
// order. This lets a test compare the whole sequence, including its order, with one QCOMPARE.
QStringList verdicts(const CalculationSheet& sheet) {
    QStringList all;
    for (const SheetSection& section : sheet.sections) {
        for (const TranslatableText& verdict : section.verdicts) {
            all << qs(verdict);
        }
    }
    return all;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows its partner
// slot is run with, once per row.
class tst_CalculationSheet : public QObject {
    Q_OBJECT

private slots:
    void everyListValueHasItsLine_data();
    void everyListValueHasItsLine();
    void sources_data();
    void sources();
    void retypedValuesAreTheEngineersChoice();
    void verdictsOfTheChecks();
    void noVerdictForACheckThatDidNotRun();
    void forces();
    void areasInSquareMetres();
    void openDriveHasNoThermalBalance();
    void geometry_data();
    void geometry();
    void plots();
};

void tst_CalculationSheet::everyListValueHasItsLine_data() {
    QTest::addColumn<QString>("design");
    // The same check runs on a closed drive with typed values, one with looked-up values, and an
    // open drive.
    QTest::newRow("closed drive") << "closed_drive.design";
    QTest::newRow("closed drive, looked up") << "auto_closed_drive.design";
    QTest::newRow("open drive") << "open_drive.design";
}

// Each value line of the parameter list, "·label=value" or "·label：value",
// has a line of the sheet with that label and exactly that value text (its
// areas written in square metres).
void tst_CalculationSheet::everyListValueHasItsLine() {
    QFETCH(QString, design);
    const DesignResult result = run(design);
    QCOMPARE(result.outcome, DesignOutcome::Complete);
    const CalculationSheet sheet = ComposeCalculationSheet(result, "2026年12月13日");
    // Counts the list lines actually compared, so a list that splits into nothing, or is skipped
    // entirely, fails the final check instead of passing with nothing checked.
    int checked = 0;
    // The parameter list separates its lines with CRLF; empty pieces are dropped.
    for (const QString& line : qs(result.list).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // Only lines starting with the middle dot are value lines; those ending in 选取合理 are left
        // out of the comparison.
        if (!line.startsWith(u'·') || line.endsWith(QStringLiteral("选取合理"))) {
            continue;
        }
        // The label ends at the first '=' or full-width colon. For "·T1=36480N·mm" the separator
        // is at 3, so the label is mid(1, 2) = "T1" and the value starts at 4.
        const qsizetype split = line.indexOf(QRegularExpression(QStringLiteral("[=：]")));
        QVERIFY2(split > 0, qPrintable(line));
        const QString label = line.mid(1, split - 1);
        // The replacements must run in this order. If the generic m·m rule ran first,
        // "[W/(m·m·K)]" would become "[W/(m²·K)]" with its brackets, and it would no longer match
        // the sheet's "W/(m²·K)".
        const QString value =
            line.mid(split + 1)
                .replace(QStringLiteral("[W/(m·m·K)]"), QStringLiteral("W/(m²·K)"))
                .replace(QStringLiteral("m·m"), QStringLiteral("m²"));
        const SheetLine* found = findLine(sheet, label.toStdString());
        QVERIFY2(found, qPrintable(QStringLiteral("no line for ") + label));
        // The bare result must equal the list's text, while resultText only has to end with it,
        // since it may put the symbol in front, as "T1=36480N·mm" does in forces.
        QCOMPARE(qs(found->result), value);
        QVERIFY(qs(found->resultText()).endsWith(value));
        ++checked;
    }
    // Each of the three designs must match at least 40 value lines.
    QVERIFY(checked >= 40);
}

// Each row gives a design, a sheet label and the exact source text expected for that line.
void tst_CalculationSheet::sources_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("source");

    QTest::newRow("typed ZE") << "closed_drive.design"
                              << "弹性系数ZE"
                              << "设计者选取";
    QTest::newRow("typed ρ′") << "closed_drive.design"
                              << "当量摩擦角ρ′"
                              << "设计者选取";
    QTest::newRow("typed worm row") << "closed_drive.design"
                                    << "蜗杆模数m"
                                    << "设计者查蜗杆基本参数表选取";
    QTest::newRow("given power") << "closed_drive.design"
                                 << "输入功率P1"
                                 << "已知条件";
    // A quantity the method computes has an empty source text.
    QTest::newRow("computed speed") << "closed_drive.design"
                                    << "蜗轮转速n2"
                                    << "";
    QTest::newRow("looked-up ZE") << "auto_closed_drive.design"
                                  << "弹性系数ZE"
                                  << "ZE=160 查弹性系数表（钢—锡青铜）";
    QTest::newRow("looked-up ρ′") << "auto_closed_drive.design"
                                  << "当量摩擦角ρ′"
                                  << "ρ′=1.114° 由Vs=6.96m/s查当量摩擦角表插值";
    QTest::newRow("looked-up YF") << "auto_closed_drive.design"
                                  << "蜗轮齿形系数YF"
                                  << "YF=1.712 由Zv=43查齿形系数表插值";
    QTest::newRow("looked-up [σH]") << "auto_closed_drive.design"
                                    << "蜗轮许用接触应力[σH]"
                                    << "[σH]=126MPa 取许用接触应力范围(126～151)MPa的下限";
    // One looked-up source covers the whole worm row. It states m, q and d1 together with the
    // check against the required value: with m = 10 and q = 9, m³q = 1000 × 9 = 9000 ≥ 6046.57.
    QTest::newRow("looked-up worm row")
        << "auto_closed_drive.design"
        << "蜗杆分度圆直径d1"
        << "m=10mm、q=9、d1=90mm 查蜗杆基本参数表（Z1=2，m³q=9000≥6046.57mm³）";
    // In the design with looked-up values, h is still typed, and its source adds the usual range
    // of values.
    QTest::newRow("typed h") << "auto_closed_drive.design"
                             << "表面传热系数h"
                             << "设计者选取（一般取12～18，通风良好时取大值）";
}

void tst_CalculationSheet::sources() {
    QFETCH(QString, design);
    QFETCH(QString, label);
    QFETCH(QString, source);
    const CalculationSheet sheet = sheetOf(design);
    const SheetLine* line = findLine(sheet, label.toStdString());
    QVERIFY(line);
    // The source must match exactly, so an empty expected text also proves the line has no source
    // at all.
    QCOMPARE(qs(line->source), source);
}

// The windows drop a value from the looked-up ones when its entry is
// retyped: the worm row is the table's only while all four entries keep it.
void tst_CalculationSheet::retypedValuesAreTheEngineersChoice() {
    // The design with looked-up values records eight looked-up values; erasing q and YF is what
    // the windows do when those entries are retyped.
    DesignResult result = run("auto_closed_drive.design");
    QCOMPARE(result.lookedUp.size(), std::size_t{8});
    // Only q is erased from the worm row, yet all three worm-row lines below fall back to the
    // typed source. ZE stays in the list and keeps its looked-up text, which shows the erasure
    // acts key by key.
    std::erase_if(result.lookedUp, [](const LookedUp& l) { return l.key == "q" || l.key == "YF"; });
    const CalculationSheet sheet = ComposeCalculationSheet(result, "2026年12月13日");
    for (const char* label : {"蜗杆直径系数q", "蜗杆分度圆直径d1", "蜗杆模数m"}) {
        QVERIFY(findLine(sheet, label));
        QCOMPARE(qs(findLine(sheet, label)->source), QStringLiteral("设计者查蜗杆基本参数表选取"));
    }
    QCOMPARE(qs(findLine(sheet, "蜗轮齿形系数YF")->source), QStringLiteral("设计者选取"));
    QCOMPARE(qs(findLine(sheet, "弹性系数ZE")->source),
             QStringLiteral("ZE=160 查弹性系数表（钢—锡青铜）"));
}

// Seven verdicts in sheet order for the closed drive. Among them, 11.31° > 1.176° gives the "not
// self-locking" sentence, and 0.006074 mm ≤ 0.08 mm gives the stiffness sentence.
void tst_CalculationSheet::verdictsOfTheChecks() {
    const QStringList all = verdicts(sheetOf(QStringLiteral("closed_drive.design")));
    QCOMPARE(all, QStringList({
                      "[σH]=140MPa在区间(126～151)MPa内，取值合理。",
                      "由于V2 ≤ 3m/s，选取Kv=1.05可用。",
                      "由于Vs < 12m/s，蜗轮材料选择CuSn10P1砂型可用。",
                      "蜗轮实际弯曲应力σF=8.21MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。",
                      "润滑油的温升Δt=47.9℃小于55～70℃，蜗杆传动工作正常。",
                      "蜗杆导程角γ=11.31°＞当量摩擦角ρ′=1.176°，蜗杆传动不具有自锁性。",
                      "蜗杆最大挠度y=0.006074mm≤许用挠度[y]=0.08mm，蜗杆刚度足够。",
                  }));
}

// The same values with no record of the checks (as the windows once composed
// the sheet): the checks of the method state nothing, only the sheet's own
// results (self-locking, stiffness) have their verdicts.
void tst_CalculationSheet::noVerdictForACheckThatDidNotRun() {
    // The run records five check verdicts. Erasing the sigmaH and bending entries removes exactly
    // the [σH] range sentence and the bending-stress sentence; the other five keep their order.
    DesignResult result = run(QStringLiteral("closed_drive.design"));
    QCOMPARE(result.verdicts.size(), std::size_t(5));
    result.verdicts.erase("sigmaH");
    result.verdicts.erase("bending");
    const QStringList all = verdicts(ComposeCalculationSheet(result, "2026年12月13日"));
    QCOMPARE(all, QStringList({
                      "由于V2 ≤ 3m/s，选取Kv=1.05可用。",
                      "由于Vs < 12m/s，蜗轮材料选择CuSn10P1砂型可用。",
                      "润滑油的温升Δt=47.9℃小于55～70℃，蜗杆传动工作正常。",
                      "蜗杆导程角γ=11.31°＞当量摩擦角ρ′=1.176°，蜗杆传动不具有自锁性。",
                      "蜗杆最大挠度y=0.006074mm≤许用挠度[y]=0.08mm，蜗杆刚度足够。",
                  }));
    // With every recorded verdict cleared, the count drops to the two that the sheet derives from
    // its own results.
    result.verdicts.clear();
    QCOMPARE(verdicts(ComposeCalculationSheet(result, "2026年12月13日")).size(), 2);
}

// The forces worked by hand in tst_DriveForces, as the sheet writes them.
void tst_CalculationSheet::forces() {
    const CalculationSheet sheet = sheetOf(QStringLiteral("closed_drive.design"));
    // The pairs across worm and wheel show in the texts: Fa1 carries Ft2's 3898 N, Fa2 carries
    // Ft1's 911.9 N, and both radial forces read 1419 N.
    const QList<std::pair<const char*, const char*>> expected{
        {"蜗杆转矩T1", "T1=36480N·mm"},
        {"蜗轮转矩T2", "T2=623700N·mm"},
        {"蜗杆圆周力Ft1（=蜗轮轴向力Fa2）", "Ft1=911.9N"},
        {"蜗轮圆周力Ft2（=蜗杆轴向力Fa1）", "Ft2=3898N"},
        {"径向力Fr1=Fr2", "Fr1=1419N"},
        {"蜗杆轴向力Fa1", "Fa1=3898N"},
        {"蜗轮轴向力Fa2", "Fa2=911.9N"},
        {"蜗轮径向力Fr2", "Fr2=1419N"},
    };
    for (const auto& [label, result] : expected) {
        const SheetLine* line = findLine(sheet, label);
        QVERIFY2(line, label);
        QCOMPARE(qs(line->resultText()), QString::fromUtf8(result));
    }
    // The substituted text uses the rounded torque: 2 × 36480 ÷ 80 = 912, while the result reads
    // 911.9. The result is therefore not recomputed from the numbers shown.
    QCOMPARE(qs(findLine(sheet, "蜗杆圆周力Ft1（=蜗轮轴向力Fa2）")->substituted),
             QStringLiteral("2 × 36480 ÷ 80"));
    // The worm's stiffness, also the sheet's own: four significant digits.
    QCOMPARE(qs(findLine(sheet, "蜗杆危险截面惯性矩I")->resultText()),
             QStringLiteral("I=670800mm⁴"));
    QCOMPARE(qs(findLine(sheet, "蜗杆最大挠度y")->resultText()), QStringLiteral("y=0.006074mm"));
}

// The areas in square metres; the numbers are the list's own texts.
void tst_CalculationSheet::areasInSquareMetres() {
    const CalculationSheet sheet = sheetOf(QStringLiteral("closed_drive.design"));
    // The list writes these units as m·m; the sheet must show A in m² and h in W/(m²·K), keeping
    // the list's digits.
    QCOMPARE(qs(findLine(sheet, "估算箱体散热面积A")->resultText()), QStringLiteral("A=1.11m²"));
    QCOMPARE(qs(findLine(sheet, "表面传热系数h")->resultText()), QStringLiteral("h=15W/(m²·K)"));
}

// Each row gives a geometry symbol, its exact value text and the text its formula must start with;
// anything after that prefix is not compared.
void tst_CalculationSheet::geometry_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("formula"); // the row's formula starts so
    // px = π × 8 ≈ 25.13274 mm, written with seven significant digits.
    QTest::newRow("px") << "px"
                        << "25.13274mm"
                        << "π × m = 3.1415926 × 8";
    // With z1 = 2, arctan(2 × 8 ÷ 80) = arctan(0.2) ≈ 11.3099°, written both as degrees, minutes
    // and seconds and as 11.31°.
    QTest::newRow("γ") << "γ"
                       << "11°18′36″（11.31°）"
                       << "arctan(z1 × m ÷ d1)";
    // df1 = 80 − 2.4 × 8 = 80 − 19.2 = 60.8 mm.
    QTest::newRow("df1") << "df1"
                         << "60.8mm"
                         << "d1 − 2.4m = 80 − 2.4 × 8";
    QTest::newRow("sn1") << "sn1"
                         << "12.32234mm"
                         << "sx1 × cos γ";
    QTest::newRow("αn") << "αn"
                        << "19.64159°"
                        << "arctan(tan 20° × cos γ)";
    QTest::newRow("df2") << "df2"
                         << "300.8mm"
                         << "d2 − 2.4m";
    QTest::newRow("a") << "a"
                       << "200mm"
                       << "(d1 + d2) ÷ 2 = (80 + 320) ÷ 2";
    // rg2 = 200 − 336 ÷ 2 = 200 − 168 = 32 mm.
    QTest::newRow("rg2") << "rg2"
                         << "32mm"
                         << "a − da2 ÷ 2 = 200 − 336 ÷ 2";
    // de2 = 336 + 1.5 × 8 = 348 mm; rounding down changes nothing here.
    QTest::newRow("de2") << "de2"
                         << "348mm"
                         << "da2 + 1.5m = 336 + 1.5 × 8，向下取整";
    QTest::newRow("b2") << "b2"
                        << "72mm"
                        << "0.75 × da1 = 0.75 × 96";
    // θ = 2 arcsin(72 ÷ 80) = 2 arcsin(0.9) ≈ 2 × 64.158° ≈ 128.3161°.
    QTest::newRow("θ") << "θ"
                       << "128.3161°"
                       << "2arcsin(b2 ÷ d1)";
    // (11 + 2.4) × 8 = 107.2, shown as 108 mm.
    QTest::newRow("b1") << "b1"
                        << "108mm"
                        << "(11 + 0.06z2) × m = (11 + 0.06 × 40) × 8";
    QTest::newRow("bore") << "d"
                          << "50mm"
                          << "110 × ∛(P1 × η ÷ n2) × 1.05";
    QTest::newRow("key") << "b×h"
                         << "14×9mm，毂槽深t2=3.8mm"
                         << "按轴孔直径d查GB/T 1095";
    QTest::newRow("worm shaft") << "ds"
                                << "20mm"
                                << "110 × ∛(P1 ÷ n1) × 1.05";
    QTest::newRow("hub") << "dh"
                         << "80mm"
                         << "1.6 × d";
    // 0.3 × 72 = 21.6, shown as 22 mm.
    QTest::newRow("web") << "C"
                         << "22mm"
                         << "0.3 × b2";
}

// Finds the geometry row by symbol text. QTEST compares its value with the row's "value" column;
// only then is the formula fetched and prefix-matched, and a mismatch prints the actual formula.
void tst_CalculationSheet::geometry() {
    QFETCH(QString, symbol);
    const CalculationSheet sheet = sheetOf(QStringLiteral("closed_drive.design"));
    const auto row =
        std::find_if(sheet.geometry.begin(), sheet.geometry.end(),
                     [&](const SheetGeometryRow& r) { return qs(r.symbol) == symbol; });
    QVERIFY(row != sheet.geometry.end());
    QTEST(qs(row->value), "value");
    QFETCH(QString, formula);
    QVERIFY2(qs(row->formula).startsWith(formula), row->formula.text.c_str());
}

// For the open drive, [σF] takes the 0.12 × σbb formula and the thermal balance lines for h and Δt
// are absent. Both plots are still drawn.
void tst_CalculationSheet::openDriveHasNoThermalBalance() {
    const CalculationSheet sheet = sheetOf(QStringLiteral("open_drive.design"));
    QVERIFY(findLine(sheet, "蜗轮许用弯曲应力[σF]"));
    QCOMPARE(qs(findLine(sheet, "蜗轮许用弯曲应力[σF]")->formula), QStringLiteral("0.12 × σbb"));
    QVERIFY(!findLine(sheet, "表面传热系数h"));
    QVERIFY(!findLine(sheet, "润滑油的温度升高Δt"));
    QCOMPARE(sheet.plots.size(), std::size_t(2));
    // HT200 against a quenched and tempered worm: the column of the soft worms.
    QCOMPARE(qs(sheet.plots[1].caption),
             QStringLiteral("图2 当量摩擦角ρ′与滑动速度Vs的关系（灰铸铁，蜗杆齿面硬度<45HRC）"));
    // The friction-angle curve of this material pairing has five points, against thirteen for tin
    // bronze on a hardened worm.
    QCOMPARE(sheet.plots[1].curve.size(), std::size_t(5));
}

void tst_CalculationSheet::plots() {
    const CalculationSheet sheet = sheetOf(QStringLiteral("closed_drive.design"));
    QCOMPARE(sheet.plots.size(), std::size_t(2));

    const SheetPlot& efficiency = sheet.plots[0];
    // The efficiency caption carries the design's ρ′ = 1.176°, and the curve spans lead angles 0
    // to 40° with its last point at 40.
    QCOMPARE(qs(efficiency.caption), QStringLiteral("图1 啮合效率η1与导程角γ的关系（ρ′=1.176°）"));
    QCOMPARE(efficiency.xMin, 0.0);
    QCOMPARE(efficiency.xMax, 40.0);
    QCOMPARE(efficiency.curve.back().x, 40.0);
    // η1 = tan γ ÷ tan(γ + ρ′) along the curve and at the design's point.
    const auto eta1 = [](double gamma) {
        return std::tan(radians(gamma)) / std::tan(radians(gamma + double(1.176f)));
    };
    for (const SheetPoint& point : efficiency.curve) {
        QVERIFY(std::fabs(point.y - eta1(point.x)) < 1e-12);
    }
    // Both design-point coordinates are float values widened to double, so the exact comparisons
    // hold only for that same conversion.
    QCOMPARE(efficiency.design.at.x, double(11.31f));
    QVERIFY(std::fabs(efficiency.design.at.y - 0.9032) < 5e-5);
    // The standard diameter factors for two threads, q = 10 among them, in
    // ascending lead angle.
    const auto q10 = std::find_if(efficiency.marks.begin(), efficiency.marks.end(),
                                  [](const SheetMark& mark) { return mark.label == "q=10"; });
    QVERIFY(q10 != efficiency.marks.end());
    // For two threads, tan γ = 2 ÷ q, so the q = 10 mark sits at arctan(0.2) ≈ 11.31°.
    QVERIFY(std::fabs(q10->at.x - std::atan(0.2) * 180 / kPi) < 1e-9);
    QVERIFY(std::is_sorted(efficiency.marks.begin(), efficiency.marks.end(),
                           [](const SheetMark& a, const SheetMark& b) { return a.at.x < b.at.x; }));
    // The marks are in ascending lead angle, so the first is the largest q: arctan(2 ÷ 14.286) ≈
    // 7.97°.
    QCOMPARE(efficiency.marks.front().label, std::string("q=14.286"));

    const SheetPlot& friction = sheet.plots[1];
    // Thirteen points run from Vs = 0.25 to 24 m/s. The first ρ′ is 3°43′, that is 3 + 43 ÷ 60 ≈
    // 3.7167°.
    QCOMPARE(friction.curve.size(), std::size_t(13)); // tin bronze on a hardened worm
    QCOMPARE(friction.curve.front().x, 0.25);
    QVERIFY(std::fabs(friction.curve.front().y - (3 + 43 / 60.0)) < 1e-12);
    QCOMPARE(friction.curve.back().x, 24.0);
    // The design point sits at Vs = 6.17 m/s with ρ′ = 1.176°, both float values widened to
    // double.
    QCOMPARE(friction.design.at.x, double(6.17f));
    QCOMPARE(friction.design.at.y, double(1.176f));
    // The axis ranges must take in the whole curve: x reaches at least 24, and y rises above the
    // first and highest point.
    QVERIFY(friction.xMax >= 24 && friction.yMax > 3 + 43 / 60.0);
}

QTEST_APPLESS_MAIN(tst_CalculationSheet)
#include "tst_CalculationSheet.moc"
