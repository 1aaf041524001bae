// The table look-ups: the text each gives, the rows it reads, and where the
// table has no answer.

#include "calc/ContactSizing.h"
#include "design/TableLookUps.h"
#include "tests/CoreCheck.h"

#include <string>

namespace {

// A look-up as one text: the typed text, or "refused: " and the message.
QString outcome(const LookUp& lookUp) {
    // A refusal takes precedence over any text. The "refused: " prefix lets a single
    // expected-string column cover both outcomes.
    if (lookUp.refusal) {
        return QStringLiteral("refused: ") + qs(lookUp.refusal->text);
    }
    return qs(lookUp.text);
}

// Joins the row's texts as m³q, q, d1, m and appends " bracketed" when set; e.g. "5120 10.000 80
// 8".
QString outcome(const WormRowLookUp& lookUp) {
    if (lookUp.refusal) {
        return QStringLiteral("refused: ") + qs(lookUp.refusal->text);
    }
    const WormRow& row = lookUp.row;
    return qs(row.m3qText + " " + row.qText + " " + row.d1Text + " " + row.mText) +
           (row.bracketed ? QStringLiteral(" bracketed") : QString());
}

// Sets only z1 and the required minimum m³q, the two inputs the worm-row look-ups are given.
DesignRecord withThreads(int z1, float m3qMin) {
    DesignRecord record;
    record.z1 = static_cast<std::int16_t>(z1);
    record.m3qMin = m3qMin;
    return record;
}

} // namespace

class tst_TableLookUps : public QObject {
    Q_OBJECT

private slots:
    void elasticCoefficient_data();
    void elasticCoefficient();
    void allowableContactStress_data();
    void allowableContactStress();
    void wormRow_data();
    void wormRow();
    void qualifyingWormRows_data();
    void qualifyingWormRows();
    void frictionAngleColumn_data();
    void frictionAngleColumn();
    void frictionAngle_data();
    void frictionAngle();
    void formFactor_data();
    void formFactor();
    void textsFitTheirEntries();
};

// Wheel material indices 1–5 expect 160, 6–8 expect 156 and 9–10 expect 164. Index 0 (the list
// heading) and −1 (nothing chosen) both expect the same refusal.
void tst_TableLookUps::elasticCoefficient_data() {
    QTest::addColumn<int>("wheelMaterial");
    QTest::addColumn<QString>("expected");
    const QString none = QStringLiteral("refused: 未选择蜗轮材料，无法从弹性系数ZE表查取ZE。");
    QTest::newRow("first tin bronze") << 1 << "160";
    QTest::newRow("last tin bronze") << 5 << "160";
    QTest::newRow("first aluminium-iron bronze") << 6 << "156";
    QTest::newRow("last aluminium-iron bronze") << 8 << "156";
    QTest::newRow("HT200") << 9 << "164";
    QTest::newRow("HT150") << 10 << "164";
    QTest::newRow("list heading") << 0 << none;
    QTest::newRow("nothing chosen") << -1 << none;
}

void tst_TableLookUps::elasticCoefficient() {
    QFETCH(int, wheelMaterial);
    QFETCH(QString, expected);
    QCOMPARE(outcome(LookUpElasticCoefficient(wheelMaterial)), expected);
}

// The text looked up is one the [σH] check of step 3 accepts.
void tst_TableLookUps::allowableContactStress_data() {
    QTest::addColumn<int>("wheelMaterial");
    QTest::addColumn<float>("sigmaHLow");
    QTest::addColumn<int>("vsAllow");
    QTest::addColumn<QString>("expected");
    // Only for tin bronze does the expected text equal sigmaHLow; the other rows expect values
    // that are not the record's lower bound.
    QTest::newRow("tin bronze: the lower end of the range") << 1 << 126.0f << 12 << "126";
    QTest::newRow("tin bronze, other range") << 4 << 304.0f << 12 << "304";
    QTest::newRow("aluminium-iron bronze") << 7 << 200.0f << 8 << "100";
    QTest::newRow("grey cast iron") << 10 << 100.0f << 2 << "140";
    QTest::newRow("nothing chosen")
        << -1 << 126.0f << 12 << "refused: 未选择蜗轮材料，无法确定蜗轮许用接触应力[σH]。";
}

void tst_TableLookUps::allowableContactStress() {
    QFETCH(int, wheelMaterial);
    QFETCH(float, sigmaHLow);
    QFETCH(int, vsAllow);
    QFETCH(QString, expected);
    DesignRecord record;
    record.sigmaHLow = sigmaHLow;
    // Sets a range 25 wide above the low end, e.g. 126 to 151, so the record carries both ends for
    // the step-3 check.
    record.sigmaHHigh = sigmaHLow + 25;
    record.vsAllow = static_cast<std::int16_t>(vsAllow);
    const LookUp lookUp = LookUpAllowableContactStress(record, wheelMaterial);
    QCOMPARE(outcome(lookUp), expected);
    // Runs only when the look-up gave text; a refusal has nothing to check.
    if (!lookUp.refusal) {
        QVERIFY(CheckAllowableContactStress(record, lookUp.text, wheelMaterial).accepted());
    }
}

void tst_TableLookUps::wormRow_data() {
    QTest::addColumn<int>("z1");
    QTest::addColumn<float>("m3qMin");
    QTest::addColumn<QString>("expected"); // m³q q d1 m
    // The rows expect the unbracketed row with the least m³q not below the minimum. A bracketed
    // row is chosen only when no unbracketed one qualifies, and on a tie the earlier table row
    // wins. For example 5120.01 skips past 5120 to 9000.
    QTest::newRow("the closed drive") << 2 << 4897.72f << "5120 10.000 80 8";
    QTest::newRow("m³q equal to a row") << 2 << 5120.0f << "5120 10.000 80 8";
    QTest::newRow("just above a row: bracketed rows passed over")
        << 2 << 5120.01f << "9000 9.000 90 10";
    QTest::newRow("smaller bracketed rows avoided") << 2 << 3000.0f << "5120 10.000 80 8";
    QTest::newRow("d1 with a point") << 2 << 80.0f << "90 11.200 22.4 2";
    QTest::newRow("module with two decimals") << 2 << 300.0f << "352 11.270 35.5 3.15";
    QTest::newRow("no minimum: the first row for z1") << 1 << 0.0f << "18 18.000 18 1";
    QTest::newRow("equal m³q: the first in table order") << 1 << 50000.0f << "64000 15.625 250 16";
    QTest::newRow("the last row hit exactly") << 1 << 250000.0f << "250000 16.000 400 25";
    QTest::newRow("only a bracketed row qualifies")
        << 4 << 130000.0f << "175000 11.200 280 25 bracketed";
    QTest::newRow("six threads") << 6 << 2000.0f << "2500 10.000 63 6.3";
    // The minimum is printed as written: the float nearest 9000.01 is slightly off, but the
    // message must still show 9000.01 against the z1 = 6 ceiling of 9000.
    QTest::newRow("six threads, beyond the table")
        << 6 << 9000.01f
        << "refused: 要求的m³q≥9000.01超出蜗杆基本参数表的范围（Z1=6时m³q至多为9000），"
           "请自行选取蜗杆参数。";
    QTest::newRow("one thread, beyond the table")
        << 1 << 250000.5f
        << "refused: 要求的m³q≥250000.5超出蜗杆基本参数表的范围（Z1=1时m³q至多为250000），"
           "请自行选取蜗杆参数。";
    QTest::newRow("no threads chosen")
        << 0 << 100.0f
        << "refused: 蜗杆头数Z1=0不在蜗杆基本参数表中，无法查取蜗杆参数，请先确定蜗杆头数Z1。";
}

void tst_TableLookUps::wormRow() {
    QFETCH(int, z1);
    QFETCH(float, m3qMin);
    QFETCH(QString, expected);
    QCOMPARE(outcome(LookUpWormRow(withThreads(z1, m3qMin))), expected);
}

// Lists every qualifying row in table order as d1:m³q, with bracketed d1 keeping its parentheses.
// z1 = 0 yields an empty list rather than a refusal.
void tst_TableLookUps::qualifyingWormRows_data() {
    QTest::addColumn<int>("z1");
    QTest::addColumn<float>("m3qMin");
    QTest::addColumn<QString>("expected"); // the rows' d1 as printed with m³q
    QTest::newRow("six threads") << 6 << 1000.0f << "50:1250 63:2500 80:5120 90:9000";
    QTest::newRow("two threads from 20000")
        << 2 << 20000.0f
        << "(140):21875 (112):28672 140:35840 (180):46080 (140):56000 160:64000 (224):89600 "
           "(180):112500 200:125000 (280):175000";
    QTest::newRow("one thread from 100000")
        << 1 << 100000.0f << "315:126000 (180):112500 200:125000 (280):175000 400:250000";
    QTest::newRow("none") << 6 << 9001.0f << "";
    QTest::newRow("no threads chosen") << 0 << 0.0f << "";
}

void tst_TableLookUps::qualifyingWormRows() {
    QFETCH(int, z1);
    QFETCH(float, m3qMin);
    QFETCH(QString, expected);
    QStringList rows;
    // Starts at 0 so that the first row's index always passes the order check.
    std::size_t previous = 0;
    for (const WormRow& row : QualifyingWormRows(withThreads(z1, m3qMin))) {
        rows << qs(std::string(row.row->d1) + ":" + row.m3qText);
        // Non-decreasing indices show that the rows come back in table order.
        QVERIFY(row.index >= previous);
        // The row pointer and the index must name the same entry of kWormParameters.
        QCOMPARE(row.row, &kWormParameters[row.index]);
        // The bracketed flag must agree with whether the printed d1 starts with '('.
        QCOMPARE(row.bracketed, row.row->d1.starts_with('('));
        previous = row.index;
    }
    // An empty list joins to an empty string, which is what the "none" and "no threads chosen"
    // rows expect.
    QCOMPARE(rows.join(u' '), expected);
}

// The column of the ρ′ table: the one the look-up reads and the sheet plots.
void tst_TableLookUps::frictionAngleColumn_data() {
    // Wheel indices follow the elastic-coefficient grouping; worm 1 and 2 are the hard surface and
    // 3 the soft one. Tin-free bronze on a soft worm has a name but no column, and wheel 0 has
    // neither.
    QTest::addColumn<int>("wheel");
    QTest::addColumn<int>("worm");
    QTest::addColumn<int>("column"); // -1: none
    QTest::addColumn<QString>("name");
    QTest::newRow("tin bronze, hard worm")
        << 1 << 2 << int(kTinBronzeHard) << "锡青铜，蜗杆齿面硬度≥45HRC";
    QTest::newRow("tin bronze, soft worm")
        << 5 << 3 << int(kTinBronzeSoft) << "锡青铜，蜗杆齿面硬度<45HRC";
    QTest::newRow("aluminium-iron bronze, hard worm")
        << 6 << 1 << int(kTinFreeBronzeHard) << "无锡青铜，蜗杆齿面硬度≥45HRC";
    QTest::newRow("aluminium-iron bronze, soft worm: no column")
        << 8 << 3 << -1 << "无锡青铜，蜗杆齿面硬度<45HRC";
    QTest::newRow("grey cast iron, hard worm")
        << 9 << 1 << int(kGreyCastIronHard) << "灰铸铁，蜗杆齿面硬度≥45HRC";
    QTest::newRow("grey cast iron, soft worm")
        << 10 << 3 << int(kGreyCastIronSoft) << "灰铸铁，蜗杆齿面硬度<45HRC";
    QTest::newRow("no wheel material") << 0 << 1 << -1 << "";
}

void tst_TableLookUps::frictionAngleColumn() {
    QFETCH(int, wheel);
    QFETCH(int, worm);
    QFETCH(int, column);
    QFETCH(QString, name);
    const FrictionColumn found = FrictionAngleColumnOf(wheel, worm);
    // A missing column is mapped to −1, so present and absent columns compare in one int.
    QCOMPARE(found.column ? int(*found.column) : -1, column);
    QCOMPARE(QString::fromStdString(found.name), name);
}

void tst_TableLookUps::frictionAngle_data() {
    QTest::addColumn<int>("wheelMaterial");
    QTest::addColumn<int>("wormMaterial");
    QTest::addColumn<float>("vs");
    QTest::addColumn<QString>("expected");
    // Interpolated values are printed to three decimals with trailing zeros dropped ("0.75", "4").
    // Each column has its own upper speed, 24, 15, 8.0 or 2.0 m/s, and the refusal message prints
    // that column's range.
    QTest::newRow("tin bronze, hard worm, between rows") << 1 << 1 << 2.2f << "1.887";
    QTest::newRow("the second interpolation example") << 2 << 2 << 1.2f << "2.463";
    QTest::newRow("at a row") << 3 << 1 << 1.0f << "2.583";
    QTest::newRow("at the first row") << 1 << 1 << 0.25f << "3.717";
    QTest::newRow("at the last row") << 1 << 1 << 24.0f << "0.75";
    QTest::newRow("the closed drive") << 1 << 1 << 6.17f << "1.176";
    QTest::newRow("tin bronze, soft worm") << 5 << 3 << 2.2f << "2.463";
    QTest::newRow("tin bronze, soft worm, at its last row") << 5 << 3 << 15.0f << "1.15";
    QTest::newRow("tin-free bronze") << 6 << 1 << 3.5f << "2.433";
    QTest::newRow("tin-free bronze at its last row") << 8 << 2 << 8.0f << "1.717";
    QTest::newRow("grey cast iron, hard worm") << 9 << 2 << 1.2f << "3.887";
    QTest::newRow("grey cast iron, soft worm, last row") << 10 << 3 << 2.0f << "4";
    QTest::newRow("grey cast iron, soft worm") << 10 << 3 << 0.3f << "6.623";
    QTest::newRow("above the table")
        << 1 << 1 << 25.3f
        << "refused: 滑动速度Vs=25.3m/s超出当量摩擦角ρ′表的范围（0.25～24m/s），请自行选取ρ′。";
    QTest::newRow("below the table")
        << 1 << 1 << 0.24f
        << "refused: 滑动速度Vs=0.24m/s超出当量摩擦角ρ′表的范围（0.25～24m/s），请自行选取ρ′。";
    QTest::newRow("beyond a shorter column")
        << 4 << 3 << 15.01f
        << "refused: 滑动速度Vs=15.01m/s超出当量摩擦角ρ′表的范围（0.25～15m/s），请自行选取ρ′。";
    QTest::newRow("beyond the tin-free column")
        << 7 << 1 << 8.5f
        << "refused: 滑动速度Vs=8.5m/s超出当量摩擦角ρ′表的范围（0.25～8.0m/s），请自行选取ρ′。";
    QTest::newRow("beyond the grey cast iron columns")
        << 9 << 1 << 2.01f
        << "refused: 滑动速度Vs=2.01m/s超出当量摩擦角ρ′表的范围（0.25～2.0m/s），请自行选取ρ′。";
    QTest::newRow("no column for tin-free bronze on a soft worm")
        << 6 << 3 << 2.0f
        << "refused: 当量摩擦角ρ′表中没有无锡青铜蜗轮配硬度<45HRC蜗杆的数值，请自行选取ρ′。";
    QTest::newRow("no wheel material")
        << 0 << 1 << 2.0f << "refused: 未选择蜗轮材料，无法从当量摩擦角ρ′表查取ρ′。";
    QTest::newRow("no worm material")
        << 1 << 0 << 2.0f << "refused: 未选择蜗杆材料，无法从当量摩擦角ρ′表查取ρ′。";
}

void tst_TableLookUps::frictionAngle() {
    QFETCH(int, wheelMaterial);
    QFETCH(int, wormMaterial);
    QFETCH(float, vs);
    QFETCH(QString, expected);
    DesignRecord record;
    // Only vs goes into the record; the materials are passed as separate arguments.
    record.vs = vs;
    QCOMPARE(outcome(LookUpFrictionAngle(record, wheelMaterial, wormMaterial)), expected);
}

void tst_TableLookUps::formFactor_data() {
    QTest::addColumn<float>("Zv");
    QTest::addColumn<QString>("expected");
    // Zv is valid from 20 to 300 inclusive. An uncomputed Zv of 0 gets the same range refusal
    // rather than a separate message.
    QTest::newRow("the interpolation example") << 31.4f << "1.955";
    QTest::newRow("the second example") << 41.66f << "1.733";
    QTest::newRow("the closed drive") << 42.42f << "1.721";
    QTest::newRow("at a row") << 37.0f << "1.82";
    QTest::newRow("at the first row") << 20.0f << "2.24";
    QTest::newRow("at the last row") << 300.0f << "1.4";
    QTest::newRow("between the last two rows") << 225.0f << "1.42";
    QTest::newRow("below the table")
        << 19.99f
        << "refused: 蜗轮当量齿数Zv=19.99超出齿形系数YF表的范围（20～300），请自行选取YF。";
    QTest::newRow("above the table")
        << 300.01f
        << "refused: 蜗轮当量齿数Zv=300.01超出齿形系数YF表的范围（20～300），请自行选取YF。";
    QTest::newRow("not computed")
        << 0.0f << "refused: 蜗轮当量齿数Zv=0超出齿形系数YF表的范围（20～300），请自行选取YF。";
}

void tst_TableLookUps::formFactor() {
    QFETCH(float, Zv);
    QFETCH(QString, expected);
    DesignRecord record;
    record.Zv = Zv;
    QCOMPARE(outcome(LookUpFormFactor(record)), expected);
}

// Over the whole range of every column, each looked-up text fits its entry
// (ρ′ six characters, YF five) and lies between the two rows it came from.
void tst_TableLookUps::textsFitTheirEntries() {
    DesignRecord record;
    // Stepping in integer hundredths and dividing afresh each time avoids the drift that
    // repeatedly adding 0.01 would build up across 28001 steps.
    for (int hundredths = 2000; hundredths <= 30000; ++hundredths) {
        record.Zv = static_cast<float>(hundredths / 100.0);
        const LookUp YF = LookUpFormFactor(record);
        // No Zv in 20.00–300.00 may be refused, and each text must fit five characters, such as
        // "1.955".
        QVERIFY2(!YF.refusal && YF.text.size() <= 5, qPrintable(singleText(record.Zv)));
        const double value = std::stod(YF.text);
        // 2.24 and 1.4 are the first-row and last-row values in formFactor_data, so interpolation
        // must never go past either end.
        QVERIFY2(value >= 1.4 && value <= 2.24, qPrintable(singleText(record.Zv)));
    }
    // One wheel/worm pair for each column that has data: tin bronze hard and soft, tin-free hard,
    // and grey cast iron hard and soft.
    for (const auto& [wheel, worm] : {std::pair{1, 1}, {1, 3}, {6, 1}, {9, 1}, {9, 3}}) {
        for (int hundredths = 25; hundredths <= 2400; ++hundredths) {
            record.vs = static_cast<float>(hundredths / 100.0);
            const LookUp rho = LookUpFrictionAngle(record, wheel, worm);
            // Shorter columns end before 24 m/s, e.g. grey cast iron above 2.0, so their refusals
            // are skipped rather than failed.
            if (rho.refusal) {
                continue;
            }
            QVERIFY2(rho.text.size() <= 6, qPrintable(singleText(record.vs)));
            const double value = std::stod(rho.text);
            QVERIFY2(value >= 0.75 && value <= 6.85, qPrintable(singleText(record.vs)));
        }
    }
}

QTEST_APPLESS_MAIN(tst_TableLookUps)
#include "tst_TableLookUps.moc"
