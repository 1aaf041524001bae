/*
 * Tests the contact-strength sizing: checking the allowable contact stress [σH] against each wheel
 * material's range, computing the required m³q from the elastic coefficient ZE, taking and
 * checking the worm's q, d1 and m entries, and computing the wheel speed, lead angle and sliding
 * speed. Each test compares whole DesignRecords before and after a call. Refused computations must
 * leave the record exactly as it was. Checks of entries still store what was typed.
 */
#include "calc/ContactSizing.h"
#include "tests/CoreCheck.h"

class tst_ContactSizing : public QObject {
    Q_OBJECT

private slots:
    void allowableContactStress_data();
    void allowableContactStress();
    void requiredM3q_data();
    void requiredM3q();
    void requiredM3qRefused_data();
    void requiredM3qRefused();
    void wormParameters_data();
    void wormParameters();
    void missingWormParameter_data();
    void missingWormParameter();
    void speeds_data();
    void speeds();
    void speedsRefused_data();
    void speedsRefused();
};

void tst_ContactSizing::allowableContactStress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("sigmaH");
    QTest::addColumn<bool>("accepted");

    // Positions 1–5 are tin bronze, checked against sigmaHLow and sigmaHHigh (126–151), with both
    // bounds inclusive. Positions 6–8 only need at least 100, and positions 9–10 at least 140;
    // neither of these reads the record's range.
    QTest::newRow("tin bronze, lower bound") << "126" << 1 << 126.0f << true;
    QTest::newRow("tin bronze, upper bound") << "151" << 5 << 151.0f << true;
    QTest::newRow("tin bronze, below") << "125" << 1 << 125.0f << false;
    QTest::newRow("tin bronze, just below") << "125.99" << 3 << 125.99f << false;
    QTest::newRow("tin bronze, above") << "152" << 2 << 152.0f << false;
    QTest::newRow("tin bronze, empty") << "" << 1 << 0.0f << false;
    QTest::newRow("aluminium bronze, bound") << "100" << 6 << 100.0f << true;
    QTest::newRow("aluminium bronze, below") << "99.5" << 7 << 99.5f << false;
    QTest::newRow("aluminium bronze, no upper limit") << "1000" << 8 << 1000.0f << true;
    QTest::newRow("grey cast iron, bound") << "140" << 9 << 140.0f << true;
    QTest::newRow("grey cast iron, below") << "139" << 10 << 139.0f << false;
    // Position 0, a heading, and -1, nothing chosen, accept any value, including an empty one.
    QTest::newRow("heading, any value") << "5" << 0 << 5.0f << true;
    QTest::newRow("nothing chosen, empty") << "" << -1 << 0.0f << true;
}

void tst_ContactSizing::allowableContactStress() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(float, sigmaH);
    QFETCH(bool, accepted);

    DesignRecord r;
    r.sigmaHLow = 126;
    r.sigmaHHigh = 151;
    r.sigmaH = 77;
    DesignRecord expected = r;
    // [σH] is stored whatever the verdict, so a rejected value stays in the record.
    expected.sigmaH = sigmaH;

    const EntryCheck check = CheckAllowableContactStress(r, text.toStdString(), position);
    if (accepted) {
        QCOMPARE(check.rejection, std::nullopt);
    } else {
        QVERIFY(check.rejection);
        QCOMPARE(*check.rejection,
                 (Message{MessageStyle::Exclamation, "蜗轮许用接触应力[σH]取值不在规定范围内！"}));
    }
    COMPARE_RECORD(r, expected);
}

void tst_ContactSizing::requiredM3q_data() {
    QTest::addColumn<QString>("ZEText");
    QTest::addColumn<float>("ZE");
    QTest::addColumn<float>("m3qMin");
    QTest::addColumn<QString>("text");

    // The result grows with ZE squared: 4897.72 / 4596.4 ≈ 1.0656 ≈ (160 / 155)². An empty ZE
    // reads as 0 and gives 0, shown as "0" and not refused.
    QTest::newRow("worked design") << "160" << 160.0f << 4897.72f << "4897.72";
    QTest::newRow("empty elastic coefficient") << "" << 0.0f << 0.0f << "0";
    // Only the leading number of "155x" is read.
    QTest::newRow("leading numeric part") << "155x" << 155.0f << 4596.4f << "4596.4";
}

void tst_ContactSizing::requiredM3q() {
    QFETCH(QString, ZEText);
    QFETCH(float, ZE);
    QFETCH(float, m3qMin);
    QFETCH(QString, text);

    DesignRecord r;
    r.z2 = 40;
    r.T2 = 617063.7f;
    r.K = 1.05f;
    r.coefZ1 = 9.26f;
    r.sigmaH = 140;
    r.m3qMin = 1;
    DesignRecord expected = r;
    expected.ZE = ZE;
    expected.m3qMin = m3qMin;

    const RequiredM3q result = ComputeRequiredM3q(r, ZEText.toStdString());
    QCOMPARE(result.refusal, std::nullopt);
    QCOMPARE(qs(result.text), text);
    COMPARE_RECORD(r, expected);
}

void tst_ContactSizing::requiredM3qRefused_data() {
    QTest::addColumn<int>("z2");
    QTest::addColumn<float>("sigmaH");
    QTest::addColumn<QString>("names");

    QTest::newRow("no wheel teeth") << 0 << 140.0f << "Z2";
    QTest::newRow("no allowable stress") << 40 << 0.0f << "[σH]";
    // With both missing, only Z2 is named, because z2 is checked first.
    QTest::newRow("neither") << 0 << 0.0f << "Z2";
}

void tst_ContactSizing::requiredM3qRefused() {
    QFETCH(int, z2);
    QFETCH(float, sigmaH);
    QFETCH(QString, names);

    DesignRecord r;
    r.z2 = static_cast<std::int16_t>(z2);
    r.sigmaH = sigmaH;
    r.T2 = 617063.7f;
    r.K = 1.05f;
    r.coefZ1 = 9.26f;
    r.ZE = 150;
    r.m3qMin = 4000;
    const DesignRecord before = r;

    // Even the given "160" is not stored on refusal: ZE keeps 150 and m3qMin keeps 4000.
    const RequiredM3q result = ComputeRequiredM3q(r, "160");
    QVERIFY(result.refusal);
    QCOMPARE(result.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(result.refusal->text).contains(names), qPrintable(qs(result.refusal->text)));
    COMPARE_RECORD(r, before);
}

void tst_ContactSizing::wormParameters_data() {
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("m");
    QTest::addColumn<float>("qValue");
    QTest::addColumn<float>("d1Value");
    QTest::addColumn<float>("mValue");

    // The three texts are read and stored as typed. Nothing checks that d1 = m·q, and m3qMin is
    // never touched.
    QTest::newRow("table row") << "10"
                               << "80"
                               << "8" << 10.0f << 80.0f << 8.0f;
    QTest::newRow("d1 not m times q") << "17.778"
                                      << "112"
                                      << "6.3" << 17.778f << 112.0f << 6.3f;
    // "." and empty text both read as 0.
    QTest::newRow("empty entries") << ""
                                   << ""
                                   << "." << 0.0f << 0.0f << 0.0f;
}

void tst_ContactSizing::wormParameters() {
    QFETCH(QString, q);
    QFETCH(QString, d1);
    QFETCH(QString, m);
    QFETCH(float, qValue);
    QFETCH(float, d1Value);
    QFETCH(float, mValue);

    DesignRecord r;
    r.q = 1;
    r.d1 = 2;
    r.m = 3;
    r.m3qMin = 5120;
    DesignRecord expected = r;
    expected.q = qValue;
    expected.d1 = d1Value;
    expected.m = mValue;

    TakeWormParameters(r, q.toStdString(), d1.toStdString(), m.toStdString());
    COMPARE_RECORD(r, expected);
}

void tst_ContactSizing::missingWormParameter_data() {
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("m");
    QTest::addColumn<int>("entry"); // -1: accepted
    QTest::addColumn<QString>("message");

    // Texts that read as zero, such as "0.00", "0" and ".", count as missing, just as empty text
    // does. When several are missing, the entries are checked in the order q, d1, m and only the
    // first one is reported.
    QTest::newRow("table row") << "10"
                               << "80"
                               << "8" << -1 << "";
    QTest::newRow("d1 not m times q") << "17.778"
                                      << "112"
                                      << "6.3" << -1 << "";
    QTest::newRow("q empty") << ""
                             << "80"
                             << "8" << int(WormEntry::q) << "请输入蜗杆直径系数q。";
    QTest::newRow("q a point") << "."
                               << "80"
                               << "8" << int(WormEntry::q) << "请输入蜗杆直径系数q。";
    QTest::newRow("d1 zero") << "10"
                             << "0.00"
                             << "8" << int(WormEntry::d1) << "请输入蜗杆分度圆直径d1。";
    QTest::newRow("m empty") << "10"
                             << "80"
                             << "" << int(WormEntry::m) << "请输入蜗杆模数m。";
    QTest::newRow("m zero") << "10"
                            << "80"
                            << "0" << int(WormEntry::m) << "请输入蜗杆模数m。";
    QTest::newRow("all empty: q first") << ""
                                        << ""
                                        << "" << int(WormEntry::q) << "请输入蜗杆直径系数q。";
}

void tst_ContactSizing::missingWormParameter() {
    QFETCH(QString, q);
    QFETCH(QString, d1);
    QFETCH(QString, m);
    QFETCH(int, entry);
    QFETCH(QString, message);

    const auto missing = CheckWormParameters(q.toStdString(), d1.toStdString(), m.toStdString());
    if (entry < 0) {
        QCOMPARE(missing, std::nullopt);
        return;
    }
    QVERIFY(missing);
    QCOMPARE(int(missing->entry), entry);
    QCOMPARE(missing->message.style, MessageStyle::Exclamation);
    QCOMPARE(qs(missing->message.text), message);
}

void tst_ContactSizing::speeds_data() {
    QTest::addColumn<int>("z1");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("gamma");
    QTest::addColumn<float>("vs");
    QTest::addColumn<QStringList>("texts");

    // The expected values are v2 = π·m·z2·n2 / 60000 = π × 320 × 72 / 60000 ≈ 1.21, γ = atan(z1 /
    // q) (atan 0.2 ≈ 11.31°), and vs = v2 / sin γ (1.21 / 0.196 ≈ 6.17). v2 does not depend on z1
    // or q, so it stays 1.21 in every row.
    QTest::newRow("worked design")
        << 2 << 10.0f << 1.21f << 11.31f << 6.17f
        << QStringList{"蜗轮圆周速度V2=1.21m/s", "蜗杆分度圆柱导程角γ=11.31°",
                       "蜗杆的滑动速度Vs=6.17m/s"};
    QTest::newRow("one thread") << 1 << 18.0f << 1.21f << 3.18f << 21.81f
                                << QStringList{"蜗轮圆周速度V2=1.21m/s",
                                               "蜗杆分度圆柱导程角γ=3.18°",
                                               "蜗杆的滑动速度Vs=21.81m/s"};
    // 21.80 is shown as "21.8": trailing zeros are dropped.
    QTest::newRow("four threads, no trailing zero")
        << 4 << 10.0f << 1.21f << 21.8f << 3.26f
        << QStringList{"蜗轮圆周速度V2=1.21m/s", "蜗杆分度圆柱导程角γ=21.8°",
                       "蜗杆的滑动速度Vs=3.26m/s"};
    QTest::newRow("six threads") << 6 << 10.0f << 1.21f << 30.96f << 2.35f
                                 << QStringList{"蜗轮圆周速度V2=1.21m/s",
                                                "蜗杆分度圆柱导程角γ=30.96°",
                                                "蜗杆的滑动速度Vs=2.35m/s"};
}

void tst_ContactSizing::speeds() {
    QFETCH(int, z1);
    QFETCH(float, q);
    QFETCH(float, v2);
    QFETCH(float, gamma);
    QFETCH(float, vs);
    QFETCH(QStringList, texts);

    DesignRecord r;
    r.m = 8;
    r.z2 = 40;
    r.n2 = 72;
    r.z1 = static_cast<std::int16_t>(z1);
    r.q = q;
    DesignRecord expected = r;
    expected.v2 = v2;
    expected.gamma = gamma;
    expected.vs = vs;

    const Speeds speeds = ComputeSpeeds(r);
    QCOMPARE(speeds.refusal, std::nullopt);
    QCOMPARE((QStringList{qs(speeds.texts.v2), qs(speeds.texts.gamma), qs(speeds.texts.vs)}),
             texts);
    COMPARE_RECORD(r, expected);
}

void tst_ContactSizing::speedsRefused_data() {
    QTest::addColumn<int>("z1");
    QTest::addColumn<float>("q");
    QTest::addColumn<QString>("names");

    // q 0 is refused naming q, and z1 0 is refused naming γ.
    QTest::newRow("empty diameter factor") << 2 << 0.0f << "q";
    QTest::newRow("worm threads cleared") << 0 << 10.0f << "γ";
    // atan(1 / 100000) is about 0.0006°, which rounds to 0 at two decimals and is refused as a
    // zero lead angle.
    QTest::newRow("lead angle rounds to zero") << 1 << 100000.0f << "γ";
}

void tst_ContactSizing::speedsRefused() {
    QFETCH(int, z1);
    QFETCH(float, q);
    QFETCH(QString, names);

    DesignRecord r;
    r.m = 8;
    r.z2 = 40;
    r.n2 = 72;
    r.z1 = static_cast<std::int16_t>(z1);
    r.q = q;
    r.v2 = 1;
    r.gamma = 2;
    r.vs = 3;
    // On refusal none of the three results is written, not even v2, which does not depend on the
    // refused input.
    const DesignRecord before = r;

    const Speeds speeds = ComputeSpeeds(r);
    QVERIFY(speeds.refusal);
    QCOMPARE(speeds.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(speeds.refusal->text).contains(names), qPrintable(qs(speeds.refusal->text)));
    COMPARE_RECORD(r, before);
}

QTEST_APPLESS_MAIN(tst_ContactSizing)
#include "tst_ContactSizing.moc"
