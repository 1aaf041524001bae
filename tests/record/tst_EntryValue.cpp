/*
 * Checks entryValue and entrySingle, which read typed text as a double and as a single. The rows
 * fix the rules. Digits and one point are read and blanks are skipped anywhere. Reading stops at
 * any other character or at a second point. Text with no digits gives zero. Neither a sign nor an
 * exponent is read, so "-5" gives 0 and "1e5" gives 1. entrySingle clamps a value above the single
 * range to the largest single and takes one below every single to zero.
 */
#include "record/EntryValue.h"
#include "tests/CoreCheck.h"

#include <limits>

class tst_EntryValue : public QObject {
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void storedAsSingle_data();
    void storedAsSingle();
};

void tst_EntryValue::value_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal") << "12.5" << 12.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("double zero") << "00" << 0.0;
    QTest::newRow("zero point zero") << "0.0" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("stops at a letter") << "12a3" << 12.0;
    QTest::newRow("stops at the second point") << "1.2.3" << 1.2;
    QTest::newRow("leading blank skipped") << " 12" << 12.0;
    // The blank is skipped and not taken as an end, so "1 2.5" reads as 12.5.
    QTest::newRow("blank inside skipped") << "1 2.5" << 12.5;
    QTest::newRow("minus sign is not a number") << "-5" << 0.0;
    QTest::newRow("no exponent form") << "1e5" << 1.0;
    QTest::newRow("point then letter") << ".x" << 0.0;
    QTest::newRow("double precision") << "0.1" << 0.1;
    QTest::newRow("many digits") << "3.14159265358979" << 3.14159265358979;
}

void tst_EntryValue::value() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(entryValue(text.toStdString()), expected);
}

void tst_EntryValue::storedAsSingle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");

    QTest::newRow("nearest single") << "0.1" << 0.1f;
    QTest::newRow("wheel speed text") << "69.05" << 69.05f;
    QTest::newRow("empty") << "" << 0.0f;
    // Four hundred nines overflow even a double, and the result is still the largest single, not
    // infinity.
    QTest::newRow("more digits than a double")
        << QString(400, QLatin1Char('9')) << std::numeric_limits<float>::max();
    QTest::newRow("beyond the single range")
        << QStringLiteral("1") + QString(45, QLatin1Char('0')) << std::numeric_limits<float>::max();
    // The only nonzero digit lies 401 places after the point, too small for any single, so the
    // result is zero.
    QTest::newRow("below every single")
        << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << 0.0f;
}

void tst_EntryValue::storedAsSingle() {
    QFETCH(QString, text);
    QFETCH(float, expected);
    COMPARE_SINGLE(entrySingle(text.toStdString()), expected);
}

// Runs without creating any application object.
QTEST_APPLESS_MAIN(tst_EntryValue)
#include "tst_EntryValue.moc"
