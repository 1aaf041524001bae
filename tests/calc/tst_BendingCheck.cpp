/*
 * Tests the worm-wheel bending check: entering the tooth form factor YF, computing the bending
 * stress σF, the allowable bending stress [σF] for each wheel material row, and the final pass or
 * fail verdict. Each test starts from a known DesignRecord, builds an expected copy with only the
 * fields the operation should change, and compares the two whole records, so any stray write
 * fails. Refusals and verdicts are checked by message style and text.
 */
#include "calc/BendingCheck.h"
#include "record/NumberText.h"
#include "tests/CoreCheck.h"

namespace {

// The design of the worked bending check, before YF is entered.
DesignRecord bendingDesign() {
    // σF starts at 11, a value no computation here gives, so a test can tell whether σF was
    // written or left alone.
    DesignRecord r;
    r.K = 1.1f;
    r.T2 = 617063.7f;
    r.Ygamma = 0.92f;
    r.d1 = 63;
    r.d2 = 258.3f;
    r.m = 6.3f;
    r.sigmaF = 11;
    return r;
}

} // namespace

class tst_BendingCheck : public QObject {
    Q_OBJECT

private slots:
    void toothFormFactor_data();
    void toothFormFactor();
    void bendingStress();
    void bendingStressRefused_data();
    void bendingStressRefused();
    void allowableBendingStress_data();
    void allowableBendingStress();
    void judgement_data();
    void judgement();
};

void tst_BendingCheck::toothFormFactor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("YF");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<float>("sigmaF");

    // The expected σF grows in step with YF: 19.53 / 1.955 ≈ 29.97 / 3 ≈ 9.99 MPa per unit of YF
    // for this design. 3 is accepted as the inclusive upper bound.
    QTest::newRow("worked design") << "1.955" << 1.955f << true << 19.53f;
    QTest::newRow("upper bound") << "3" << 3.0f << true << 29.97f;
    // For each refused entry YF still holds what was read (3.01, or 0 for empty or unreadable
    // text), while σF keeps its starting 11.
    QTest::newRow("just above three") << "3.01" << 3.01f << false << 11.0f;
    QTest::newRow("zero") << "0" << 0.0f << false << 11.0f;
    QTest::newRow("empty") << "" << 0.0f << false << 11.0f;
    QTest::newRow("letters") << "x" << 0.0f << false << 11.0f;
}

void tst_BendingCheck::toothFormFactor() {
    QFETCH(QString, text);
    QFETCH(float, YF);
    QFETCH(bool, usable);
    QFETCH(float, sigmaF);

    DesignRecord r = bendingDesign();
    DesignRecord expected = r;
    expected.YF = YF;
    expected.sigmaF = sigmaF;

    const ToothFormFactor factor = SetToothFormFactor(r, text.toStdString());
    QCOMPARE(factor.usable, usable);
    // A refused YF is not a refused σF: refusal stays empty and only the stress text is blank.
    QCOMPARE(factor.stress.refusal, std::nullopt);
    QCOMPARE(qs(factor.stress.text), usable ? qs(numberText(sigmaF)) + "MPa" : QString());
    COMPARE_RECORD(r, expected);
}

void tst_BendingCheck::bendingStress() {
    DesignRecord r = bendingDesign();
    r.YF = 1.955f;
    DesignRecord expected = r;
    expected.sigmaF = 19.53f;

    // Called directly with YF already set, it gives the same 19.53 MPa that the entry gives for
    // "1.955".
    const BendingStress stress = ComputeBendingStress(r);
    QCOMPARE(stress.refusal, std::nullopt);
    QCOMPARE(qs(stress.text), QStringLiteral("19.53MPa"));
    COMPARE_RECORD(r, expected);
}

void tst_BendingCheck::bendingStressRefused_data() {
    QTest::addColumn<float>("d1");
    QTest::addColumn<float>("d2");
    QTest::addColumn<float>("m");

    QTest::newRow("no worm diameter") << 0.0f << 258.3f << 6.3f;
    QTest::newRow("no wheel diameter") << 63.0f << 0.0f << 6.3f;
    QTest::newRow("no module") << 63.0f << 258.3f << 0.0f;
    QTest::newRow("nothing") << 0.0f << 0.0f << 0.0f;
}

void tst_BendingCheck::bendingStressRefused() {
    QFETCH(float, d1);
    QFETCH(float, d2);
    QFETCH(float, m);

    DesignRecord r = bendingDesign();
    r.d1 = d1;
    r.d2 = d2;
    r.m = m;
    DesignRecord expected = r;
    // YF is stored even though σF cannot be computed; σF keeps 11.
    expected.YF = 1.955f;

    // Through the entry, as the window calls it: YF is stored, σF is not computed.
    const ToothFormFactor factor = SetToothFormFactor(r, "1.955");
    QVERIFY(factor.stress.refusal);
    QCOMPARE(factor.stress.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(factor.stress.refusal->text).contains(QStringLiteral("σF")),
             qPrintable(qs(factor.stress.refusal->text)));
    COMPARE_RECORD(r, expected);
}

void tst_BendingCheck::allowableBendingStress_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("cycles");
    QTest::addColumn<float>("sigmaFAllow");
    QTest::addColumn<float>("cyclesAfter");

    // With σb 220 and σs 140, the base is 0.25 × 140 + 0.08 × 220 = 52.6 MPa at 1e6 cycles. The
    // expected values fall as the ninth root of the cycles: 52.6 × (1e6 / 86.4e6)^(1/9) ≈ 32.05
    // and 52.6 × (1e6 / 25e7)^(1/9) ≈ 28.48. Counts below 1e6, zero included, are raised to 1e6
    // and stored back.
    QTest::newRow("tin bronze") << 1 << 86400000.0f << 32.05f << 86400000.0f;
    QTest::newRow("few cycles raised") << 1 << 75000.0f << 52.6f << 1e6f;
    QTest::newRow("exactly a million") << 1 << 1e6f << 52.6f << 1e6f;
    QTest::newRow("no cycles raised") << 5 << 0.0f << 52.6f << 1e6f;
    QTest::newRow("capped cycles") << 1 << 25e7f << 28.48f << 25e7f;
    QTest::newRow("aluminium bronze like tin bronze") << 8 << 86400000.0f << 32.05f << 86400000.0f;
    // The cast-iron rows give 0.12 × σbb: 0.12 × 400 = 48 and 0.12 × 330 = 39.6. Their cycles stay
    // as given, even below 1e6.
    QTest::newRow("HT200") << 9 << 86400000.0f << 48.0f << 86400000.0f;
    QTest::newRow("HT150, cycles not used") << 10 << 75000.0f << 39.6f << 75000.0f;
    // Position 0 is a heading: [σF] keeps its starting 7 and cycles stay unchanged.
    QTest::newRow("heading computes nothing") << 0 << 75000.0f << 7.0f << 75000.0f;
}

void tst_BendingCheck::allowableBendingStress() {
    QFETCH(int, position);
    QFETCH(float, cycles);
    QFETCH(float, sigmaFAllow);
    QFETCH(float, cyclesAfter);

    // σb and σs of CuSn10P1 sand cast; σbb as the cast-iron row asks.
    DesignRecord r;
    r.sigmaB = 220;
    r.sigmaS = 140;
    // Only position 10 is checked against σbb 330; every other row gets 400.
    r.sigmaBB = position == 10 ? 330 : 400;
    r.cycles = cycles;
    r.sigmaFAllow = 7;
    DesignRecord expected = r;
    expected.sigmaFAllow = sigmaFAllow;
    expected.cycles = cyclesAfter;

    ComputeAllowableBendingStress(r, position);
    COMPARE_RECORD(r, expected);
}

void tst_BendingCheck::judgement_data() {
    QTest::addColumn<float>("sigmaF");
    QTest::addColumn<float>("sigmaFAllow");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("text");

    QTest::newRow("passed")
        << 19.53f << 32.05f << true
        << "蜗轮实际弯曲应力σF=19.53MPa小于许用弯曲应力[σF]=32.05MPa，验算合格。";
    // Equal stresses count as passed and use the passing wording.
    QTest::newRow("equal passes")
        << 48.0f << 48.0f << true
        << "蜗轮实际弯曲应力σF=48MPa小于许用弯曲应力[σF]=48MPa，验算合格。";
    // A failure is a Critical message whose two lines are joined by \r\n.
    QTest::newRow("failed") << 39.61f << 39.6f << false
                            << "蜗轮实际弯曲应力σF=39.61MPa大于许用弯曲应力[σF]=39.6MPa，\r\n"
                               "验算不合格！请重新选择蜗轮材料。";
}

void tst_BendingCheck::judgement() {
    QFETCH(float, sigmaF);
    QFETCH(float, sigmaFAllow);
    QFETCH(bool, passed);
    QFETCH(QString, text);

    DesignRecord r;
    r.sigmaF = sigmaF;
    r.sigmaFAllow = sigmaFAllow;
    const BendingVerdict verdict = JudgeBendingStrength(r);
    QCOMPARE(verdict.passed, passed);
    QCOMPARE(verdict.message, (Message{passed ? MessageStyle::Information : MessageStyle::Critical,
                                       text.toStdString()}));
    // allowableText is compared only for a pass.
    if (passed) {
        QCOMPARE(qs(verdict.allowableText), qs(numberText(sigmaFAllow)) + "MPa");
    }
}

QTEST_APPLESS_MAIN(tst_BendingCheck)
#include "tst_BendingCheck.moc"
