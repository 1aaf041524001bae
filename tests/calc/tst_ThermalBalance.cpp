/*
 * Checks the thermal-balance step: the housing area estimated from the centre distance, the
 * entered heat transfer coefficient, the oil temperature rise, its verdict against the 55～70℃
 * band, and the cooling advice. Each case fills a DesignRecord, calls one function and compares
 * both its returned text or message and the whole record against an edited copy. Any field changed
 * besides the intended one therefore fails the case. Refusals must leave the record exactly as it
 * was.
 */
#include "calc/ThermalBalance.h"
#include "record/NumberText.h"
#include "tests/CoreCheck.h"

#include <limits>

// Lets TemperatureVerdict serve as a QTest data column in judgement_data.
Q_DECLARE_METATYPE(TemperatureVerdict)

class tst_ThermalBalance : public QObject {
    Q_OBJECT

private slots:
    void housingArea_data();
    void housingArea();
    void heatTransferCoefficient_data();
    void heatTransferCoefficient();
    void temperatureRise_data();
    void temperatureRise();
    void temperatureRiseRefused_data();
    void temperatureRiseRefused();
    void judgement_data();
    void judgement();
    void coolingAdvice();
};

// The expected areas all fit 0.33·(a/100)^1.75 rounded to two decimals, e.g. 200 gives 0.33·3.36 ≈
// 1.11 and 9 gives about 0.0049, which rounds to 0. The text prints the area without trailing
// zeros, so zero shows as "0". At 5e29 the power overflows a single; the area is then written as 0
// rather than left alone, and a range message is returned.
void tst_ThermalBalance::housingArea_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("A");
    QTest::addColumn<QString>("text");

    QTest::newRow("160.65 mm") << 160.65f << 0.76f << "估算箱体散热面积A=0.76m·m";
    QTest::newRow("100 mm") << 100.0f << 0.33f << "估算箱体散热面积A=0.33m·m";
    QTest::newRow("125 mm") << 125.0f << 0.49f << "估算箱体散热面积A=0.49m·m";
    QTest::newRow("200 mm") << 200.0f << 1.11f << "估算箱体散热面积A=1.11m·m";
    QTest::newRow("small housing rounds to zero") << 9.0f << 0.0f << "估算箱体散热面积A=0m·m";
    QTest::newRow("no centre distance") << 0.0f << 0.0f << "估算箱体散热面积A=0m·m";
    QTest::newRow("area beyond the single range")
        << 5e29f << 0.0f << "计算结果超出数值范围，无法计算估算箱体散热面积A！请检查输入的参数。";
}

void tst_ThermalBalance::housingArea() {
    QFETCH(float, a);
    QFETCH(float, A);
    QFETCH(QString, text);

    DesignRecord r;
    r.a = a;
    // A nonzero seed, so an area expected to be 0 proves it was overwritten.
    r.A = 5;
    DesignRecord expected = r;
    expected.A = A;

    QCOMPARE(qs(EstimateHousingArea(r)), text);
    COMPARE_RECORD(r, expected);
}

// Values outside the advised band are still stored and accepted. Zero, empty and non-numeric
// entries return false, yet still overwrite the field with 0.
void tst_ThermalBalance::heatTransferCoefficient_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("h");
    QTest::addColumn<bool>("usable");

    QTest::newRow("advised range") << "15" << 15.0f << true;
    QTest::newRow("below the advice") << "5" << 5.0f << true;
    QTest::newRow("above the advice") << "40" << 40.0f << true;
    QTest::newRow("zero") << "0" << 0.0f << false;
    QTest::newRow("empty") << "" << 0.0f << false;
    QTest::newRow("letters") << "h" << 0.0f << false;
}

void tst_ThermalBalance::heatTransferCoefficient() {
    QFETCH(QString, text);
    QFETCH(float, h);
    QFETCH(bool, usable);

    DesignRecord r;
    // Seeded with 12 so the overwrite to 0 on unusable entries is visible.
    r.hHeat = 12;
    DesignRecord expected = r;
    expected.hHeat = h;

    QCOMPARE(SetHeatTransferCoefficient(r, text.toStdString()), usable);
    COMPARE_RECORD(r, expected);
}

// The expected rises fit 1000·P1·(1−η)/(h·A). For example, the within-band row gives
// 1000·4·0.18/(15·0.76) = 720/11.4 = 63.16, rounded to two decimals.
void tst_ThermalBalance::temperatureRise_data() {
    QTest::addColumn<float>("P1");
    QTest::addColumn<float>("eta");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("A");
    QTest::addColumn<float>("deltaT");

    QTest::newRow("below the band") << 3.0f << 0.8f << 14.0f << 0.8f << 53.57f;
    QTest::newRow("within the band") << 4.0f << 0.82f << 15.0f << 0.76f << 63.16f;
    QTest::newRow("above the band") << 5.5f << 0.82f << 15.0f << 0.76f << 86.84f;
    // 54.999996 as a single, 55 after rounding.
    QTest::newRow("rounded onto the lower limit") << 4.4f << 0.8f << 16.0f << 1.0f << 55.0f;
    // Zero power is not refused; it only yields a rise of 0, unlike a zero h or A.
    QTest::newRow("no power") << 0.0f << 0.8f << 16.0f << 1.0f << 0.0f;
}

void tst_ThermalBalance::temperatureRise() {
    QFETCH(float, P1);
    QFETCH(float, eta);
    QFETCH(float, h);
    QFETCH(float, A);
    QFETCH(float, deltaT);

    DesignRecord r;
    r.P1 = P1;
    r.eta = eta;
    r.hHeat = h;
    r.A = A;
    // Seeded with 1 so the computed rise, even 0, must be written; a null optional means no
    // refusal.
    r.deltaT = 1;
    DesignRecord expected = r;
    expected.deltaT = deltaT;

    QCOMPARE(ComputeTemperatureRise(r), std::nullopt);
    COMPARE_RECORD(r, expected);
}

// Each refusal names the input it stems from, so names holds a fragment the message must contain.
// In the last row, the smallest subnormal h and A with the largest P1 push the quotient far past
// the single range, and the message names Δt.
void tst_ThermalBalance::temperatureRiseRefused_data() {
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("A");
    QTest::addColumn<float>("P1");
    QTest::addColumn<QString>("names");

    QTest::newRow("no housing area") << 15.0f << 0.0f << 4.0f << "A";
    QTest::newRow("no heat transfer coefficient") << 0.0f << 0.76f << 4.0f << "h";
    QTest::newRow("rise beyond the single range")
        << std::numeric_limits<float>::denorm_min() << std::numeric_limits<float>::denorm_min()
        << std::numeric_limits<float>::max() << "Δt";
}

void tst_ThermalBalance::temperatureRiseRefused() {
    QFETCH(float, h);
    QFETCH(float, A);
    QFETCH(float, P1);
    QFETCH(QString, names);

    DesignRecord r;
    r.P1 = P1;
    r.eta = 0.82f;
    r.hHeat = h;
    r.A = A;
    // A plausible earlier rise, which a refusal must keep untouched.
    r.deltaT = 63.16f;
    const DesignRecord before = r;

    const std::optional<Message> refusal = ComputeTemperatureRise(r);
    QVERIFY(refusal);
    QCOMPARE(refusal->style, MessageStyle::Exclamation);
    QVERIFY2(qs(refusal->text).contains(names), qPrintable(qs(refusal->text)));
    COMPARE_RECORD(r, before);
}

// Both band limits, 55 and 70, count as within; 54.99 and 70.01 fall outside. The value is printed
// in its shortest form, so 55 appears as "55".
void tst_ThermalBalance::judgement_data() {
    QTest::addColumn<float>("deltaT");
    QTest::addColumn<TemperatureVerdict>("verdict");
    QTest::addColumn<QString>("text");

    const QString below = QStringLiteral("润滑油的温升Δt=%1℃小于55～70℃，蜗杆传动工作正常。");
    // The two adjacent literals join, so %1 stays a single placeholder for arg.
    const QString within = QStringLiteral(
        "润滑油的温升Δt=%"
        "1℃在55～70℃之间，是否符合设计要求？\r\n如果不符合，请重新选取表面传热系数h。");
    const QString above = QStringLiteral(
        "润滑油的温升Δt=%1℃大于55～70℃，蜗杆传动工作不正常！\r\n请重新选取表面传热系数h。");

    QTest::newRow("53.57") << 53.57f << TemperatureVerdict::BelowLimit << below.arg("53.57");
    QTest::newRow("54.99") << 54.99f << TemperatureVerdict::BelowLimit << below.arg("54.99");
    QTest::newRow("lower limit") << 55.0f << TemperatureVerdict::WithinLimits << within.arg("55");
    QTest::newRow("63.16") << 63.16f << TemperatureVerdict::WithinLimits << within.arg("63.16");
    QTest::newRow("upper limit") << 70.0f << TemperatureVerdict::WithinLimits << within.arg("70");
    QTest::newRow("70.01") << 70.01f << TemperatureVerdict::AboveLimit << above.arg("70.01");
    QTest::newRow("86.84") << 86.84f << TemperatureVerdict::AboveLimit << above.arg("86.84");
}

void tst_ThermalBalance::judgement() {
    QFETCH(float, deltaT);
    QFETCH(TemperatureVerdict, verdict);
    QFETCH(QString, text);

    DesignRecord r;
    r.deltaT = deltaT;
    const TemperatureJudgement judgement = JudgeTemperatureRise(r);
    QCOMPARE(judgement.verdict, verdict);
    // The message style follows the verdict: Information below the band, Critical above it, and
    // Question within it.
    const MessageStyle style = verdict == TemperatureVerdict::BelowLimit ? MessageStyle::Information
                               : verdict == TemperatureVerdict::AboveLimit ? MessageStyle::Critical
                                                                           : MessageStyle::Question;
    QCOMPARE(judgement.message, (Message{style, text.toStdString()}));
    // The accepted text is numberText of the rise followed by ℃.
    QCOMPARE(qs(judgement.acceptedText), qs(numberText(deltaT)) + QStringLiteral("℃"));
}

void tst_ThermalBalance::coolingAdvice() {
    const QString text = QStringLiteral("建议采取如下措施提高散热能力：\r\n"
                                        "\r\n"
                                        "＞在箱体外表面加散热片以增加散热面积。\r\n"
                                        "＞在蜗杆轴端安装风扇，加风扇后h=18～35，\r\n"
                                        "  蜗杆转速高时取大值，反之取小值。\r\n"
                                        "＞在油池内安装蛇形水管。\r\n"
                                        "＞采用压力喷油循环润滑。");
    // Compared whole, with its \r\n breaks; the advice takes no record.
    QCOMPARE(CoolingAdvice(), (Message{MessageStyle::Information, text.toStdString()}));
}

// Builds main without an application object, since none of these calls needs one.
QTEST_APPLESS_MAIN(tst_ThermalBalance)
#include "tst_ThermalBalance.moc"
