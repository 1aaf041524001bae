/*
 * Checks numberText for floats and 16-bit integers. Floats print with at most seven significant
 * digits, rounded half away from zero, and trailing zeros and a bare point are dropped. Magnitudes
 * from 1e-4 up to 9999999 print plainly. Those from 1e7 up, and those below 1e-4, print as a
 * mantissa with "E", a sign and a two-digit exponent. Integers print in full across the whole
 * int16 range.
 */
#include "record/NumberText.h"
#include "tests/CoreCheck.h"

#include <limits>

class tst_NumberText : public QObject {
    Q_OBJECT

private slots:
    void single_data();
    void single();
    void integer_data();
    void integer();
};

void tst_NumberText::single_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0f << "0";
    // Negative zero prints without its sign.
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("whole number without point") << 58.0f << "58";
    QTest::newRow("leading zero kept") << 0.89f << "0.89";
    QTest::newRow("negative") << -0.89f << "-0.89";
    QTest::newRow("two decimals of a single") << 69.05f << "69.05";
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("seven digits") << 617063.7f << "617063.7";
    QTest::newRow("whole torque") << 1114167.0f << "1114167";
    QTest::newRow("seven digit whole") << 9999999.0f << "9999999";
    QTest::newRow("a million") << 1e6f << "1000000";
    // The eighth significant digit decides the rounding. For 1234568.5 it is 5, so the result
    // rounds up to 1234569.
    QTest::newRow("half at the eighth digit rounds up") << 1234568.5f << "1234569";
    QTest::newRow("half below the eighth digit rounds up") << 1234567.5f << "1234568";
    QTest::newRow("negative half away from zero") << -1234568.5f << "-1234569";
    QTest::newRow("below half rounds down") << 1234568.25f << "1234568";
    // The nearest single is 1.99999988. Its seven digits round up to 2.000000, and the trailing
    // zeros drop, leaving "2".
    QTest::newRow("carry into a whole number") << 1.9999999f << "2";
    // This value already fits in seven digits, so nothing rounds and no carry happens.
    QTest::newRow("carry of a single near 1") << 0.9999999f << "0.9999999";
    QTest::newRow("ten million in exponent form") << 1e7f << "1E+07";
    QTest::newRow("exponent form with seven digits") << 123456789.0f << "1.234568E+08";
    QTest::newRow("negative exponent form") << -123456789.0f << "-1.234568E+08";
    // The eight digits of 99999992 round to the seven-digit mantissa 9.999999, with the dropped
    // digit 2 rounding down.
    QTest::newRow("rounds into the exponent form") << 99999992.0f << "9.999999E+07";
    QTest::newRow("largest single") << std::numeric_limits<float>::max() << "3.402823E+38";
    // The ten-thousandth is the smallest magnitude still printed plainly, and 1.5e-5 already takes
    // the exponent form.
    QTest::newRow("ten thousandth stays plain") << 0.0001f << "0.0001";
    QTest::newRow("small plain value") << 0.00012345f << "0.00012345";
    QTest::newRow("below a ten thousandth") << 1.5e-5f << "1.5E-05";
    QTest::newRow("negative below a ten thousandth") << -1.5e-5f << "-1.5E-05";
    QTest::newRow("tiny value") << 1.234567e-30f << "1.234567E-30";
}

void tst_NumberText::single() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(qs(numberText(value)), expected);
}

void tst_NumberText::integer_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("teeth") << 41 << "41";
    QTest::newRow("largest") << 32767 << "32767";
    QTest::newRow("smallest") << -32768 << "-32768";
}

void tst_NumberText::integer() {
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The cast selects the int16 overload. The rows cover its full range, from -32768 to 32767.
    QCOMPARE(qs(numberText(static_cast<std::int16_t>(value))), expected);
}

QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
