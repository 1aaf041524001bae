/*
 * Tests the mesh force calculation. ComputeMeshForces turns the worm and wheel torques and
 * diameters into forces. ComputeDriveForces first derives the torques from a DesignRecord's P1,
 * n1, ratio and final eta. Inputs with zero speed or diameter, or forces outside the float range,
 * are refused with an exclamation message. Results are compared to figures worked in double to a
 * relative tolerance.
 */
#include "design/DriveForces.h"
#include "tests/CoreCheck.h"

Q_DECLARE_METATYPE(DesignRecord)

#include <cmath>

namespace {

// Relative agreement to nine digits: the figures below were worked in double
// from the same formulas.
bool near(double actual, double expected, double tolerance = 1e-9) {
    // Relative to expected, so a zero expectation with tolerance 0 demands an exact zero, as in
    // the "no torque" row.
    return std::fabs(actual - expected) <= tolerance * std::fabs(expected);
}

// On failure prints the expression with actual and expected at 12 significant digits.
#define COMPARE_NEAR(actual, expected, tolerance)                                                  \
    QVERIFY2(near((actual), (expected), (tolerance)),                                              \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                    \
                            .arg(QStringLiteral(#actual))                                          \
                            .arg((actual), 0, 'g', 12)                                             \
                            .arg((expected), 0, 'g', 12)))

// Baseline closed drive. Each refused row copies it and spoils one field.
DesignRecord closedDrive() {
    DesignRecord r;
    r.P1 = 5.5f;
    r.n1 = 1440;
    r.ratio = 20;
    r.eta = 0.855f;
    r.d1 = 80;
    r.d2 = 320;
    return r;
}

} // namespace

class tst_DriveForces : public QObject {
    Q_OBJECT

private slots:
    void meshForces_data();
    void meshForces();
    void driveForces_data();
    void driveForces();
    void refused_data();
    void refused();
};

void tst_DriveForces::meshForces_data() {
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("T2");
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("Ft1");
    QTest::addColumn<double>("Ft2");
    QTest::addColumn<double>("Fr");
    QTest::addColumn<double>("tolerance");

    // The published example gives its forces to two decimals.
    QTest::newRow("textbook: T1 59.27 N·m, T2 948.4 N·m")
        << 59270.0 << 948400.0 << 80.0 << 328.0 << 1481.75 << 5782.93 << 2104.81 << 2e-6;
    // Ft1 = 2·T1/d1 = 2 × 36475.69 / 80 = 911.89 and Ft2 = 2·T2/d2 = 2 × 623734.39 / 320 =
    // 3898.34. The expected Fr equals Ft2 × tan 20° (3898.34 × 0.36397 ≈ 1418.88), as in the
    // textbook row (5782.93 × 0.36397 ≈ 2104.81).
    QTest::newRow("closed drive") << 36475.694444444445 << 623734.3889143731 << 80.0 << 320.0
                                  << 911.8923611111111 << 3898.339930714832 << 1418.8796715441679
                                  << 1e-9;
    // Zero torques must give exactly zero forces, since the tolerance is 0.
    QTest::newRow("no torque") << 0.0 << 0.0 << 63.0 << 258.3 << 0.0 << 0.0 << 0.0 << 0.0;
}

void tst_DriveForces::meshForces() {
    QFETCH(double, T1);
    QFETCH(double, T2);
    QFETCH(double, d1);
    QFETCH(double, d2);
    QFETCH(double, Ft1);
    QFETCH(double, Ft2);
    QFETCH(double, Fr);
    QFETCH(double, tolerance);

    const DriveForcesResult result = ComputeMeshForces(T1, T2, d1, d2);
    // None of these inputs may be refused.
    QCOMPARE(result.refusal, std::nullopt);
    const DriveForces& f = result.forces;
    COMPARE_NEAR(f.Ft1, Ft1, tolerance);
    COMPARE_NEAR(f.Ft2, Ft2, tolerance);
    COMPARE_NEAR(f.Fr1, Fr, tolerance);
    // The pairs of equal and opposite forces of the mesh.
    QCOMPARE(f.Fa2, f.Ft1);
    QCOMPARE(f.Fa1, f.Ft2);
    QCOMPARE(f.Fr2, f.Fr1);
}

void tst_DriveForces::driveForces_data() {
    QTest::addColumn<DesignRecord>("record");
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("T2");
    QTest::addColumn<double>("Ft1");
    QTest::addColumn<double>("Ft2");

    // T1 = 9.55e6 × 5.5 ÷ 1440; T2 = T1 × 20 × 0.855 (the single 0.855000019).
    QTest::newRow("closed drive") << closedDrive() << 36475.694444444445 << 623734.3889143731
                                  << 911.8923611111111 << 3898.339930714832;
    // The wheel torque takes the final η, not the estimates behind the list's T2.
    DesignRecord lowEfficiency = closedDrive();
    lowEfficiency.eta = 0.5f;
    // T2 is set only to show that it is ignored: the expected T2 is T1 × 20 × 0.5 = 364756.94, and
    // Ft2 = 2 × 364756.94 / 320 = 2279.73.
    lowEfficiency.T2 = 617063.7f;
    QTest::newRow("final efficiency") << lowEfficiency << 36475.694444444445 << 364756.94444444445
                                      << 911.8923611111111 << 2279.7309027777778;
}

void tst_DriveForces::driveForces() {
    QFETCH(DesignRecord, record);
    QFETCH(double, T1);
    QFETCH(double, T2);
    QFETCH(double, Ft1);
    QFETCH(double, Ft2);

    const DriveForcesResult result = ComputeDriveForces(record);
    QCOMPARE(result.refusal, std::nullopt);
    // Tolerance 1e-12, since the record inputs reproduce the worked figures exactly up to
    // rounding.
    COMPARE_NEAR(result.forces.T1, T1, 1e-12);
    COMPARE_NEAR(result.forces.T2, T2, 1e-12);
    COMPARE_NEAR(result.forces.Ft1, Ft1, 1e-12);
    COMPARE_NEAR(result.forces.Ft2, Ft2, 1e-12);
}

void tst_DriveForces::refused_data() {
    QTest::addColumn<DesignRecord>("record");
    QTest::addColumn<QString>("message");

    DesignRecord noSpeed = closedDrive();
    noSpeed.n1 = 0;
    QTest::newRow("no worm speed") << noSpeed << "蜗杆转速n1为0，无法计算蜗杆转矩T1！";
    DesignRecord noWorm = closedDrive();
    noWorm.d1 = 0;
    QTest::newRow("no worm diameter") << noWorm << "蜗杆分度圆直径d1为0，无法计算圆周力Ft1！";
    DesignRecord noWheel = closedDrive();
    noWheel.d2 = 0;
    QTest::newRow("no wheel diameter") << noWheel << "蜗轮分度圆直径d2为0，无法计算圆周力Ft2！";
    DesignRecord tiny = closedDrive();
    // With d1 = 1e-36, Ft1 = 2 × 36475.69 / 1e-36 ≈ 7.3e40, above the largest single-precision
    // value, so the range message is expected.
    tiny.d1 = 1e-36f;
    QTest::newRow("force beyond a single")
        << tiny << "计算结果超出数值范围，无法计算蜗杆传动的受力！请检查输入的参数。";
}

void tst_DriveForces::refused() {
    QFETCH(DesignRecord, record);
    QFETCH(QString, message);

    const DriveForcesResult result = ComputeDriveForces(record);
    QVERIFY(result.refusal);
    // Every refusal in these rows uses the exclamation style.
    QCOMPARE(result.refusal->style, MessageStyle::Exclamation);
    QCOMPARE(qs(result.refusal->text), message);
}

QTEST_APPLESS_MAIN(tst_DriveForces)
#include "tst_DriveForces.moc"
