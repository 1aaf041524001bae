/*
 * Checks the verifications and calculations that follow the worm parameters. These are whether the
 * chosen dynamic factor Kv and the chosen wheel material suit the sliding speed, the mesh
 * efficiency from a typed friction angle, the total efficiency against the designer's estimate,
 * and the main dimensions. Each test fills only the DesignRecord fields its function reads, calls
 * it, and compares the returned message or texts exactly, line breaks included. Where the function
 * writes the record, a copy with just the expected fields changed is compared field by field, so
 * any extra or missing write fails.
 */
#include "calc/EfficiencyChecks.h"
#include "record/NumberText.h"
#include "tests/CoreCheck.h"

// Registers MessageStyle with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(MessageStyle)

class tst_EfficiencyChecks : public QObject {
    Q_OBJECT

private slots:
    void dynamicFactor_data();
    void dynamicFactor();
    void wheelMaterial_data();
    void wheelMaterial();
    void meshEfficiency_data();
    void meshEfficiency();
    void meshEfficiencyRefused_data();
    void meshEfficiencyRefused();
    void totalEfficiency_data();
    void totalEfficiency();
    void mainGeometry_data();
    void mainGeometry();
    void centreDistanceJoinsTheDiameters_data();
    void centreDistanceJoinsTheDiameters();
};

void tst_EfficiencyChecks::dynamicFactor_data() {
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("Kv");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("text");

    // Speeds up to and including 3 m/s accept Kv from 1 to 1.1, and faster ones accept 1.1 to 1.2,
    // both ends included. Kv is printed without trailing zeros, so 1.0 appears as 1.
    const QString slowUsable = QStringLiteral("由于V2 ≤ 3m/s，选取Kv=%1可用。");
    const QString slowNot =
        QStringLiteral("由于V2 ≤ 3m/s，选取Kv=%1不可用！\r\n请重新选取动载荷系数Kv。");
    const QString fastUsable = QStringLiteral("由于V2 > 3m/s，选取Kv=%1可用。");
    const QString fastNot =
        QStringLiteral("由于V2 > 3m/s，选取Kv=%1不可用！\r\n请重新选取载荷系数Kv。");

    QTest::newRow("slow, lower bound") << 1.21f << 1.0f << true << slowUsable.arg("1");
    QTest::newRow("slow, inside") << 1.21f << 1.05f << true << slowUsable.arg("1.05");
    QTest::newRow("slow, upper bound") << 1.21f << 1.1f << true << slowUsable.arg("1.1");
    QTest::newRow("slow, above") << 1.21f << 1.15f << false << slowNot.arg("1.15");
    QTest::newRow("slow, below") << 1.21f << 0.95f << false << slowNot.arg("0.95");
    QTest::newRow("3 counts as slow") << 3.0f << 1.05f << true << slowUsable.arg("1.05");
    QTest::newRow("fast, lower bound") << 3.01f << 1.1f << true << fastUsable.arg("1.1");
    QTest::newRow("fast, upper bound") << 3.01f << 1.2f << true << fastUsable.arg("1.2");
    QTest::newRow("fast, below") << 3.01f << 1.05f << false << fastNot.arg("1.05");
    QTest::newRow("fast, above") << 3.01f << 1.21f << false << fastNot.arg("1.21");
    // With v2 = 0 the slow band applies, and Kv = 0 falls below its lower bound of 1.
    QTest::newRow("no factor") << 0.0f << 0.0f << false << slowNot.arg("0");
}

void tst_EfficiencyChecks::dynamicFactor() {
    QFETCH(float, v2);
    QFETCH(float, Kv);
    QFETCH(bool, usable);
    QFETCH(QString, text);

    DesignRecord r;
    r.v2 = v2;
    r.Kv = Kv;
    const Verification verification = VerifyDynamicFactor(r);
    QCOMPARE(verification.usable, usable);
    // The expected style is derived from the usable column: Information for a usable factor,
    // Critical otherwise. Each row therefore pins the pairing of flag, style and text.
    QCOMPARE(
        verification.message,
        (Message{usable ? MessageStyle::Information : MessageStyle::Critical, text.toStdString()}));
}

void tst_EfficiencyChecks::wheelMaterial_data() {
    QTest::addColumn<float>("vs");
    QTest::addColumn<int>("vsAllow");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("text");

    // Only a sliding speed strictly below vsAllow passes: 11.99 against 12 is usable. The material
    // name passed by the caller is copied into the text unchanged.
    QTest::newRow("tin bronze, usable")
        << 6.17f << 12 << "CuSn10P1砂型" << true
        << QStringLiteral("由于Vs < 12m/s，蜗轮材料选择CuSn10P1砂型可用。");
    // A speed equal to vsAllow is refused and reported with the same "Vs > 12" wording as a faster
    // one.
    QTest::newRow("equal to the allowed speed")
        << 12.0f << 12 << "CuSn10P1砂型" << false
        << QStringLiteral(
               "由于Vs > 12m/s，蜗轮材料选择CuSn10P1砂型不可用！\r\n请重新选取蜗轮材料。");
    QTest::newRow("just below the allowed speed")
        << 11.99f << 12 << "CuSn10P1砂型" << true
        << QStringLiteral("由于Vs < 12m/s，蜗轮材料选择CuSn10P1砂型可用。");
    QTest::newRow("aluminium bronze, too fast")
        << 8.5f << 8 << "CuAl10Fe3Mn2砂型" << false
        << QStringLiteral(
               "由于Vs > 8m/s，蜗轮材料选择CuAl10Fe3Mn2砂型不可用！\r\n请重新选取蜗轮材料。");
    QTest::newRow("grey cast iron") << 1.5f << 2 << "HT200砂型" << true
                                    << QStringLiteral("由于Vs < 2m/s，蜗轮材料选择HT200砂型可用。");
}

void tst_EfficiencyChecks::wheelMaterial() {
    QFETCH(float, vs);
    QFETCH(int, vsAllow);
    QFETCH(QString, material);
    QFETCH(bool, usable);
    QFETCH(QString, text);

    DesignRecord r;
    r.vs = vs;
    r.vsAllow = static_cast<std::int16_t>(vsAllow);
    const Verification verification = VerifyWheelMaterial(r, material.toStdString());
    QCOMPARE(verification.usable, usable);
    QCOMPARE(
        verification.message,
        (Message{usable ? MessageStyle::Information : MessageStyle::Critical, text.toStdString()}));
}

void tst_EfficiencyChecks::meshEfficiency_data() {
    QTest::addColumn<QString>("rhoText");
    QTest::addColumn<float>("rho");
    QTest::addColumn<float>("eta1");
    QTest::addColumn<QString>("eta1Text");

    QTest::newRow("worked design") << "1.176" << 1.176f << 0.9f << "0.9";
    QTest::newRow("upper bound") << "10" << 10.0f << 0.51f << "0.51";
    QTest::newRow("half a degree") << "0.5" << 0.5f << 0.96f << "0.96";
}

void tst_EfficiencyChecks::meshEfficiency() {
    QFETCH(QString, rhoText);
    QFETCH(float, rho);
    QFETCH(float, eta1);
    QFETCH(QString, eta1Text);

    DesignRecord r;
    r.gamma = 11.31f;
    DesignRecord expected = r;
    expected.rho = rho;
    expected.eta1 = eta1;
    expected.eta2 = 0.99f;
    expected.eta3 = 0.96f;

    // ρ is read from the text, not from r.rho. η2 and η3 come out as 0.99 and 0.96 in every row.
    const std::optional<MeshEfficiencyTexts> texts =
        ComputeMeshEfficiency(r, rhoText.toStdString());
    QVERIFY(texts);
    QCOMPARE(qs(texts->eta1), eta1Text);
    QCOMPARE(qs(texts->eta2), QStringLiteral("0.99"));
    QCOMPARE(qs(texts->eta3), QStringLiteral("0.96"));
    COMPARE_RECORD(r, expected);
}

// Accepted friction angles lie above 0 and at most 10. An empty text reads as 0, and 10.000001 is
// a distinct float just above 10, so the upper bound is exact.
void tst_EfficiencyChecks::meshEfficiencyRefused_data() {
    QTest::addColumn<QString>("rhoText");
    QTest::addColumn<float>("rho");

    QTest::newRow("zero") << "0" << 0.0f;
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("above ten") << "10.5" << 10.5f;
    QTest::newRow("just above ten") << "10.000001" << 10.000001f;
}

void tst_EfficiencyChecks::meshEfficiencyRefused() {
    QFETCH(QString, rhoText);
    QFETCH(float, rho);

    // Earlier efficiencies are set so a refusal can be seen to keep them.
    DesignRecord r;
    r.gamma = 11.31f;
    r.rho = 1;
    r.eta1 = 0.8f;
    r.eta2 = 0.5f;
    r.eta3 = 0.4f;
    DesignRecord expected = r;
    // A refused ρ is still stored in the record, while η1, η2 and η3 keep their earlier values.
    expected.rho = rho;

    QVERIFY(!ComputeMeshEfficiency(r, rhoText.toStdString()));
    COMPARE_RECORD(r, expected);
}

// η is η1·η2·η3 = 0.9 × 0.99 × 0.96 = 0.85536, kept as 0.855. The estimate 0.89 × 0.99 × 0.96 =
// 0.84586 is quoted as 0.846. The estimate always carries three decimals (0.850, 0.000), while η
// drops trailing zeros.
void tst_EfficiencyChecks::totalEfficiency_data() {
    QTest::addColumn<float>("eta1");
    QTest::addColumn<float>("eta1d");
    QTest::addColumn<float>("eta2d");
    QTest::addColumn<float>("eta3d");
    QTest::addColumn<float>("eta");
    QTest::addColumn<QString>("question");

    const QString question = QStringLiteral(
        "实际传动效率η=%1与初定效率η=%2是否接近？\r\n如果不够接近，请重新估取η1、η2、η3。");
    QTest::newRow("worked design")
        << 0.9f << 0.89f << 0.99f << 0.96f << 0.855f << question.arg("0.855", "0.846");
    QTest::newRow("estimate with a trailing zero")
        << 0.9f << 0.85f << 1.0f << 1.0f << 0.855f << question.arg("0.855", "0.850");
    // An estimate of 0 is not refused; the question is still asked, quoting 0.000.
    QTest::newRow("no estimate") << 0.9f << 0.0f << 0.0f << 0.0f << 0.855f
                                 << question.arg("0.855", "0.000");
    // With η1 = 0 the product is 0, and η is quoted as a bare 0.
    QTest::newRow("no mesh efficiency")
        << 0.0f << 0.89f << 0.99f << 0.96f << 0.0f << question.arg("0", "0.846");
}

void tst_EfficiencyChecks::totalEfficiency() {
    QFETCH(float, eta1);
    QFETCH(float, eta1d);
    QFETCH(float, eta2d);
    QFETCH(float, eta3d);
    QFETCH(float, eta);
    QFETCH(QString, question);

    DesignRecord r;
    r.eta1 = eta1;
    r.eta2 = 0.99f;
    r.eta3 = 0.96f;
    r.eta1d = eta1d;
    r.eta2d = eta2d;
    r.eta3d = eta3d;
    DesignRecord expected = r;
    expected.eta = eta;

    const TotalEfficiency total = ComputeTotalEfficiency(r);
    // The returned η text must match the shared numberText formatting of the stored value.
    QCOMPARE(qs(total.etaText), qs(numberText(eta)));
    QCOMPARE(total.question, (Message{MessageStyle::Question, question.toStdString()}));
    COMPARE_RECORD(r, expected);
}

// With m = 8, q = 10 and d1 = 80, the dimensions are d2 = 8·z2, da1 = 80 + 16, da2 = d2 + 16 and a
// = (80 + d2) / 2, so z2 = 40 gives 320, 336 and 200. Zv fits z2 / cos³γ: 40 / 0.9429 ≈ 42.42. Yγ
// follows from γ alone, so it is 0.92 in every row.
void tst_EfficiencyChecks::mainGeometry_data() {
    QTest::addColumn<int>("z2");
    QTest::addColumn<float>("Zv");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("worked design")
        << 40 << 42.42f
        << QStringList{"蜗杆分度圆直径d1=80mm", "蜗轮分度圆直径d2=320mm",  "蜗杆顶圆直径da1=96mm",
                       "蜗轮喉圆直径da2=336mm", "蜗杆传动的中心距a=200mm", "蜗轮当量齿数Zv=42.42",
                       "蜗轮螺旋角系数Yγ=0.92"};
    QTest::newRow("31 teeth") << 31 << 32.88f
                              << QStringList{"蜗杆分度圆直径d1=80mm",   "蜗轮分度圆直径d2=248mm",
                                             "蜗杆顶圆直径da1=96mm",    "蜗轮喉圆直径da2=264mm",
                                             "蜗杆传动的中心距a=164mm", "蜗轮当量齿数Zv=32.88",
                                             "蜗轮螺旋角系数Yγ=0.92"};
    QTest::newRow("62 teeth") << 62 << 65.76f
                              << QStringList{"蜗杆分度圆直径d1=80mm",   "蜗轮分度圆直径d2=496mm",
                                             "蜗杆顶圆直径da1=96mm",    "蜗轮喉圆直径da2=512mm",
                                             "蜗杆传动的中心距a=288mm", "蜗轮当量齿数Zv=65.76",
                                             "蜗轮螺旋角系数Yγ=0.92"};
}

void tst_EfficiencyChecks::mainGeometry() {
    QFETCH(int, z2);
    QFETCH(float, Zv);
    QFETCH(QStringList, texts);

    DesignRecord r;
    r.z2 = static_cast<std::int16_t>(z2);
    r.m = 8;
    r.q = 10;
    r.d1 = 80;
    r.gamma = 11.31f;
    DesignRecord expected = r;
    expected.d2 = 8.0f * z2;
    expected.da1 = 96;
    expected.da2 = expected.d2 + 16;
    // (z2 + q)·m / 2 equals (d1 + d2) / 2 here only because d1 = m·q exactly; the next test covers
    // table values where that does not hold.
    expected.a = (z2 + 10.0f) * 4;
    expected.Zv = Zv;
    expected.Ygamma = 0.92f;

    const MainGeometry geometry = ComputeMainGeometry(r);
    QCOMPARE(geometry.refusal, std::nullopt);
    const GeometryTexts& t = geometry.texts;
    QCOMPARE(
        (QStringList{qs(t.d1), qs(t.d2), qs(t.da1), qs(t.da2), qs(t.a), qs(t.Zv), qs(t.Ygamma)}),
        texts);
    COMPARE_RECORD(r, expected);
}

// a = (d1 + d2) ÷ 2 with d1 as entered: the table's q, a quotient rounded to
// three decimals, would move a off the diameters it joins.
void tst_EfficiencyChecks::centreDistanceJoinsTheDiameters_data() {
    QTest::addColumn<float>("m");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("d1");
    QTest::addColumn<int>("z2");
    QTest::addColumn<float>("a");
    QTest::addColumn<QString>("text");
    // Every row has d2 = m·z2 = 126, so a is (d1 + 126) / 2: 88, 103 and 77. Using q instead would
    // give 6.3 × (7.936 + 20) / 2 ≈ 87.998 in the first row.
    QTest::newRow("6.3 (50)") << 6.3f << 7.936f << 50.0f << 20 << 88.0f << "蜗杆传动的中心距a=88mm";
    QTest::newRow("6.3 (80)") << 6.3f << 12.698f << 80.0f << 20 << 103.0f
                              << "蜗杆传动的中心距a=103mm";
    QTest::newRow("3.15 (28)") << 3.15f << 8.889f << 28.0f << 40 << 77.0f
                               << "蜗杆传动的中心距a=77mm";
}

void tst_EfficiencyChecks::centreDistanceJoinsTheDiameters() {
    QFETCH(float, m);
    QFETCH(float, q);
    QFETCH(float, d1);
    QFETCH(int, z2);
    QFETCH(float, a);
    QFETCH(QString, text);
    DesignRecord r;
    r.z2 = static_cast<std::int16_t>(z2);
    r.m = m;
    r.q = q;
    r.d1 = d1;
    r.gamma = 11.31f;
    // CentreDistance returns a double that must equal the whole-number a exactly.
    // ComputeMainGeometry must then store the same value and print it without decimals.
    QCOMPARE(CentreDistance(r), static_cast<double>(a));
    const MainGeometry geometry = ComputeMainGeometry(r);
    QCOMPARE(r.a, a);
    QCOMPARE(qs(geometry.texts.a), text);
}

QTEST_APPLESS_MAIN(tst_EfficiencyChecks)
#include "tst_EfficiencyChecks.moc"
