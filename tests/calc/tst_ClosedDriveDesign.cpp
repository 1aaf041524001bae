/*
 * Designs one closed worm drive from the first entry through the fifth step. It calls the
 * operations in the order the step windows do, and types entries one character at a time. Each
 * step's parameter list is built from the previous step's list. The final list must match a stored
 * reference file byte for byte, so any change in a computed value, rounding or wording in any step
 * shows up here. Checks along the way pin intermediate values: wheel speed, torque, load factor,
 * the [σH] range, the required m³q, and the interpolated ρ′ and YF.
 */
#include "calc/BendingCheck.h"
#include "calc/ContactSizing.h"
#include "calc/EfficiencyChecks.h"
#include "calc/Interpolation.h"
#include "calc/MaterialTables.h"
#include "calc/OperatingData.h"
#include "calc/ThermalBalance.h"
#include "calc/ThreadsAndLoad.h"
#include "record/EntryValue.h"
#include "record/FieldReader.h"
#include "record/ParameterList.h"
#include "tests/CoreCheck.h"

#include <QFile>

#include <functional>

// One closed drive designed from the first entry to the complete parameter list,
// with the operations called as the step windows call them: an entry's change
// rule runs after every typed character.

namespace {

// Calls onChange with every prefix of text, so "160" gives "1", "16" and "160". Each change rule
// must therefore accept partial input. Empty text makes no call.
void type(const std::string& text, const std::function<void(const std::string&)>& onChange) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
        onChange(text.substr(0, length));
    }
}

// No prefix may be refused; the field ends up holding the value of the whole text.
void typeField(const std::string& text, float& field) {
    type(text,
         [&](const std::string& shown) { QCOMPARE(ReadFieldValue(shown, field), std::nullopt); });
}

} // namespace

class tst_ClosedDriveDesign : public QObject {
    Q_OBJECT

private slots:
    void wholeDesign();
};

void tst_ClosedDriveDesign::wholeDesign() {
    DesignRecord r;

    // Step 1: the lists start at their first items.
    constexpr int wheel = 1; // CuSn10P1砂型
    constexpr int worm = 1;  // surface-hardened steel
    // With no material chosen both choices report NotReady. The worm choice reports Ready only
    // once wheel 1 has been passed in and the entries have been typed.
    QCOMPARE(ChooseWheelMaterial(r, 0, 0), StepReadiness::NotReady);
    QCOMPARE(ChooseWormMaterial(r, 0, 0), StepReadiness::NotReady);
    QCOMPARE(CheckLoadCharacter(0), std::nullopt);
    typeField("5.5", r.P1);
    typeField("20", r.ratio);
    typeField("1440", r.n1);
    typeField("10", r.lifeYears);
    type("8", [&](const std::string& shown) { r.hoursPerDay = entrySingle(shown); });
    QCOMPARE(CheckDailyHours(r.hoursPerDay), std::nullopt);
    QCOMPARE(CheckLoadCharacter(0), std::nullopt);
    QCOMPARE(ChooseWheelMaterial(r, wheel, 0), StepReadiness::NotReady);
    QCOMPARE(ChooseWormMaterial(r, worm, wheel), StepReadiness::Ready);
    const WheelSpeed wheelSpeed = ComputeWheelSpeed(r);
    QCOMPARE(wheelSpeed.refusal, std::nullopt);
    // 1440 r/min / ratio 20 = 72.
    QCOMPARE(qs(wheelSpeed.text), QStringLiteral("72"));
    const std::string loadCharacter(kLoadCharacters[0]);
    // Each later ComposeListStep call takes the list returned by the step before, so the steps
    // must run in this order.
    const std::string list1 = ComposeListStep1(
        r, {std::string(kWorkingConditions[kClosedDrive]), loadCharacter,
            std::string(wheelMaterialItem(wheel)), std::string(wormMaterialItem(worm))});

    // Step 2; the efficiency entries keep their starting texts.
    type("2", [&](const std::string& shown) {
        QCOMPARE(SetWormThreads(r, shown).outcome, WormThreadsOutcome::Set);
    });
    // The efficiency entries are assigned whole, as the window shows them on opening, rather than
    // typed.
    r.eta1d = entrySingle("0.89");
    r.eta2d = entrySingle("0.99");
    r.eta3d = entrySingle("0.96");
    const WheelTorque torque = ComputeWheelTorque(r);
    QCOMPARE(torque.refusal, std::nullopt);
    QCOMPARE(qs(torque.text), QStringLiteral("617063.7N·mm"));
    QCOMPARE(qs(LoadDistributionAdvice(loadCharacter).value_or("")),
             QStringLiteral("载荷稳定时，应取Kβ=1。"));
    type("1", [&](const std::string& shown) { r.KA = entrySingle(shown); });
    QVERIFY(CheckApplicationFactor(r.KA).accepted());
    type("1.05", [&](const std::string& shown) {
        r.Kv = entrySingle(shown);
        QVERIFY(CheckDynamicFactor(shown, r.Kv).accepted());
    });
    type("1", [&](const std::string& shown) {
        r.Kbeta = entrySingle(shown);
        QVERIFY(CheckDistributionFactor(shown, r.Kbeta).accepted());
    });
    // KA 1 × Kv 1.05 × Kβ 1 = 1.05.
    QCOMPARE(qs(ComputeLoadFactor(r).value_or("")), QStringLiteral("1.05"));
    const std::string list2 = ComposeListStep2(list1, r);
    ComputeStressCycles(r);
    QCOMPARE(ComputeContactStressRange(r), std::nullopt);
    QCOMPARE(qs(ContactStressHint(wheel, r).value_or("")),
             QStringLiteral("蜗轮许用接触应力[σH]应该在区间(126～151)MPa选取"));

    // Step 3: [σH] is checked when the ZE entry takes the focus.
    QVERIFY(CheckAllowableContactStress(r, "140", wheel).accepted());
    std::string m3qText;
    type("160", [&](const std::string& shown) {
        const RequiredM3q required = ComputeRequiredM3q(r, shown);
        QCOMPARE(required.refusal, std::nullopt);
        m3qText = required.text;
    });
    QCOMPARE(qs(m3qText), QStringLiteral("4897.72"));
    // q 10 and m 8 give d1 = m·q = 80.
    TakeWormParameters(r, "10", "80", "8");
    const std::string list3 = ComposeListStep3(list2, r);
    const Speeds speeds = ComputeSpeeds(r);
    QCOMPARE(speeds.refusal, std::nullopt);

    // Step 4: ρ′ interpolated between the table rows for 8 and 5 m/s, then typed.
    QVERIFY(VerifyDynamicFactor(r).usable);
    QVERIFY(VerifyWheelMaterial(r, wheelMaterialItem(wheel)).usable);
    // The sliding speed from the step-3 speeds lies between the 5 and 8 m/s rows.
    const Interpolated rho = InterpolateFrictionAngle({8.0f, 1, 2, 5.0f, 1, 16, r.vs});
    QCOMPARE(qs(rho.text), QStringLiteral("1.176°"));
    type("1.176", [&](const std::string& shown) { QVERIFY(ComputeMeshEfficiency(r, shown)); });
    const TotalEfficiency total = ComputeTotalEfficiency(r);
    QCOMPARE(total.question.style, MessageStyle::Question);
    const std::string list4 = ComposeListStep4(list3, r);
    QCOMPARE(ComputeMainGeometry(r).refusal, std::nullopt);

    // Step 5: YF interpolated between the rows for Zv 40 and 45, then typed.
    const Interpolated YF = InterpolateFormFactor({40, 1.76f, 45, 1.68f, r.Zv});
    // 1.721 is 0.039 below 1.76, on a drop of 0.08 over 5 teeth, so Zv is about 2.4 past 40.
    QCOMPARE(qs(YF.text), QStringLiteral("1.721"));
    type(YF.text, [&](const std::string& shown) {
        const ToothFormFactor factor = SetToothFormFactor(r, shown);
        QVERIFY(factor.usable);
        QCOMPARE(factor.stress.refusal, std::nullopt);
    });
    // Wheel position 1 sets [σF] before the verdict reads it.
    ComputeAllowableBendingStress(r, wheel);
    QVERIFY(JudgeBendingStrength(r).passed);
    EstimateHousingArea(r);
    type("15", [&](const std::string& shown) { QVERIFY(SetHeatTransferCoefficient(r, shown)); });
    QCOMPARE(ComputeTemperatureRise(r), std::nullopt);
    QCOMPARE(JudgeTemperatureRise(r).verdict, TemperatureVerdict::BelowLimit);
    const std::string list5 = ComposeListStep5(list4, r, true);

    QFile golden(QStringLiteral(WORMDRIVE_TEST_DATA "/closed_drive_list.txt"));
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
    const QByteArray expected = golden.readAll();
    QCOMPARE(qs(list5), QString::fromUtf8(expected));
    // Besides the text comparison, this comparison by bytes also catches any difference in
    // encoding or line endings.
    QCOMPARE(QByteArray::fromStdString(list5), expected);
}

QTEST_APPLESS_MAIN(tst_ClosedDriveDesign)
#include "tst_ClosedDriveDesign.moc"
