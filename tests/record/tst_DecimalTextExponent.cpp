#include "record/DecimalText.h"
#include "record/NumberText.h"

#include <QtTest>
#include <cstring>

namespace {
// Leaves digits on the stack where the next call keeps its work buffers.
__attribute__((noinline)) void scribbleDigits() {
    volatile char digits[4096];
    for (char& each : const_cast<char(&)[4096]>(digits)) {
        each = '7';
    }
}
} // namespace

// The exponent of a value's decimal text is read from that text alone, not
// from whatever memory follows it.
class TestDecimalTextExponent : public QObject {
    Q_OBJECT

private slots:
    void exponentIgnoresWhatFollowsTheText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1.0 << 0 << QStringLiteral("1");
        QTest::newRow("1.955") << 1.955 << 0 << QStringLiteral("1.955");
        QTest::newRow("4897.72") << 4897.72 << 3 << QStringLiteral("4897.72");
        QTest::newRow("0.0125") << 0.0125 << -2 << QStringLiteral("0.0125");
        QTest::newRow("123456789") << 123456789.0 << 8 << QStringLiteral("1.234568E+08");
    }
    void exponentIgnoresWhatFollowsTheText() {
        QFETCH(double, value);
        QFETCH(int, exponent);
        QFETCH(QString, text);
        for (int round = 0; round < 3; ++round) {
            scribbleDigits();
            QCOMPARE(DecimalText::fromValue(value, 7).exponent, exponent);
            scribbleDigits();
            QCOMPARE(QString::fromStdString(numberText(static_cast<float>(value))), text);
        }
    }
};

QTEST_APPLESS_MAIN(TestDecimalTextExponent)
#include "tst_DecimalTextExponent.moc"
