/*
 * Checks that ComputeDriveGeometry turns a DesignRecord into the expected worm and wheel sizes,
 * and that NormalKeyForBore and AccuracyGradeForSpeed pick the expected table rows. For each data
 * row, geometry() computes the geometry once. It reads every size named in the row's map through
 * the sizes() table and checks it to within 5e-4. It then compares the lead-angle text, the
 * whole-number widths and diameter, grade, bore, key and shaft exactly. Several rows are chosen so
 * that a floating-point product falls just below a whole number, which pins down how those sizes
 * come out. blankFitsTheWheel checks the wheel blank and worm shaft of one closed drive and that
 * the hub clears the rim.
 */
#include "design/DriveGeometry.h"
#include "design/GeometryProportions.h"

#include <QString>
#include <QTest>
#include <QVariantMap>

#include <cmath>
#include <functional>
#include <map>

// Lets DesignRecord be held in a QTest data column and read back with QFETCH;
// addColumn<DesignRecord> needs this declaration.
Q_DECLARE_METATYPE(DesignRecord)

namespace {

// Sets only the fields the geometry needs, in the order m, d1, z1, z2, P1, n1, n2, eta, v2; every
// other field keeps DesignRecord's default, and z1, z2 are narrowed to int16_t.
DesignRecord design(float m, float d1, int z1, int z2, float P1, float n1, float n2, float eta,
                    float v2) {
    DesignRecord r;
    r.m = m;
    r.d1 = d1;
    r.z1 = std::int16_t(z1);
    r.z2 = std::int16_t(z2);
    r.P1 = P1;
    r.n1 = n1;
    r.n2 = n2;
    r.eta = eta;
    r.v2 = v2;
    return r;
}

// The sizes a row may name, read from the geometry.
const std::map<QString, std::function<double(const DriveGeometry&)>>& sizes() {
    // A function-local static, so it is built once on first use and shared by every row. The keys
    // must match the keys used in the rows' maps. "gamma" reads gammaExact, the number, while the
    // text form is checked separately.
    static const std::map<QString, std::function<double(const DriveGeometry&)>> table{
        {"px", [](const DriveGeometry& g) { return g.px; }},
        {"pz", [](const DriveGeometry& g) { return g.pz; }},
        {"gamma", [](const DriveGeometry& g) { return g.gammaExact; }},
        {"ha1", [](const DriveGeometry& g) { return g.ha1; }},
        {"hf1", [](const DriveGeometry& g) { return g.hf1; }},
        {"h1", [](const DriveGeometry& g) { return g.h1; }},
        {"c", [](const DriveGeometry& g) { return g.c; }},
        {"da1", [](const DriveGeometry& g) { return g.da1; }},
        {"df1", [](const DriveGeometry& g) { return g.df1; }},
        {"sx1", [](const DriveGeometry& g) { return g.sx1; }},
        {"sn1", [](const DriveGeometry& g) { return g.sn1; }},
        {"mn", [](const DriveGeometry& g) { return g.mn; }},
        {"alphaN", [](const DriveGeometry& g) { return g.alphaN; }},
        {"d2", [](const DriveGeometry& g) { return g.d2; }},
        {"da2", [](const DriveGeometry& g) { return g.da2; }},
        {"df2", [](const DriveGeometry& g) { return g.df2; }},
        {"ha2", [](const DriveGeometry& g) { return g.ha2; }},
        {"hf2", [](const DriveGeometry& g) { return g.hf2; }},
        {"h2", [](const DriveGeometry& g) { return g.h2; }},
        {"a", [](const DriveGeometry& g) { return g.a; }},
        {"rg2", [](const DriveGeometry& g) { return g.rg2; }},
        {"theta", [](const DriveGeometry& g) { return g.theta; }},
    };
    return table;
}

} // namespace

// QTest runs each private slot as a test; a slot with a matching _data slot runs once per row
// added there.
class tst_DriveGeometry : public QObject {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void normalKey_data();
    void normalKey();
    void grade_data();
    void grade();
    void blankFitsTheWheel();
};

void tst_DriveGeometry::geometry_data() {
    // Column order must match the order of the << values in every newRow. Each column's type must
    // also match the type of the field QTEST compares it with, because QTEST fails on a type
    // mismatch.
    QTest::addColumn<DesignRecord>("record");
    // Sizes given to three decimals (checked to ±0.0005), then the whole-number ones exactly.
    QTest::addColumn<QVariantMap>("near");
    // The lead angle in degrees, minutes and seconds; e.g. 11.310° gives 0.310·60 = 18.6′, which
    // is 18′36″.
    QTest::addColumn<QString>("gammaText");
    QTest::addColumn<double>("de2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("b1");
    QTest::addColumn<int>("grade");
    QTest::addColumn<double>("wheelBore");
    QTest::addColumn<QString>("wheelKey");
    QTest::addColumn<double>("wormShaft");

    // The only row that lists every size. The values are consistent with d2 = m·z2 = 8·40 = 320, a
    // = (80 + 320)/2 = 200 and da1 = 80 + 2·8 = 96; v2 = 1.21 gives grade 8.
    QTest::newRow("closed drive m 8 d1 80 z1 2 z2 40")
        << design(8, 80, 2, 40, 5.5f, 1440, 72, 0.855f, 1.21f)
        << QVariantMap{{"px", 25.133}, {"pz", 50.265},     {"da1", 96},     {"df1", 60.8},
                       {"h1", 17.6},   {"sx1", 12.566},    {"sn1", 12.322}, {"alphaN", 19.642},
                       {"d2", 320},    {"da2", 336},       {"df2", 300.8},  {"a", 200},
                       {"rg2", 32},    {"theta", 128.316}, {"ha1", 8},      {"hf1", 9.6},
                       {"c", 1.6},     {"ha2", 8},         {"hf2", 9.6},    {"h2", 17.6},
                       {"mn", 7.845},  {"gamma", 11.310}}
        << "11°18′36″" << 348.0 << 72.0 << 108.0 << 8 << 50.0 << "14×9 3.8" << 20.0;
    // A row's map need not name every size; only the keys present are checked. With v2 = 0.5 the
    // grade is 8.
    QTest::newRow("one thread m 10 d1 90 z2 30")
        << design(10, 90, 1, 30, 3, 960, 32, 0.75f, 0.5f)
        << QVariantMap{{"pz", 31.416},  {"da1", 110},       {"df1", 66},
                       {"sn1", 15.612}, {"alphaN", 19.887}, {"d2", 300},
                       {"a", 195},      {"rg2", 35},        {"theta", 131.319}}
        << "6°20′25″" << 340.0 << 82.0 << 128.0 << 8 << 50.0 << "14×9 3.8" << 20.0;
    // v2 = 3.2 lies above 3 m/s, so the expected grade is 7, matching grade_data.
    QTest::newRow("four threads m 5 d1 50 z2 41")
        << design(5, 50, 4, 41, 7.5f, 1450, 141.5f, 0.88f, 3.2f)
        << QVariantMap{{"pz", 62.832}, {"da1", 60},   {"df1", 38},
                       {"sn1", 7.292}, {"mn", 4.642}, {"alphaN", 18.672},
                       {"a", 127.5},   {"rg2", 20},   {"theta", 106.260}}
        << "21°48′5″" << 220.0 << 40.0 << 81.0 << 7 << 45.0 << "14×9 3.8" << 20.0;
    // v2 = 8 lies above 7.5 m/s, so grade 6; bore 35 expects the smaller 10×8 key.
    QTest::newRow("six threads m 4 d1 40 z2 31")
        << design(4, 40, 6, 31, 11, 2900, 561.3f, 0.9f, 8)
        << QVariantMap{{"pz", 75.398}, {"df1", 30.4}, {"sn1", 5.388},    {"alphaN", 17.333},
                       {"a", 82},      {"rg2", 16},   {"theta", 106.260}}
        << "30°57′50″" << 136.0 << 32.0 << 62.0 << 6 << 35.0 << "10×8 3.3" << 20.0;
    // v2 = 7.5 sits exactly on the upper bound of grade 7, so the bound is inclusive.
    QTest::newRow("typed m 7 d1 75, not from the table")
        << design(7, 75, 2, 35, 4, 1000, 57.1f, 0.8f, 7.5f)
        << QVariantMap{{"px", 21.991}, {"df1", 58.2}, {"sn1", 10.809},   {"d2", 245},
                       {"a", 160},     {"rg2", 30.5}, {"theta", 123.285}}
        << "10°34′25″" << 269.0 << 66.0 << 92.0 << 7 << 45.0 << "14×9 3.8" << 20.0;
    // 6.3·36 + 2·6.3 + 2·6.3 is 251.99999999999997 in double: de2 is 252.
    QTest::newRow("m 6.3 z1 1 z2 36: de2 lands on 252")
        << design(6.3f, 63, 1, 36, 1, 730, 20.3f, 0.7f, 3)
        << QVariantMap{{"da1", 75.6}, {"df1", 47.88}, {"d2", 226.8},
                       {"a", 144.9},  {"rg2", 25.2},  {"theta", 125.468}}
        << "5°42′38″" << 252.0 << 56.0 << 83.0 << 8 << 40.0 << "12×8 3.3" << 15.0;
    // (11 + 0.06·25)·1.6 is 20 exactly; the single 1.6 taken as typed keeps it so.
    QTest::newRow("m 1.6 z2 25: b1 lands on 20")
        << design(1.6f, 20, 2, 25, 0.2f, 1400, 112, 0.8f, 0.2f)
        << QVariantMap{{"da1", 23.2}, {"d2", 40}, {"a", 30}, {"rg2", 8.4}} << "9°5′25″" << 45.0
        << 17.0 << 20.0 << 8 << 15.0 << "5×5 2.3" << 10.0;
    // (12.5 + 0.09·62)·12.5 is 225.99999999999997 in double: b1 is 226.
    QTest::newRow("m 12.5 z1 4 z2 62: b1 lands on 226")
        << design(12.5f, 140, 4, 62, 30, 960, 61.9f, 0.85f, 2)
        << QVariantMap{{"da1", 165}, {"df1", 110}, {"d2", 775}, {"a", 457.5}, {"rg2", 57.5}}
        << "19°39′14″" << 812.0 << 110.0 << 226.0 << 8 << 90.0 << "25×14 5.4" << 40.0;
}

void tst_DriveGeometry::geometry() {
    QFETCH(DesignRecord, record);
    QFETCH(QVariantMap, near);
    // Computed once per row; every size read below comes from this one result.
    const DriveGeometry g = ComputeDriveGeometry(record);
    // QVariantMap is ordered by key, so sizes are checked, and any failure reported, in
    // alphabetical key order.
    for (auto it = near.cbegin(); it != near.cend(); ++it) {
        // A key missing from sizes() makes at() throw std::out_of_range instead of silently
        // skipping the check.
        const double actual = sizes().at(it.key())(g);
        // 5e-4 is half a unit in the third decimal. For example px = π·8 = 25.1327… is within
        // 0.0003 of the listed 25.133.
        QVERIFY2(std::fabs(actual - it.value().toDouble()) <= 5e-4,
                 qPrintable(QStringLiteral("%1 is %2, expected %3")
                                .arg(it.key())
                                .arg(actual, 0, 'g', 12)
                                .arg(it.value().toDouble())));
    }
    // gammaText holds UTF-8, and fromStdString decodes it so the degree and prime signs compare
    // correctly.
    QTEST(QString::fromStdString(g.gammaText), "gammaText");
    // These are exact comparisons, so de2, b2 and b1 must come out as whole numbers even in the
    // rows whose products land at 251.99999999999997 or 225.99999999999997.
    QTEST(g.de2, "de2");
    QTEST(g.b2, "b2");
    QTEST(g.b1, "b1");
    QTEST(g.grade, "grade");
    QTEST(g.wheelBore, "wheelBore");
    // Checked before wheelKey is dereferenced on the next line. A bore of 50 should give the same
    // 14×9 3.8 key that normalKey_data expects for 50.
    QVERIFY(g.wheelKey.has_value());
    // Formatted as b×h t2, the same layout as in normalKey(), so the expected strings are
    // comparable.
    QTEST(QStringLiteral("%1×%2 %3").arg(g.wheelKey->b).arg(g.wheelKey->h).arg(g.wheelKey->t2),
          "wheelKey");
    QTEST(g.wormShaft, "wormShaft");
}

void tst_DriveGeometry::normalKey_data() {
    QTest::addColumn<double>("bore");
    QTest::addColumn<QString>("key"); // empty: outside the table
    // The table's edges: 6 finds no key, 6.5 and 8 both give the first row (so its upper end is
    // inclusive), 230 gives the last row and 235 finds none.
    QTest::newRow("6: below the table") << 6.0 << "";
    QTest::newRow("6.5") << 6.5 << "2×2 1";
    QTest::newRow("8: up to 8") << 8.0 << "2×2 1";
    QTest::newRow("12") << 12.0 << "4×4 1.8";
    QTest::newRow("30") << 30.0 << "8×7 3.3";
    QTest::newRow("50") << 50.0 << "14×9 3.8";
    QTest::newRow("55") << 55.0 << "16×10 4.3";
    QTest::newRow("230: last row") << 230.0 << "50×28 11.4";
    QTest::newRow("235: beyond the table") << 235.0 << "";
}

void tst_DriveGeometry::normalKey() {
    QFETCH(double, bore);
    QFETCH(QString, key);
    const std::optional<KeySize> found = NormalKeyForBore(bore);
    // An empty expected key means no key should be found, so presence must match non-emptiness
    // before the text is compared.
    QCOMPARE(found.has_value(), !key.isEmpty());
    if (found) {
        QCOMPARE(QStringLiteral("%1×%2 %3").arg(found->b).arg(found->h).arg(found->t2), key);
    }
}

void tst_DriveGeometry::grade_data() {
    QTest::addColumn<double>("v2");
    QTest::addColumn<int>("grade");
    // The expected grades are 8 up to 3 m/s, 7 above that up to 7.5 m/s, and 6 above 7.5; each
    // upper bound is inclusive.
    QTest::newRow("3 m/s") << 3.0 << 8;
    QTest::newRow("3.01 m/s") << 3.01 << 7;
    QTest::newRow("7.5 m/s") << 7.5 << 7;
    QTest::newRow("7.51 m/s") << 7.51 << 6;
}

void tst_DriveGeometry::grade() {
    QFETCH(double, v2);
    QTEST(AccuracyGradeForSpeed(v2), "grade");
}

// The blank of the closed drive by the stated proportions: hub 1.6·d, 1.5·d
// long, web 0.3·b2, rim 2m; the worm's bearings 0.9·d2 apart.
void tst_DriveGeometry::blankFitsTheWheel() {
    // The same record as the first geometry row, whose wheel bore is 50 and whose b2 is 72.
    const DriveGeometry g =
        ComputeDriveGeometry(design(8, 80, 2, 40, 5.5f, 1440, 72, 0.855f, 1.21f));
    // 1.6·50 = 80 and 1.5·50 = 75. The web is 0.3·72 = 21.6, which is expected as 22. The rim is
    // 2·8 = 16. All are exact double comparisons.
    QCOMPARE(g.blank.hubDiameter, 80.0);
    QCOMPARE(g.blank.hubLength, 75.0);
    QCOMPARE(g.blank.webThickness, 22.0);
    QCOMPARE(g.blank.rimThickness, 16.0);
    QCOMPARE(g.shaft.shoulderDiameter, 25.0);
    QCOMPARE(g.shaft.shoulderLength, 90.0);
    QCOMPARE(g.shaft.journalLength, 120.0);
    // The hub must fit inside the rim: df2 − 2·rim = 300.8 − 32 = 268.8, which is larger than 80.
    QVERIFY(g.blank.hubDiameter < g.df2 - 2 * g.blank.rimThickness);
}

// Builds main() without creating any QCoreApplication and runs every private slot.
QTEST_APPLESS_MAIN(tst_DriveGeometry)
#include "tst_DriveGeometry.moc"
