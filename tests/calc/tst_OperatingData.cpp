/*
 * Checks the first steps of a design: the texts of the wheel- and worm-material lists and of the
 * working-condition and load choices; the constants a wheel-material choice copies into the
 * record; when the two material choices make the step ready; the worm hardness; the refusal of
 * heavy shock; the limits on daily hours; the wheel speed from worm speed and ratio; and which
 * empty operating entry is reported. Material lists are addressed by position, with 0 as the
 * heading. Calculations that write the record are compared with a copy that has only the expected
 * fields changed.
 */
#include "calc/MaterialTables.h"
#include "calc/OperatingData.h"
#include "tests/CoreCheck.h"

#include <limits>

// Registers StepReadiness so it can serve as a QTest data column.
Q_DECLARE_METATYPE(StepReadiness)

class tst_OperatingData : public QObject {
    Q_OBJECT

private slots:
    void wheelMaterialItems_data();
    void wheelMaterialItems();
    void wormMaterialItems_data();
    void wormMaterialItems();
    void choiceItems();
    void wheelMaterialConstants_data();
    void wheelMaterialConstants();
    void wheelMaterialReadiness_data();
    void wheelMaterialReadiness();
    void wheelMaterialHeadingWritesNothing();
    void constantsOfAnEarlierChoiceGo();
    void wormMaterial_data();
    void wormMaterial();
    void loadCharacter_data();
    void loadCharacter();
    void dailyHours_data();
    void dailyHours();
    void wheelSpeed_data();
    void wheelSpeed();
    void wheelSpeedRefused_data();
    void wheelSpeedRefused();
    void operatingData_data();
    void operatingData();
};

void tst_OperatingData::wheelMaterialItems_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("item");

    QTest::newRow("heading") << 0 << "常用蜗轮材料";
    QTest::newRow("1") << 1 << "CuSn10P1砂型";
    QTest::newRow("2") << 2 << "CuSn10P1金属型";
    QTest::newRow("3") << 3 << "CuSn5Pb5Zn5砂型";
    QTest::newRow("4") << 4 << "CuSn5Pb5Zn5金属型";
    QTest::newRow("5") << 5 << "CuSn5Pb5Zn5离心型";
    QTest::newRow("6") << 6 << "CuAl10Fe3Mn2砂型";
    QTest::newRow("7") << 7 << "CuAl10Fe3Mn2金属型";
    QTest::newRow("8") << 8 << "CuAl10Fe3Mn2离心型";
    QTest::newRow("9") << 9 << "HT200砂型";
    QTest::newRow("10") << 10 << "HT150砂型";
    // Positions outside the list, below or above it, give an empty item rather than failing.
    QTest::newRow("nothing chosen") << -1 << "";
    QTest::newRow("beyond the list") << 11 << "";
}

void tst_OperatingData::wheelMaterialItems() {
    QFETCH(int, position);
    QFETCH(QString, item);
    QCOMPARE(qs(std::string(wheelMaterialItem(position))), item);
}

void tst_OperatingData::wormMaterialItems_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("item");

    QTest::newRow("heading") << 0 << "主要蜗杆材料及工艺要求";
    QTest::newRow("1") << 1 << "40 45 40Cr 40CrNi 42SiMn 表面淬火";
    QTest::newRow("2") << 2 << "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火";
    QTest::newRow("3") << 3 << "45 调质处理";
    QTest::newRow("beyond the list") << 4 << "";
}

void tst_OperatingData::wormMaterialItems() {
    QFETCH(int, position);
    QFETCH(QString, item);
    QCOMPARE(qs(std::string(wormMaterialItem(position))), item);
}

void tst_OperatingData::choiceItems() {
    // Pins the named positions kClosedDrive and kHeavyShock to the items shown at them.
    QCOMPARE(qs(std::string(kWorkingConditions[0])), QStringLiteral("开式传动"));
    QCOMPARE(qs(std::string(kWorkingConditions[kClosedDrive])), QStringLiteral("闭式传动"));
    QCOMPARE(qs(std::string(kLoadCharacters[0])), QStringLiteral("载荷均匀"));
    QCOMPARE(qs(std::string(kLoadCharacters[1])), QStringLiteral("中等冲击"));
    QCOMPARE(qs(std::string(kLoadCharacters[kHeavyShock])), QStringLiteral("严重冲击"));
}

void tst_OperatingData::wheelMaterialConstants_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("sigmaB");
    QTest::addColumn<float>("sigmaS");
    QTest::addColumn<float>("sigmaBB");
    QTest::addColumn<int>("vsAllow");

    // -1 in sigmaS or sigmaBB: the material has no value and the field is 0.
    QTest::newRow("CuSn10P1 sand") << 1 << 220.0f << 140.0f << -1.0f << 12;
    QTest::newRow("CuSn10P1 metal mould") << 2 << 250.0f << 220.0f << -1.0f << 26;
    QTest::newRow("CuSn5Pb5Zn5 sand") << 3 << 180.0f << 80.0f << -1.0f << 10;
    QTest::newRow("CuSn5Pb5Zn5 metal mould") << 4 << 200.0f << 80.0f << -1.0f << 12;
    QTest::newRow("CuSn5Pb5Zn5 centrifugal") << 5 << 200.0f << 90.0f << -1.0f << 12;
    QTest::newRow("CuAl10Fe3Mn2 sand") << 6 << 400.0f << 200.0f << -1.0f << 8;
    QTest::newRow("CuAl10Fe3Mn2 metal mould") << 7 << 500.0f << 200.0f << -1.0f << 8;
    QTest::newRow("CuAl10Fe3Mn2 centrifugal") << 8 << 500.0f << -1.0f << -1.0f << 8;
    QTest::newRow("HT200 sand") << 9 << 200.0f << -1.0f << 400.0f << 2;
    QTest::newRow("HT150 sand") << 10 << 150.0f << -1.0f << 330.0f << 2;
}

void tst_OperatingData::wheelMaterialConstants() {
    QFETCH(int, position);
    QFETCH(float, sigmaB);
    QFETCH(float, sigmaS);
    QFETCH(float, sigmaBB);
    QFETCH(int, vsAllow);

    // sigmaS and sigmaBB start nonzero, so a material without one of these values must write 0
    // rather than keep the old number.
    DesignRecord r;
    r.sigmaS = 7;
    r.sigmaBB = 9;
    DesignRecord expected = r;
    expected.sigmaB = sigmaB;
    expected.sigmaS = sigmaS < 0 ? 0 : sigmaS;
    expected.sigmaBB = sigmaBB < 0 ? 0 : sigmaBB;
    expected.vsAllow = static_cast<std::int16_t>(vsAllow);

    ChooseWheelMaterial(r, position, 1);
    COMPARE_RECORD(r, expected);
}

// The step is Ready only when neither list is at its heading. Both handlers take their own list's
// position first and the other list's second.
void tst_OperatingData::wheelMaterialReadiness_data() {
    QTest::addColumn<int>("wheel");
    QTest::addColumn<int>("worm");
    QTest::addColumn<StepReadiness>("expected");

    QTest::newRow("both at a material") << 1 << 1 << StepReadiness::Ready;
    QTest::newRow("last materials") << 10 << 3 << StepReadiness::Ready;
    QTest::newRow("worm list at its heading") << 4 << 0 << StepReadiness::NotReady;
    QTest::newRow("wheel list at its heading") << 0 << 2 << StepReadiness::NotReady;
    QTest::newRow("both headings") << 0 << 0 << StepReadiness::NotReady;
}

void tst_OperatingData::wheelMaterialReadiness() {
    QFETCH(int, wheel);
    QFETCH(int, worm);
    QFETCH(StepReadiness, expected);
    DesignRecord r;
    // Each handler is given both positions, and the two handlers must agree on the result.
    QCOMPARE(ChooseWheelMaterial(r, wheel, worm), expected);
    QCOMPARE(ChooseWormMaterial(r, worm, wheel), expected);
}

// Position 6 stores aluminium-iron bronze constants first. Choosing the heading afterwards must
// report NotReady and leave them all in place.
void tst_OperatingData::wheelMaterialHeadingWritesNothing() {
    DesignRecord r;
    ChooseWheelMaterial(r, 6, 1);
    const DesignRecord before = r;
    QCOMPARE(ChooseWheelMaterial(r, 0, 1), StepReadiness::NotReady);
    COMPARE_RECORD(r, before);
}

// The constants follow the material chosen last, never an earlier choice: a
// design file names only the last one, and must give the same [σF].
void tst_OperatingData::constantsOfAnEarlierChoiceGo() {
    // The worm position is 0 throughout, so the constants are written even while the step is not
    // ready.
    DesignRecord r;
    ChooseWheelMaterial(r, 1, 0);
    ChooseWheelMaterial(r, 10, 0);
    // CuSn10P1 sand stored sigmaS 140, and HT150 has none, so the second choice must zero it
    // rather than leave 140 behind.
    COMPARE_SINGLE(r.sigmaB, 150.0f);
    COMPARE_SINGLE(r.sigmaBB, 330.0f);
    COMPARE_SINGLE(r.sigmaS, 0.0f);
    QCOMPARE(r.vsAllow, std::int16_t{2});

    // A fresh record shows what position 8 gives on its own. Going 1 then 8 on the reused record
    // must give the same 0 for sigmaS, and the 330 left by HT150 must be gone as well.
    DesignRecord fresh;
    ChooseWheelMaterial(fresh, 8, 0);
    COMPARE_SINGLE(fresh.sigmaS, 0.0f);
    ChooseWheelMaterial(r, 1, 0);
    ChooseWheelMaterial(r, 8, 0);
    COMPARE_SINGLE(r.sigmaS, 0.0f);
    COMPARE_SINGLE(r.sigmaBB, 0.0f);
}

void tst_OperatingData::wormMaterial_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("hardness");

    // Choosing the heading keeps whatever hardness text was stored before.
    QTest::newRow("heading writes nothing") << 0 << "earlier";
    QTest::newRow("surface hardened") << 1 << "(45～55)HRC";
    QTest::newRow("case carburised") << 2 << "(56～63)HRC";
    QTest::newRow("quenched and tempered") << 3 << "≤270HBS";
}

void tst_OperatingData::wormMaterial() {
    QFETCH(int, position);
    QFETCH(QString, hardness);
    DesignRecord r;
    r.wormHardness = "earlier";
    ChooseWormMaterial(r, position, 1);
    QCOMPARE(qs(r.wormHardness), hardness);
}

void tst_OperatingData::loadCharacter_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("refused");

    QTest::newRow("uniform load") << 0 << false;
    QTest::newRow("moderate shock") << 1 << false;
    QTest::newRow("heavy shock") << 2 << true;
}

void tst_OperatingData::loadCharacter() {
    QFETCH(int, position);
    QFETCH(bool, refused);
    // Only heavy shock returns a message; uniform load and moderate shock pass without one.
    const std::optional<Message> message = CheckLoadCharacter(position);
    QCOMPARE(message.has_value(), refused);
    if (refused) {
        QCOMPARE(*message,
                 (Message{MessageStyle::Information, "对不起，本软件暂不考虑此种情况。\r\n"
                                                     "您将在本软件以后的版本中使用这项功能。"}));
        // The fallback is pinned to position 0, the uniform-load item.
        QCOMPARE(kLoadCharacterFallback, 0);
    }
}

void tst_OperatingData::dailyHours_data() {
    QTest::addColumn<float>("hours");
    QTest::addColumn<bool>("accepted");

    // Accepted hours lie above 0 and up to 24 inclusive. nextafter gives the very next float above
    // 24, so the upper bound is exact.
    QTest::newRow("whole day") << 24.0f << true;
    QTest::newRow("just above a day") << std::nextafter(24.0f, 25.0f) << false;
    QTest::newRow("24.5") << 24.5f << false;
    QTest::newRow("zero") << 0.0f << false;
    QTest::newRow("half an hour") << 0.5f << true;
    QTest::newRow("eight hours") << 8.0f << true;
}

void tst_OperatingData::dailyHours() {
    QFETCH(float, hours);
    QFETCH(bool, accepted);
    const std::optional<Message> message = CheckDailyHours(hours);
    if (accepted) {
        QCOMPARE(message, std::nullopt);
    } else {
        QVERIFY(message);
        // Every refused value gets the same Exclamation text.
        QCOMPARE(*message, (Message{MessageStyle::Exclamation, "无效的参数！"}));
    }
}

void tst_OperatingData::wheelSpeed_data() {
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<float>("n2");
    QTest::addColumn<QString>("text");

    // n2 is n1 / ratio rounded to two decimals: 1450 / 21 = 69.048 becomes 69.05, 2 / 3 becomes
    // 0.67, and 1 / 300 = 0.0033 becomes 0. The text drops trailing zeros, so 72.00 shows as 72.
    QTest::newRow("1450 over 21") << 1450.0f << 21.0f << 69.05f << "69.05";
    QTest::newRow("1440 over 25") << 1440.0f << 25.0f << 57.6f << "57.6";
    QTest::newRow("1000 over 3") << 1000.0f << 3.0f << 333.33f << "333.33";
    QTest::newRow("1440 over 20") << 1440.0f << 20.0f << 72.0f << "72";
    QTest::newRow("2 over 3 rounds up") << 2.0f << 3.0f << 0.67f << "0.67";
    QTest::newRow("zero worm speed") << 0.0f << 20.0f << 0.0f << "0";
    QTest::newRow("below a hundredth") << 1.0f << 300.0f << 0.0f << "0";
}

void tst_OperatingData::wheelSpeed() {
    QFETCH(float, n1);
    QFETCH(float, ratio);
    QFETCH(float, n2);
    QFETCH(QString, text);

    DesignRecord r;
    r.n1 = n1;
    r.ratio = ratio;
    // A stale n2 of 99 shows that the result replaces it in each row, even when the result is 0.
    r.n2 = 99;
    DesignRecord expected = r;
    expected.n2 = n2;

    const WheelSpeed speed = ComputeWheelSpeed(r);
    QCOMPARE(speed.refusal, std::nullopt);
    QCOMPARE(qs(speed.text), text);
    COMPARE_RECORD(r, expected);
}

void tst_OperatingData::wheelSpeedRefused_data() {
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("ratio");

    // A ratio of 0 is refused, and so are quotients too large for a float, float max / 0.5 and
    // 1440 / denorm_min, instead of storing an infinity. The message names n2.
    QTest::newRow("zero ratio") << 1440.0f << 0.0f;
    QTest::newRow("zero ratio and worm speed") << 0.0f << 0.0f;
    QTest::newRow("quotient beyond the single range") << std::numeric_limits<float>::max() << 0.5f;
    QTest::newRow("tiny ratio") << 1440.0f << std::numeric_limits<float>::denorm_min();
}

void tst_OperatingData::wheelSpeedRefused() {
    QFETCH(float, n1);
    QFETCH(float, ratio);

    DesignRecord r;
    r.n1 = n1;
    r.ratio = ratio;
    // A previous wheel speed is set so a refusal can be seen to leave n2 as it was.
    r.n2 = 57.6f;
    const DesignRecord before = r;

    const WheelSpeed speed = ComputeWheelSpeed(r);
    QVERIFY(speed.refusal);
    QCOMPARE(speed.refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(speed.refusal->text).contains(QStringLiteral("n2")),
             qPrintable(qs(speed.refusal->text)));
    COMPARE_RECORD(r, before);
}

void tst_OperatingData::operatingData_data() {
    QTest::addColumn<float>("P1");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<float>("n1");
    QTest::addColumn<float>("lifeYears");
    QTest::addColumn<float>("hoursPerDay");
    QTest::addColumn<int>("entry"); // -1: accepted
    QTest::addColumn<QString>("message");

    // Only zero counts as missing; even 1e-6 counts as given. With several entries missing, one is
    // reported: P1 when all five are 0, and n1 rather than hours when those two are.
    const QString ratio = QStringLiteral("传动比i不能为0，无法计算蜗轮转速n2！请输入传动比i。");
    QTest::newRow("all given") << 5.5f << 20.0f << 1440.0f << 10.0f << 8.0f << -1 << "";
    QTest::newRow("tiny values are given") << 1e-6f << 0.01f << 0.5f << 0.1f << 0.5f << -1 << "";
    QTest::newRow("P1 0") << 0.0f << 20.0f << 1440.0f << 10.0f << 8.0f << int(OperatingEntry::P1)
                          << "请输入输入功率P1。";
    QTest::newRow("ratio 0") << 5.5f << 0.0f << 1440.0f << 10.0f << 8.0f
                             << int(OperatingEntry::ratio) << ratio;
    QTest::newRow("n1 0") << 5.5f << 20.0f << 0.0f << 10.0f << 8.0f << int(OperatingEntry::n1)
                          << "请输入蜗杆转速n1。";
    QTest::newRow("life 0") << 5.5f << 20.0f << 1440.0f << 0.0f << 8.0f
                            << int(OperatingEntry::lifeYears) << "请输入预计使用寿命。";
    QTest::newRow("hours 0") << 5.5f << 20.0f << 1440.0f << 10.0f << 0.0f
                             << int(OperatingEntry::hoursPerDay) << "请输入每天工作时间。";
    QTest::newRow("all 0: the first in tab order")
        << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f << int(OperatingEntry::P1) << "请输入输入功率P1。";
    QTest::newRow("n1 and hours 0") << 5.5f << 20.0f << 0.0f << 10.0f << 0.0f
                                    << int(OperatingEntry::n1) << "请输入蜗杆转速n1。";
}

void tst_OperatingData::operatingData() {
    QFETCH(float, P1);
    QFETCH(float, ratio);
    QFETCH(float, n1);
    QFETCH(float, lifeYears);
    QFETCH(float, hoursPerDay);
    QFETCH(int, entry);
    QFETCH(QString, message);

    DesignRecord r;
    r.P1 = P1;
    r.ratio = ratio;
    r.n1 = n1;
    r.lifeYears = lifeYears;
    r.hoursPerDay = hoursPerDay;
    const auto missing = CheckOperatingData(r);
    if (entry < 0) {
        QCOMPARE(missing, std::nullopt);
        return;
    }
    QVERIFY(missing);
    // The returned OperatingEntry is compared as an int to match the data column.
    QCOMPARE(int(missing->entry), entry);
    QCOMPARE(missing->message.style, MessageStyle::Exclamation);
    QCOMPARE(qs(missing->message.text), message);
}

QTEST_APPLESS_MAIN(tst_OperatingData)
#include "tst_OperatingData.moc"
