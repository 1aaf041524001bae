/*
 * Checks CheckWormDeflection, which takes a record giving d1, m and d2 plus the worm forces Ft1
 * and Fr1 and returns either a deflection result or a refusal. deflection() compares the root
 * diameter, span, second moment, deflection and allowed deflection to a relative 1e-9, then the
 * pass flag and the verdict sentence. refused() expects a root diameter of zero or less to be
 * refused, with df1 printed in the message.
 */
#include "design/WormDeflection.h"
#include "tests/CoreCheck.h"

// Needed so both structs can be stored in QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(DesignRecord)
Q_DECLARE_METATYPE(DriveForces)

#include <cmath>

class tst_WormDeflection : public QObject {
    Q_OBJECT

private slots:
    void deflection_data();
    void deflection();
    void refused_data();
    void refused();
};

namespace {

// Sets only the three dimensions the check reads; the other fields keep their defaults.
DesignRecord worm(float d1, float m, float d2) {
    DesignRecord r;
    r.d1 = d1;
    r.m = m;
    r.d2 = d2;
    return r;
}

// Sets only the two force components combined in the deflection; other fields keep their defaults.
DriveForces forces(double Ft1, double Fr1) {
    DriveForces f;
    f.Ft1 = Ft1;
    f.Fr1 = Fr1;
    return f;
}

} // namespace

void tst_WormDeflection::deflection_data() {
    QTest::addColumn<DesignRecord>("record");
    QTest::addColumn<DriveForces>("forces");
    QTest::addColumn<double>("df1");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("I");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("yAllow");
    QTest::addColumn<QString>("verdict");

    // df1 = 80 − 19.2; L = 0.9 × 320; I = 3.1415926 × 60.8⁴ ÷ 64;
    // y = √(911.89² + 1418.88²) × 288³ ÷ (48 × 2.06e5 × I).
    QTest::newRow("closed drive") << worm(80, 8, 320)
                                  << forces(911.8923611111111, 1418.8796715441679) << 60.8 << 288.0
                                  << 670786.3375455845 << 0.006074466805328157 << 0.08
                                  << "蜗杆最大挠度y=0.006074mm≤许用挠度[y]=0.08mm，蜗杆刚度足够。";
    // The values fit df1 = d1 − 2.4m = 20 − 9.6 = 10.4 and L = 0.9·400 = 360. Both rows also fit
    // [y] = d1/1000, giving 0.02 here and 0.08 above.
    QTest::newRow("slender worm, long span")
        << worm(20, 4, 400) << forces(1000, 2000) << 10.4 << 360.0 << 574.2529679910401
        << 18.37303059495769 << 0.02
        << "蜗杆最大挠度y=18.37mm＞许用挠度[y]=0."
           "02mm，蜗杆刚度不足！请加大蜗杆直径或减小支承跨距。";
    // With zero force y is exactly 0, and the check passes.
    QTest::newRow("no load") << worm(80, 8, 320) << forces(0, 0) << 60.8 << 288.0
                             << 670786.3375455845 << 0.0 << 0.08
                             << "蜗杆最大挠度y=0mm≤许用挠度[y]=0.08mm，蜗杆刚度足够。";
}

void tst_WormDeflection::deflection() {
    QFETCH(DesignRecord, record);
    QFETCH(DriveForces, forces);
    QFETCH(double, df1);
    QFETCH(double, L);
    QFETCH(double, I);
    QFETCH(double, y);
    QFETCH(double, yAllow);
    QFETCH(QString, verdict);

    const WormDeflectionResult result = CheckWormDeflection(record, forces);
    // Confirms there is no refusal before the deflection fields are read.
    QCOMPARE(result.refusal, std::nullopt);
    const WormDeflection& w = result.deflection;
    // The tolerance is relative to the expected value, so an expected 0 (the no-load y) demands an
    // exact 0.
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); };
    QVERIFY2(near(w.df1, df1), qPrintable(QString::number(w.df1, 'g', 12)));
    QVERIFY2(near(w.L, L), qPrintable(QString::number(w.L, 'g', 12)));
    QVERIFY2(near(w.I, I), qPrintable(QString::number(w.I, 'g', 12)));
    QVERIFY2(near(w.y, y), qPrintable(QString::number(w.y, 'g', 12)));
    QVERIFY2(near(w.yAllow, yAllow), qPrintable(QString::number(w.yAllow, 'g', 12)));
    // The flag must agree with y ≤ [y] as computed from the expected values.
    QCOMPARE(w.passed, y <= yAllow);
    QCOMPARE(qs(w.verdict), verdict);
}

void tst_WormDeflection::refused_data() {
    QTest::addColumn<DesignRecord>("record");
    QTest::addColumn<QString>("message");

    // These fit df1 = d1 − 2.4m: 10 − 12 = −2 and 24 − 24 = 0, and zero is refused as well as
    // negative values.
    QTest::newRow("root below the axis")
        << worm(10, 5, 200) << "蜗杆齿根圆直径df1=-2mm不大于0，无法校核蜗杆刚度！";
    QTest::newRow("no root") << worm(24, 10, 200)
                             << "蜗杆齿根圆直径df1=0mm不大于0，无法校核蜗杆刚度！";
    QTest::newRow("no worm at all")
        << worm(0, 0, 0) << "蜗杆齿根圆直径df1=0mm不大于0，无法校核蜗杆刚度！";
}

void tst_WormDeflection::refused() {
    QFETCH(DesignRecord, record);
    QFETCH(QString, message);

    // The forces are fixed and non-zero, so any refusal must come from the geometry alone.
    const WormDeflectionResult result = CheckWormDeflection(record, forces(1000, 300));
    QVERIFY(result.refusal);
    QCOMPARE(qs(result.refusal->text), message);
}

QTEST_APPLESS_MAIN(tst_WormDeflection)
#include "tst_WormDeflection.moc"
