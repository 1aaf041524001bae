/*
 * Checks roundDouble, roundSingle and fixedText. Rounding works from the value's decimal text: 15
 * significant digits for a double and seven for a single. Ties at the given number of places go
 * away from zero, and the result is a float. fixedText always prints exactly the given number of
 * places, zeros included. A value beyond the single range, infinity or NaN comes out non-finite
 * with its sign or NaN kept, so later range checks can still see it.
 */
#include "record/Rounding.h"
#include "tests/CoreCheck.h"

#include <limits>

class tst_Rounding : public QObject {
    Q_OBJECT

private slots:
    void roundDoubleValue_data();
    void roundDoubleValue();
    void roundSingleValue_data();
    void roundSingleValue();
    void fixedTextValue_data();
    void fixedTextValue();
    void nonFiniteStaysNonFinite_data();
    void nonFiniteStaysNonFinite();
};

void tst_Rounding::roundDoubleValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<float>("expected");

    // 1.005 and 2.675 lie just below the half as doubles; their 15-digit text is the half.
    QTest::newRow("1.005 through its text") << 1.005 << 2 << 1.01f;
    QTest::newRow("2.675 through its text") << 2.675 << 2 << 2.68f;
    // 0.125 is exactly a half at two places and rounds away from zero to 0.13.
    QTest::newRow("exact half") << 0.125 << 2 << 0.13f;
    QTest::newRow("negative half away from zero") << -0.125 << 2 << -0.13f;
    // The carry runs through every nine: 9.995 becomes 10.00.
    QTest::newRow("carry to the next whole") << 9.995 << 2 << 10.0f;
    QTest::newRow("negative carry") << -9.995 << 2 << -10.0f;
    QTest::newRow("wheel peripheral speed") << 1.2063715 << 2 << 1.21f;
    QTest::newRow("lead angle") << 11.309933 << 2 << 11.31f;
    QTest::newRow("required m3q") << 4897.7225 << 2 << 4897.72f;
    QTest::newRow("three decimals") << 0.85536 << 3 << 0.855f;
    // With nothing before the dropped digit, the 5 of 0.005 still rounds up to 0.01.
    QTest::newRow("first dropped digit is the first digit, up") << 0.005 << 2 << 0.01f;
    QTest::newRow("first dropped digit is the first digit, down") << 0.0049 << 2 << 0.0f;
    QTest::newRow("negative to zero") << -0.004 << 2 << 0.0f;
    QTest::newRow("far below the places") << 0.0000049 << 2 << 0.0f;
    QTest::newRow("whole places") << 2.5 << 0 << 3.0f;
    QTest::newRow("zero") << 0.0 << 2 << 0.0f;
    // 1e39 exceeds the largest single and comes out as infinity, not the largest single.
    QTest::newRow("beyond the single range") << 1e39 << 2 << std::numeric_limits<float>::infinity();
}

void tst_Rounding::roundDoubleValue() {
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(float, expected);
    COMPARE_SINGLE(roundDouble(value, places), expected);
}

void tst_Rounding::roundSingleValue_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<float>("expected");

    QTest::newRow("wheel speed") << 69.047619f << 2 << 69.05f;
    // As a single 1.005 is 1.00499999…; its seven-digit text 1.005000 is the half.
    QTest::newRow("1.005 through its text") << 1.005f << 2 << 1.01f;
    QTest::newRow("carry") << 9.995f << 2 << 10.0f;
    QTest::newRow("negative carry") << -9.995f << 2 << -10.0f;
    QTest::newRow("negative half") << -0.125f << 2 << -0.13f;
    QTest::newRow("helix angle factor") << 0.9192143f << 2 << 0.92f;
    // 54.999996 has the seven-digit text 55.00000.
    QTest::newRow("temperature rise") << 54.999996f << 2 << 55.0f;
    QTest::newRow("total efficiency") << 0.85536f << 3 << 0.855f;
    // The seven-digit text of 0.0005f is the half exactly, so three places round up to 0.001.
    QTest::newRow("half of the last place") << 0.0005f << 3 << 0.001f;
    QTest::newRow("below half of the last place") << 0.0004999f << 3 << 0.0f;
    QTest::newRow("whole value") << 320.0f << 2 << 320.0f;
    // All seven digits of 1234567 are whole digits, so two places drop nothing.
    QTest::newRow("large value keeps its digits") << 1234567.0f << 2 << 1234567.0f;
}

void tst_Rounding::roundSingleValue() {
    QFETCH(float, value);
    QFETCH(int, places);
    QFETCH(float, expected);
    COMPARE_SINGLE(roundSingle(value, places), expected);
}

void tst_Rounding::fixedTextValue_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing zero kept") << 0.85f << 3 << "0.850";
    QTest::newRow("efficiency estimate") << 0.8458559f << 3 << "0.846";
    QTest::newRow("zero") << 0.0f << 3 << "0.000";
    QTest::newRow("whole") << 1.0f << 3 << "1.000";
    // As a single, 0.9995 is 0.99949998…, but its seven-digit text 0.9995000 is the half, so it
    // carries to "1.000".
    QTest::newRow("carry to a whole") << 0.9995f << 3 << "1.000";
    QTest::newRow("two places") << 12.3456f << 2 << "12.35";
    QTest::newRow("negative half") << -0.125f << 2 << "-0.13";
    // A value rounding to zero still prints all three places.
    QTest::newRow("small value") << 0.0004f << 3 << "0.000";
}

void tst_Rounding::fixedTextValue() {
    QFETCH(float, value);
    QFETCH(int, places);
    QFETCH(QString, expected);
    QCOMPARE(qs(fixedText(value, places)), expected);
}

// A result that is already beyond the range must reach the range checks of the
// operations as such, never as some finite number.
void tst_Rounding::nonFiniteStaysNonFinite_data() {
    QTest::addColumn<double>("value");

    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void tst_Rounding::nonFiniteStaysNonFinite() {
    QFETCH(double, value);
    // Casting infinity or NaN to a single keeps it non-finite.
    const float single = static_cast<float>(value);
    QVERIFY(!std::isfinite(roundDouble(value, 2)));
    QVERIFY(!std::isfinite(roundSingle(single, 2)));
    // NaN stays NaN, and an infinity stays an infinity and does not become NaN.
    QCOMPARE(std::isnan(roundDouble(value, 2)), std::isnan(value));
    // The sign bit of the input survives, so negative infinity stays negative.
    QCOMPARE(std::signbit(roundSingle(single, 3)), std::signbit(single));
}

QTEST_APPLESS_MAIN(tst_Rounding)
#include "tst_Rounding.moc"
