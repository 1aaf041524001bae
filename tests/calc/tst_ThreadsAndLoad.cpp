// Step 2's core: the worm threads with the wheel teeth they give, the efficiency estimates, the
// wheel torque, and the load factor from KA, Kv and Kβ with the advice on Kβ.

#include "calc/ThreadsAndLoad.h"
#include "record/EntryValue.h"
#include "tests/CoreCheck.h"

#include <limits>

Q_DECLARE_METATYPE(WormThreadsOutcome)

namespace {

// The single refusal shared by bad entries. It is compared whole, style and text.
const Message kInvalid{MessageStyle::Exclamation, "无效的参数！"};

// Accepted means no rejection at all. A rejection must equal kInvalid exactly, so another style or
// text fails.
void compareCheck(const EntryCheck& check, bool accepted) {
    if (accepted) {
        QCOMPARE(check.rejection, std::nullopt);
    } else {
        QVERIFY(check.rejection);
        QCOMPARE(*check.rejection, kInvalid);
    }
}

} // namespace

class tst_ThreadsAndLoad : public QObject {
    Q_OBJECT

private slots:
    void wormThreadsSet_data();
    void wormThreadsSet();
    void wormThreadsRejected_data();
    void wormThreadsRejected();
    void wormThreadsCleared();
    void efficiencyEstimate_data();
    void efficiencyEstimate();
    void wheelTorque_data();
    void wheelTorque();
    void wheelTorqueRefusedForZeroWormSpeed();
    void loadDistributionAdvice_data();
    void loadDistributionAdvice();
    void applicationFactor_data();
    void applicationFactor();
    void dynamicFactor_data();
    void dynamicFactor();
    void distributionFactor_data();
    void distributionFactor();
    void loadFactor();
    void loadFactorRefusedWithoutDistributionFactor();
};

void tst_ThreadsAndLoad::wormThreadsSet_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("z1");
    QTest::addColumn<int>("z2");
    QTest::addColumn<float>("coefZ1");

    QTest::newRow("one thread, half to even below") << "1" << 20.5f << 1 << 20 << 9.42f;
    QTest::newRow("one thread, half to even above") << "1" << 21.5f << 1 << 22 << 9.42f;
    QTest::newRow("two threads, 40.5 to even") << "2" << 20.25f << 2 << 40 << 9.26f;
    QTest::newRow("two threads") << "2" << 20.0f << 2 << 40 << 9.26f;
    QTest::newRow("four threads") << "4" << 7.6f << 4 << 30 << 8.71f;
    QTest::newRow("six threads") << "6" << 5.1f << 6 << 31 << 8.13f;
    QTest::newRow("zero ratio") << "2" << 0.0f << 2 << 0 << 9.26f;
    QTest::newRow("largest wheel") << "1" << 32767.0f << 1 << 32767 << 9.42f;
}

void tst_ThreadsAndLoad::wormThreadsSet() {
    QFETCH(QString, text);
    QFETCH(float, ratio);
    QFETCH(int, z1);
    QFETCH(int, z2);
    QFETCH(float, coefZ1);

    DesignRecord r;
    r.ratio = ratio;
    // Both seeds differ from every expected value, so z2 and coefZ1 must be rewritten.
    r.z2 = 99;
    r.coefZ1 = 1;
    DesignRecord expected = r;
    expected.z1 = static_cast<std::int16_t>(z1);
    expected.z2 = static_cast<std::int16_t>(z2);
    expected.coefZ1 = coefZ1;

    const WormThreads threads = SetWormThreads(r, text.toStdString());
    QCOMPARE(threads.outcome, WormThreadsOutcome::Set);
    QCOMPARE(threads.message, std::nullopt);
    QCOMPARE(qs(threads.z2Text), QString::number(z2));
    COMPARE_RECORD(r, expected);
}

// The entry is matched as text: "01", "1." and " 1" are refused even though they read as 1. Those
// rows get kInvalid, while wheel-size overflows get an Exclamation message naming 32767.
void tst_ThreadsAndLoad::wormThreadsRejected_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<bool>("invalidParameter");

    QTest::newRow("three") << "3" << 20.0f << true;
    QTest::newRow("twelve") << "12" << 20.0f << true;
    QTest::newRow("leading zero") << "01" << 20.0f << true;
    QTest::newRow("trailing point") << "1." << 20.0f << true;
    QTest::newRow("zero") << "0" << 20.0f << true;
    QTest::newRow("blank before") << " 1" << 20.0f << true;
    QTest::newRow("letter") << "a" << 20.0f << true;
    // Beyond a 16-bit wheel tooth count: refused with its own message.
    QTest::newRow("wheel beyond 32767") << "6" << 5462.0f << false;
    // 2×16383.75 = 32767.5, and half-to-even rounds it up to the even 32768, one past the limit.
    QTest::newRow("32767.5 rounds to 32768") << "2" << 16383.75f << false;
    // The product lies far beyond any tooth count and takes the same overflow refusal.
    QTest::newRow("largest ratio") << "1" << std::numeric_limits<float>::max() << false;
}

void tst_ThreadsAndLoad::wormThreadsRejected() {
    QFETCH(QString, text);
    QFETCH(float, ratio);
    QFETCH(bool, invalidParameter);

    DesignRecord r;
    r.ratio = ratio;
    r.z1 = 2;
    r.z2 = 40;
    r.coefZ1 = 9.26f;
    // The refusal must leave z1, z2 and coefZ1 as they were.
    const DesignRecord before = r;

    const WormThreads threads = SetWormThreads(r, text.toStdString());
    QCOMPARE(threads.outcome, WormThreadsOutcome::Rejected);
    QVERIFY(threads.message);
    if (invalidParameter) {
        QCOMPARE(*threads.message, kInvalid);
    } else {
        QCOMPARE(threads.message->style, MessageStyle::Exclamation);
        QVERIFY2(qs(threads.message->text).contains(QStringLiteral("32767")),
                 qPrintable(qs(threads.message->text)));
    }
    COMPARE_RECORD(r, before);
}

// An empty entry only zeroes z1. z2 and coefZ1 keep their old values, and there is no message.
void tst_ThreadsAndLoad::wormThreadsCleared() {
    DesignRecord r;
    r.ratio = 20;
    r.z1 = 2;
    r.z2 = 40;
    r.coefZ1 = 9.26f;
    DesignRecord expected = r;
    // Only z1 changes; the stale z2 of 40 is expected to remain.
    expected.z1 = 0;

    const WormThreads threads = SetWormThreads(r, "");
    QCOMPARE(threads.outcome, WormThreadsOutcome::Cleared);
    QCOMPARE(threads.message, std::nullopt);
    COMPARE_RECORD(r, expected);
}

// Empty text is accepted and stores 0. Refused values are still written to the field, e.g. "1.5"
// leaves 1.5 there.
void tst_ThreadsAndLoad::efficiencyEstimate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("default estimate") << "0.89" << 0.89f << true;
    QTest::newRow("just below one") << "0.999" << 0.999f << true;
    QTest::newRow("empty") << "" << 0.0f << true;
    QTest::newRow("zero") << "0" << 0.0f << true;
    QTest::newRow("one") << "1" << 1.0f << false;
    QTest::newRow("above one") << "1.5" << 1.5f << false;
    // Below one as a decimal, one as a single: compared as singles.
    QTest::newRow("rounds to one as a single") << "0.99999999" << 1.0f << false;
}

void tst_ThreadsAndLoad::efficiencyEstimate() {
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(bool, accepted);
    // Seeded with 0.5 so every row, accepted or not, shows the field rewritten.
    float field = 0.5f;
    compareCheck(CheckEfficiencyEstimate(text.toStdString(), field), accepted);
    COMPARE_SINGLE(field, value);
}

// The expected torque matches 9.55e6·P1·η1·η2·η3·ratio/n1. That is 52,525,000·0.845856/72 ≈
// 617063.7, printed with one decimal; zero power prints as "0N·mm".
void tst_ThreadsAndLoad::wheelTorque_data() {
    QTest::addColumn<float>("P1");
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<float>("T2");
    QTest::addColumn<QString>("text");

    QTest::newRow("default estimates")
        << 5.5f << 1440.0f << 20.0f << 617063.6875f << "617063.7N·mm";
    QTest::newRow("zero power") << 0.0f << 1440.0f << 20.0f << 0.0f << "0N·mm";
}

void tst_ThreadsAndLoad::wheelTorque() {
    QFETCH(float, P1);
    QFETCH(float, n1);
    QFETCH(float, ratio);
    QFETCH(float, T2);
    QFETCH(QString, text);

    DesignRecord r;
    r.P1 = P1;
    r.n1 = n1;
    r.ratio = ratio;
    r.eta1d = 0.89f;
    r.eta2d = 0.99f;
    r.eta3d = 0.96f;
    DesignRecord expected = r;
    expected.T2 = T2;

    const WheelTorque torque = ComputeWheelTorque(r);
    QCOMPARE(torque.refusal, std::nullopt);
    QCOMPARE(qs(torque.text), text);
    COMPARE_RECORD(r, expected);
}

// n1 stays 0, so the torque is refused with a message naming n1, and T2 keeps 1234.
void tst_ThreadsAndLoad::wheelTorqueRefusedForZeroWormSpeed() {
    DesignRecord r;
    r.P1 = 5.5f;
    r.ratio = 20;
    r.eta1d = 0.89f;
    r.eta2d = 0.99f;
    r.eta3d = 0.96f;
    r.T2 = 1234;
    const DesignRecord before = r;

    const WheelTorque torque = ComputeWheelTorque(r);
    QVERIFY(torque.refusal);
    QCOMPARE(torque.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(torque.refusal->text).contains(QStringLiteral("n1")),
             qPrintable(qs(torque.refusal->text)));
    COMPARE_RECORD(r, before);
}

void tst_ThreadsAndLoad::loadDistributionAdvice_data() {
    QTest::addColumn<QString>("loadCharacter");
    QTest::addColumn<QString>("advice");

    // The same advice serves both shock levels.
    const QString varying =
        QStringLiteral("载荷变化时，取Kβ=1.1～1.3，刚度大的蜗杆取小值反之取大值。");
    QTest::newRow("uniform load") << "载荷均匀"
                                  << "载荷稳定时，应取Kβ=1。";
    QTest::newRow("moderate shock") << "中等冲击" << varying;
    QTest::newRow("heavy shock") << "严重冲击" << varying;
    // A null QString marks no advice, unlike an empty one, and checks that the optional is empty.
    QTest::newRow("nothing chosen") << "" << QString();
    QTest::newRow("other text") << "开式传动" << QString();
}

void tst_ThreadsAndLoad::loadDistributionAdvice() {
    QFETCH(QString, loadCharacter);
    QFETCH(QString, advice);
    const std::optional<std::string> text = LoadDistributionAdvice(loadCharacter.toStdString());
    QCOMPARE(text.has_value(), !advice.isNull());
    if (text) {
        QCOMPARE(qs(*text), advice);
    }
}

// The range is closed, 0.8 to 2.25. nextafter yields the largest single below 0.8, so the lower
// bound is shown to be inclusive to the last bit. An empty entry arrives as 0 and is refused.
void tst_ThreadsAndLoad::applicationFactor_data() {
    QTest::addColumn<float>("KA");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("lower bound") << 0.8f << true;
    QTest::newRow("upper bound") << 2.25f << true;
    QTest::newRow("inside") << 1.25f << true;
    QTest::newRow("just below the lower bound") << std::nextafter(0.8f, 0.0f) << false;
    QTest::newRow("2.26") << 2.26f << false;
    QTest::newRow("empty entry") << 0.0f << false;
}

void tst_ThreadsAndLoad::applicationFactor() {
    QFETCH(float, KA);
    QFETCH(bool, accepted);
    compareCheck(CheckApplicationFactor(KA), accepted);
}

// The check sees partial text as it is typed, so empty, "1." and "1.1" pass on the way to a value
// in 1～1.2. "0" and a lone "." cannot grow into one and are refused.
void tst_ThreadsAndLoad::dynamicFactor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("lower bound") << "1" << true;
    QTest::newRow("on the way: point") << "1." << true;
    QTest::newRow("on the way: 1.1") << "1.1" << true;
    QTest::newRow("1.15") << "1.15" << true;
    QTest::newRow("upper bound") << "1.2" << true;
    QTest::newRow("1.21") << "1.21" << false;
    QTest::newRow("first zero") << "0" << false;
    QTest::newRow("lone point") << "." << false;
    QTest::newRow("0.95") << "0.95" << false;
}

void tst_ThreadsAndLoad::dynamicFactor() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const std::string entry = text.toStdString();
    // Both the text and its value are passed, as the check needs the text for partial entries.
    compareCheck(CheckDynamicFactor(entry, static_cast<float>(entryValue(entry))), accepted);
}

// The same partial-entry rule as the dynamic factor, with the range 1～1.3.
void tst_ThreadsAndLoad::distributionFactor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("lower bound") << "1" << true;
    QTest::newRow("upper bound") << "1.3" << true;
    QTest::newRow("1.31") << "1.31" << false;
    QTest::newRow("first zero") << "0" << false;
    QTest::newRow("0.99") << "0.99" << false;
}

void tst_ThreadsAndLoad::distributionFactor() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const std::string entry = text.toStdString();
    compareCheck(CheckDistributionFactor(entry, static_cast<float>(entryValue(entry))), accepted);
}

// K = KA·Kv·Kβ = 1.25·1.15·1.1 = 1.58125, and the text keeps all five decimals.
void tst_ThreadsAndLoad::loadFactor() {
    DesignRecord r;
    r.KA = 1.25f;
    r.Kv = 1.15f;
    r.Kbeta = 1.1f;
    DesignRecord expected = r;
    expected.K = 1.58125f;

    const std::optional<std::string> text = ComputeLoadFactor(r);
    QVERIFY(text);
    QCOMPARE(qs(*text), QStringLiteral("1.58125"));
    COMPARE_RECORD(r, expected);
}

// Kbeta is left 0, so no factor is computed and K keeps its earlier 1.3.
void tst_ThreadsAndLoad::loadFactorRefusedWithoutDistributionFactor() {
    DesignRecord r;
    r.KA = 1.25f;
    r.Kv = 1.15f;
    r.K = 1.3f;
    const DesignRecord before = r;
    QCOMPARE(ComputeLoadFactor(r), std::nullopt);
    COMPARE_RECORD(r, before);
}

// Builds main without an application object; these checks need none.
QTEST_APPLESS_MAIN(tst_ThreadsAndLoad)
#include "tst_ThreadsAndLoad.moc"
