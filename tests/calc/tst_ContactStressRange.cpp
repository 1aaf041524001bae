// What leaving step 2 computes for step 3: the stress cycles of the wheel from its speed and
// service life, the range of [σH] they give with σb, and the hint shown for each wheel material.

#include "calc/ThreadsAndLoad.h"
#include "tests/CoreCheck.h"

#include <limits>

// Each slot pair feeds a _data table into a test of one step-3 function. COMPARE_RECORD then
// checks the whole design record against a copy with only the expected fields changed, so a write
// to any other field fails.
class tst_ContactStressRange : public QObject {
    Q_OBJECT

private slots:
    void stressCycles_data();
    void stressCycles();
    void contactStressRange_data();
    void contactStressRange();
    void contactStressRangeRefusedForZeroCycles();
    void contactStressHint_data();
    void contactStressHint();
};

// The expected counts fit 15000 × n2 × years × hours: 15000 × 72 × 10 × 8 = 86 400 000 and 15000 ×
// 5 × 1 × 1 = 75 000. The 200 and 1000 rpm rows would give 720 000 000 and 1 200 000 000, so 25e7
// acts as a ceiling, and float max must also land on it rather than overflow.
void tst_ContactStressRange::stressCycles_data() {
    QTest::addColumn<float>("n2");
    QTest::addColumn<float>("years");
    QTest::addColumn<float>("hours");
    QTest::addColumn<float>("cycles");

    QTest::newRow("ten years, eight hours") << 72.0f << 10.0f << 8.0f << 86400000.0f;
    QTest::newRow("capped") << 200.0f << 10.0f << 24.0f << 25e7f;
    QTest::newRow("far above the cap") << 1000.0f << 5.0f << 16.0f << 25e7f;
    QTest::newRow("no lower limit") << 5.0f << 1.0f << 1.0f << 75000.0f;
    QTest::newRow("no wheel speed") << 0.0f << 10.0f << 8.0f << 0.0f;
    QTest::newRow("beyond the single range")
        << std::numeric_limits<float>::max() << 10.0f << 24.0f << 25e7f;
}

void tst_ContactStressRange::stressCycles() {
    QFETCH(float, n2);
    QFETCH(float, years);
    QFETCH(float, hours);
    QFETCH(float, cycles);

    DesignRecord r;
    r.n2 = n2;
    r.lifeYears = years;
    r.hoursPerDay = hours;
    // A nonzero starting count shows that the result overwrites cycles rather than keeping or
    // adding to it, including the zero result of the no-speed row.
    r.cycles = 3;
    DesignRecord expected = r;
    expected.cycles = cycles;

    ComputeStressCycles(r);
    COMPARE_RECORD(r, expected);
}

// At 1e7 cycles the range is 0.75·σb to 0.9·σb, which gives 150 and 180 for σb 200. The other rows
// fit a further factor (1e7 / N)^(1/8): at 86 400 000 it is about 0.764, so 165 × 0.764 ≈ 126 and
// 198 × 0.764 ≈ 151. Bounds are whole MPa, so 1.5 and 1.8 both become 2.
void tst_ContactStressRange::contactStressRange_data() {
    QTest::addColumn<float>("cycles");
    QTest::addColumn<float>("sigmaB");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");

    QTest::newRow("86 400 000 cycles") << 86400000.0f << 220.0f << 126.0f << 151.0f;
    QTest::newRow("capped cycles") << 25e7f << 250.0f << 125.0f << 150.0f;
    QTest::newRow("few cycles") << 75000.0f << 220.0f << 304.0f << 365.0f;
    QTest::newRow("ten million cycles") << 1e7f << 200.0f << 150.0f << 180.0f;
    QTest::newRow("half rounds up") << 1e7f << 2.0f << 2.0f << 2.0f;
    QTest::newRow("no material") << 1e7f << 0.0f << 0.0f << 0.0f;
}

void tst_ContactStressRange::contactStressRange() {
    QFETCH(float, cycles);
    QFETCH(float, sigmaB);
    QFETCH(float, low);
    QFETCH(float, high);

    DesignRecord r;
    r.cycles = cycles;
    r.sigmaB = sigmaB;
    DesignRecord expected = r;
    expected.sigmaHLow = low;
    expected.sigmaHHigh = high;

    // nullopt means the range was accepted; only sigmaHLow and sigmaHHigh may differ from the
    // input record.
    QCOMPARE(ComputeContactStressRange(r), std::nullopt);
    COMPARE_RECORD(r, expected);
}

// cycles is left at its default here. The refusal must keep the earlier range rather than clear
// it.
void tst_ContactStressRange::contactStressRangeRefusedForZeroCycles() {
    DesignRecord r;
    r.sigmaB = 220;
    r.sigmaHLow = 126;
    r.sigmaHHigh = 151;
    const DesignRecord before = r;
    const std::optional<Message> refusal = ComputeContactStressRange(r);
    QVERIFY(refusal);
    QCOMPARE(refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(refusal->text).contains(QStringLiteral("[σH]")), qPrintable(qs(refusal->text)));
    COMPARE_RECORD(r, before);
}

// Tin bronzes (positions 1 to 5) quote the stored range. The other materials quote a lower bound
// that moves with vsAllow. Cast iron gives 140 at vsAllow 2 and −70 at 8, printed with its sign.
// Aluminium-iron bronze gives 100 at 8.
void tst_ContactStressRange::contactStressHint_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("vsAllow");
    QTest::addColumn<QString>("hint");

    // The numbers in the tin-bronze hint are the sigmaHLow and sigmaHHigh set in the test, 126 and
    // 151.
    const QString tin = QStringLiteral("蜗轮许用接触应力[σH]应该在区间(126～151)MPa选取");
    QTest::newRow("first tin bronze") << 1 << 12 << tin;
    QTest::newRow("last tin bronze") << 5 << 12 << tin;
    QTest::newRow("aluminium-iron bronze")
        << 6 << 8 << QStringLiteral("蜗轮许用接触应力[σH]应该大于或等于100MPa");
    QTest::newRow("last aluminium-iron bronze")
        << 8 << 8 << QStringLiteral("蜗轮许用接触应力[σH]应该大于或等于100MPa");
    QTest::newRow("grey cast iron")
        << 9 << 2 << QStringLiteral("蜗轮许用接触应力[σH]应该大于等或于140MPa");
    QTest::newRow("HT150") << 10 << 2 << QStringLiteral("蜗轮许用接触应力[σH]应该大于等或于140MPa");
    QTest::newRow("bound below zero")
        << 9 << 8 << QStringLiteral("蜗轮许用接触应力[σH]应该大于等或于-70MPa");
    // Position 0 is the list heading and −1 is no choice; neither may produce a hint, which a null
    // QString marks.
    QTest::newRow("heading") << 0 << 12 << QString();
    QTest::newRow("nothing chosen") << -1 << 12 << QString();
}

void tst_ContactStressRange::contactStressHint() {
    QFETCH(int, position);
    QFETCH(int, vsAllow);
    QFETCH(QString, hint);

    DesignRecord r;
    r.sigmaHLow = 126;
    r.sigmaHHigh = 151;
    r.vsAllow = static_cast<std::int16_t>(vsAllow);
    const std::optional<std::string> text = ContactStressHint(position, r);
    // A null expected hint stands for nullopt, so an empty string returned where no hint is wanted
    // still fails.
    QCOMPARE(text.has_value(), !hint.isNull());
    if (text) {
        QCOMPARE(qs(*text), hint);
    }
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(tst_ContactStressRange)
#include "tst_ContactStressRange.moc"
