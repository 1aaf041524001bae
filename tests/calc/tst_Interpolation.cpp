/*
 * Checks two table interpolations: the friction angle between two rows of sliding speed against
 * degrees and minutes, and the form factor YF between two rows of equivalent tooth count Zv. Each
 * result lies on the straight line through the two rows, continued beyond them when the target
 * lies outside. It is returned both as a number rounded to three decimals and as text without
 * trailing zeros. Two rows with the same abscissa are refused with an Exclamation message and no
 * text.
 */
#include "calc/Interpolation.h"
#include "tests/CoreCheck.h"

#include <limits>

class tst_Interpolation : public QObject {
    Q_OBJECT

private slots:
    void frictionAngle_data();
    void frictionAngle();
    void frictionAngleEqualSpeeds_data();
    void frictionAngleEqualSpeeds();
    void formFactor_data();
    void formFactor();
    void formFactorEqualTeeth_data();
    void formFactorEqualTeeth();
};

void tst_Interpolation::frictionAngle_data() {
    QTest::addColumn<QList<float>>("rows"); // vs1, deg1, min1, vs2, deg2, min2, vs
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    // 2°0′ at 2 m/s and 1°43′ ≈ 1.7167° at 2.5 m/s give 2 − 0.4 × 0.2833 ≈ 1.887° at 2.2. Swapping
    // the two rows gives the same angle.
    QTest::newRow("between two rows")
        << QList<float>{2.0f, 2, 0, 2.5f, 1, 43, 2.2f} << 1.887f << "1.887°";
    QTest::newRow("same degrees") << QList<float>{1.0f, 2, 35, 1.5f, 2, 17, 1.2f} << 2.463f
                                  << "2.463°";
    QTest::newRow("rows in the other order")
        << QList<float>{2.5f, 1, 43, 2.0f, 2, 0, 2.2f} << 1.887f << "1.887°";
    QTest::newRow("at the first row")
        << QList<float>{1.0f, 2, 35, 1.5f, 2, 17, 1.0f} << 2.583f << "2.583°";
    QTest::newRow("at the second row")
        << QList<float>{1.0f, 2, 35, 1.5f, 2, 17, 1.5f} << 2.283f << "2.283°";
    QTest::newRow("same angle, whole degrees")
        << QList<float>{1.0f, 2, 0, 1.5f, 2, 0, 1.3f} << 2.0f << "2°";
    // Minutes are divided by sixty and added without a range check, so 1°75′ reads as 2.25°.
    QTest::newRow("minutes above sixty")
        << QList<float>{1.0f, 1, 75, 2.0f, 1, 75, 1.3f} << 2.25f << "2.25°";
    QTest::newRow("extrapolated") << QList<float>{2.0f, 2, 0, 2.5f, 1, 43, 3.0f} << 1.433f
                                  << "1.433°";
    // A target speed of 0 is not refused. The line falls 0.6° per m/s from 2.583° at 1 m/s, so at
    // 0 it gives 3.183°.
    QTest::newRow("empty computed speed")
        << QList<float>{1.0f, 2, 35, 1.5f, 2, 17, 0} << 3.183f << "3.183°";
}

void tst_Interpolation::frictionAngle() {
    QFETCH(QList<float>, rows);
    QFETCH(float, value);
    QFETCH(QString, text);

    const Interpolated result =
        InterpolateFrictionAngle({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6]});
    QCOMPARE(result.refusal, std::nullopt);
    COMPARE_SINGLE(result.value, value);
    QCOMPARE(qs(result.text), text);
}

void tst_Interpolation::frictionAngleEqualSpeeds_data() {
    QTest::addColumn<float>("vs1");
    QTest::addColumn<float>("vs2");

    QTest::newRow("both empty") << 0.0f << 0.0f;
    QTest::newRow("same speed") << 2.0f << 2.0f;
}

void tst_Interpolation::frictionAngleEqualSpeeds() {
    QFETCH(float, vs1);
    QFETCH(float, vs2);
    // Two rows at the same speed give no line to follow, whether both are empty or both are 2.
    const Interpolated result = InterpolateFrictionAngle({vs1, 2, 0, vs2, 1, 43, 2.2f});
    QVERIFY(result.refusal);
    QCOMPARE(result.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(result.refusal->text).contains(QStringLiteral("Vs")),
             qPrintable(qs(result.refusal->text)));
    QVERIFY(result.text.empty());
}

void tst_Interpolation::formFactor_data() {
    QTest::addColumn<QList<float>>("rows"); // Zv1, YF1, Zv2, YF2, Zv
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    // 1.99 at Zv 30 and 1.94 at 32 give 1.99 − 0.7 × 0.05 = 1.955 at 31.4. At 28 the line
    // continues to 2.04, and the form-factor text carries no unit sign.
    QTest::newRow("30 to 32") << QList<float>{30, 1.99f, 32, 1.94f, 31.4f} << 1.955f << "1.955";
    QTest::newRow("40 to 45") << QList<float>{40, 1.76f, 45, 1.68f, 41.66f} << 1.733f << "1.733";
    QTest::newRow("extrapolated below")
        << QList<float>{30, 1.99f, 32, 1.94f, 28} << 2.04f << "2.04";
    QTest::newRow("rows in the other order")
        << QList<float>{32, 1.94f, 30, 1.99f, 31.4f} << 1.955f << "1.955";
    QTest::newRow("at the second row") << QList<float>{30, 1.99f, 32, 1.94f, 32} << 1.94f << "1.94";
    QTest::newRow("whole value") << QList<float>{30, 2, 32, 2, 31} << 2.0f << "2";
}

void tst_Interpolation::formFactor() {
    QFETCH(QList<float>, rows);
    QFETCH(float, value);
    QFETCH(QString, text);

    const Interpolated result =
        InterpolateFormFactor({rows[0], rows[1], rows[2], rows[3], rows[4]});
    QCOMPARE(result.refusal, std::nullopt);
    COMPARE_SINGLE(result.value, value);
    QCOMPARE(qs(result.text), text);
}

void tst_Interpolation::formFactorEqualTeeth_data() {
    QTest::addColumn<float>("Zv1");
    QTest::addColumn<float>("Zv2");

    QTest::newRow("both empty") << 0.0f << 0.0f;
    QTest::newRow("same teeth") << 30.0f << 30.0f;
}

void tst_Interpolation::formFactorEqualTeeth() {
    QFETCH(float, Zv1);
    QFETCH(float, Zv2);
    // Equal tooth counts are refused the way equal speeds are, and the message names Zv.
    const Interpolated result = InterpolateFormFactor({Zv1, 1.99f, Zv2, 1.94f, 31.4f});
    QVERIFY(result.refusal);
    QCOMPARE(result.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(result.refusal->text).contains(QStringLiteral("Zv")),
             qPrintable(qs(result.refusal->text)));
    QVERIFY(result.text.empty());
}

QTEST_APPLESS_MAIN(tst_Interpolation)
#include "tst_Interpolation.moc"
