/*
 * Works the five step windows for DesignRun, each step a member that reads its keys in the
 * window's order, fills result_.record through the calc functions and, at the first refusal, calls
 * refuse with the step and the entry or button label. The steps chain through the record and
 * through members: step 1 stores the working-condition and material positions that steps 3 to 5
 * use for look-ups and checks, and each step extends result_.list from the list the step before
 * composed. A check that passes stores its sentence in result_.verdicts under its name. A missing
 * key returns false with the run already marked unusable by required or position.
 */
#include "DesignKey.h"
#include "DesignRun.h"

#include "CheckVerdicts.h"
#include "calc/BendingCheck.h"
#include "calc/ContactSizing.h"
#include "calc/EfficiencyChecks.h"
#include "calc/MaterialTables.h"
#include "calc/OperatingData.h"
#include "calc/ThermalBalance.h"
#include "calc/ThreadsAndLoad.h"
#include "record/EntryValue.h"
#include "record/FieldReader.h"

#include <array>

// The five steps of the run, each as its window works them in order.

namespace {

// A refused temperature rise: its message, then the advice the window shows after it.
Message withCoolingAdvice(const Message& judgement) {
    // Two texts one under the other: each is shown in its own translation.
    return filledMessage(judgement.style, "%1\r\n%2", {judgement.text, CoolingAdvice().text});
}

} // namespace

// Step 1: the operating data in the order of the entries, the four lists, then
// "显示参数" (wheel speed and the list).
bool DesignRun::stepOne() {
    // Pointers to members let one loop read the four float fields with their keys and window
    // labels.
    DesignRecord& r = result_.record;
    struct OperatingEntry {
        std::string_view key;
        std::string_view name;
        float DesignRecord::*field;
    };
    static constexpr std::array<OperatingEntry, 4> operatingData{{
        {"P1", "P1", &DesignRecord::P1},
        {"ratio", "i", &DesignRecord::ratio},
        {"n1", "n1", &DesignRecord::n1},
        {"lifeYears", "预计使用寿命", &DesignRecord::lifeYears},
    }};
    // Entries are read in window order, so the first refused text is the one the stop names.
    for (const OperatingEntry& entry : operatingData) {
        const auto text = required(entry.key);
        if (!text) {
            return false;
        }
        // An entry left empty raises no change.
        if (!text->empty()) {
            // A returned message means the text was refused; the field is then not used further.
            if (const auto message = ReadFieldValue(*text, r.*entry.field)) {
                return refuse(1, entry.name, *message);
            }
        }
    }
    const auto hours = required("hoursPerDay");
    if (!hours) {
        return false;
    }
    // Converted even when empty, so the daily hours check always sees a value.
    r.hoursPerDay = entrySingle(*hours);
    // Checked when the entry is left, typed into or not.
    if (const auto message = CheckDailyHours(r.hoursPerDay)) {
        return refuse(1, "每天工作时间", *message);
    }

    // A negative position means the key is missing and position has already set the cause.
    workingCondition_ = position("workingCondition");
    if (workingCondition_ < 0) {
        return false;
    }
    const int loadCharacter = position("loadCharacter");
    if (loadCharacter < 0) {
        return false;
    }
    // The load character is judged by its position alone.
    if (const auto message = CheckLoadCharacter(loadCharacter)) {
        return refuse(1, "系统载荷性质", *message);
    }
    wheelMaterialIndex_ = position("wheelMaterial");
    if (wheelMaterialIndex_ < 0) {
        return false;
    }
    wormMaterialIndex_ = position("wormMaterial");
    if (wormMaterialIndex_ < 0) {
        return false;
    }
    // The wheel material goes first because the worm material choice is given the wheel's
    // position.
    ChooseWheelMaterial(r, wheelMaterialIndex_, 0);
    ChooseWormMaterial(r, wormMaterialIndex_, wheelMaterialIndex_);

    result_.choices = {std::string(kWorkingConditions[static_cast<std::size_t>(workingCondition_)]),
                       std::string(kLoadCharacters[static_cast<std::size_t>(loadCharacter)]),
                       std::string(wheelMaterialItem(wheelMaterialIndex_)),
                       std::string(wormMaterialItem(wormMaterialIndex_))};

    // Data still missing after the lists stops at "显示参数" with that message.
    if (const auto missing = CheckOperatingData(r)) {
        return refuse(1, "显示参数", missing->message);
    }
    const WheelSpeed speed = ComputeWheelSpeed(r);
    if (speed.refusal) {
        return refuse(1, "显示参数", *speed.refusal);
    }
    // The step 1 list is composed only once the wheel speed is computed.
    result_.list = ComposeListStep1(r, result_.choices);
    return true;
}

// Step 2: z1, the three efficiency estimates, "工作转矩T2", KA, Kv, Kβ,
// "载荷系数K", "显示参数", then "下一步" (stress cycles and the [σH] range).
bool DesignRun::stepTwo() {
    DesignRecord& r = result_.record;
    const auto z1 = required("z1");
    if (!z1) {
        return false;
    }
    // T2 is computed only when z1 is set or the file names an efficiency entry. Example: z1 empty
    // and no eta key given leaves T2 uncomputed and the run goes on to KA.
    bool torqueEnabled = false;
    if (!z1->empty()) {
        // Rejected stops the run; any other outcome than Set leaves the torque off unless an
        // efficiency entry turns it on.
        const WormThreads threads = SetWormThreads(r, *z1);
        if (threads.outcome == WormThreadsOutcome::Rejected) {
            return refuse(2, "Z1", *threads.message);
        }
        torqueEnabled = threads.outcome == WormThreadsOutcome::Set;
    }

    struct EfficiencyEntry {
        std::string_view key;
        std::string_view name;
        std::string_view initial;
        float DesignRecord::*field;
    };
    static constexpr std::array<EfficiencyEntry, 3> efficiencies{{
        {"eta1d", "η1", "0.89", &DesignRecord::eta1d},
        {"eta2d", "η2", "0.99", &DesignRecord::eta2d},
        {"eta3d", "η3", "0.96", &DesignRecord::eta3d},
    }};
    for (const EfficiencyEntry& entry : efficiencies) {
        // An entry the file does not name keeps its initial text and raises no change.
        if (!design_.value(entry.key)) {
            continue;
        }
        const std::string text = optional(entry.key, entry.initial);
        const EntryCheck check = CheckEfficiencyEstimate(text, r.*entry.field);
        if (!check.accepted()) {
            return refuse(2, entry.name, *check.rejection);
        }
        torqueEnabled = true;
    }
    // All three fields are written, the ones the file does not name from their initial texts.
    // Example: only eta2d = 0.98 given gives 0.89, 0.98 and 0.96.
    if (torqueEnabled) {
        for (const EfficiencyEntry& entry : efficiencies) {
            r.*entry.field = entrySingle(optional(entry.key, entry.initial));
        }
        const WheelTorque torque = ComputeWheelTorque(r);
        if (torque.refusal) {
            return refuse(2, "工作转矩T2", *torque.refusal);
        }
    }

    const auto KA = required("KA");
    if (!KA) {
        return false;
    }
    // Unlike Kv, an empty KA is not skipped: it is converted and checked like any other text.
    r.KA = entrySingle(*KA);
    if (const EntryCheck check = CheckApplicationFactor(r.KA); !check.accepted()) {
        return refuse(2, "KA", *check.rejection);
    }
    const auto Kv = required("Kv");
    if (!Kv) {
        return false;
    }
    // An empty Kv keeps the record's present value.
    if (!Kv->empty()) {
        r.Kv = entrySingle(*Kv);
        if (const EntryCheck check = CheckDynamicFactor(*Kv, r.Kv); !check.accepted()) {
            return refuse(2, "Kv", *check.rejection);
        }
    }
    const auto Kbeta = required("Kbeta");
    if (!Kbeta) {
        return false;
    }
    // An empty Kβ stops here, since the load factor K needs it.
    if (Kbeta->empty()) {
        return refuse(2, "Kβ", WD_TR("core", "未输入齿向载荷分布系数Kβ，无法计算载荷系数K。"));
    }
    r.Kbeta = entrySingle(*Kbeta);
    if (const EntryCheck check = CheckDistributionFactor(*Kbeta, r.Kbeta); !check.accepted()) {
        return refuse(2, "Kβ", *check.rejection);
    }
    // Of the two refusal messages, the zero-Kβ one is chosen when Kβ is exactly 0, the
    // out-of-range one otherwise.
    if (!ComputeLoadFactor(r)) {
        return refuse(2, "载荷系数K",
                      r.Kbeta == 0 ? WD_TR("core", "齿向载荷分布系数Kβ为0，无法计算载荷系数K。")
                                   : WD_TR("core", "载荷系数K超出数值范围，无法计算。"));
    }
    result_.list = ComposeListStep2(result_.list, r);

    // Both run as the window's "下一步": stress cycles first, then the [σH] range, whose refusal
    // stops at that button.
    ComputeStressCycles(r);
    if (const auto refusal = ComputeContactStressRange(r)) {
        return refuse(2, "下一步", *refusal);
    }
    return true;
}

// Step 3 up to the required m³q: [σH], then ZE (the [σH] check when ZE is entered).
bool DesignRun::requiredM3q() {
    DesignRecord& r = result_.record;
    // With "auto", [σH] is looked up for the wheel material chosen in step 1.
    const auto sigmaH = typedOrLookedUp(
        3, "[σH]", "sigmaH", [&] { return LookUpAllowableContactStress(r, wheelMaterialIndex_); });
    if (!sigmaH) {
        return false;
    }
    // An entry present but empty stops as the window does, before ZE can be entered.
    if (sigmaH->empty()) {
        const DesignStop empty = EmptyAllowableContactStressStop();
        return refuse(empty.step, empty.where, empty.text);
    }
    if (const EntryCheck check = CheckAllowableContactStress(r, *sigmaH, wheelMaterialIndex_);
        !check.accepted()) {
        return refuse(3, "[σH]", *check.rejection);
    }
    // The verdict is kept only after the check accepts the text.
    result_.verdicts["sigmaH"] = AllowableContactStressVerdict(r, wheelMaterialIndex_);
    const auto ZE = typedOrLookedUp(3, "ZE", "ZE",
                                    [&] { return LookUpElasticCoefficient(wheelMaterialIndex_); });
    if (!ZE) {
        return false;
    }
    if (ZE->empty()) {
        const DesignStop empty = EmptyElasticCoefficientStop();
        return refuse(empty.step, empty.where, empty.text);
    }
    // The required m³q is the last thing before the point the run may be resumed from.
    if (const RequiredM3q minimum = ComputeRequiredM3q(r, *ZE); minimum.refusal) {
        return refuse(3, "ZE", *minimum.refusal);
    }
    return true;
}

// Step 3 from the required m³q on: m³q, q, d1, m, "显示参数", then "下一步" (speeds).
bool DesignRun::stepThree() {
    DesignRecord& r = result_.record;
    // The m³q entry only records the chosen table row; its value is not used.
    std::optional<std::string> q, d1, m;
    // With m = auto the whole row comes from the table; wormRowKeysAgree has already made sure
    // m3q, q and d1 are absent or "auto". The four looked-up texts are noted in the order m3q, q,
    // d1, m.
    if (isAuto("m")) {
        const WormRowLookUp row = LookUpWormRow(r);
        if (row.refusal) {
            return refuse(3, "m³q", *row.refusal);
        }
        result_.lookedUp.insert(result_.lookedUp.end(), {{"m3q", row.row.m3qText},
                                                         {"q", row.row.qText},
                                                         {"d1", row.row.d1Text},
                                                         {"m", row.row.mText}});
        q = row.row.qText, d1 = row.row.d1Text, m = row.row.mText;
    } else {
        // Each key is read only when the one before it was found, so the cause names the first
        // missing key and m is nullopt whenever any of the three is missing.
        q = required("q");
        d1 = q ? required("d1") : std::nullopt;
        m = d1 ? required("m") : std::nullopt;
        if (!m) {
            return false;
        }
        // A row the engineer took from the table, as the lookedUp line says.
        for (const std::string_view key : {"m3q", "q", "d1", "m"}) {
            if (const DesignValue* given = design_.value(key); given && design_.lookedUp(key)) {
                result_.lookedUp.push_back({std::string(key), given->text});
            }
        }
    }
    // q, d1 and m hold texts on both branches by this point.
    if (const auto missing = CheckWormParameters(*q, *d1, *m)) {
        return refuse(3, "显示参数", missing->message);
    }
    TakeWormParameters(r, *q, *d1, *m);
    result_.list = ComposeListStep3(result_.list, r);

    // Speeds are computed on "下一步", after the step 3 list is composed.
    if (const Speeds speeds = ComputeSpeeds(r); speeds.refusal) {
        return refuse(3, "下一步", *speeds.refusal);
    }
    return true;
}

// Step 4: "检验Kv", "检验材料", ρ′, "传动效率η" and its question, "显示参数",
// then "下一步" (main geometry).
bool DesignRun::stepFour() {
    DesignRecord& r = result_.record;
    // Kv is checked against the values computed in step 3; its message becomes the stop or the
    // verdict.
    if (const Verification kv = VerifyDynamicFactor(r); !kv.usable) {
        return refuse(4, "检验Kv", kv.message);
    } else {
        result_.verdicts["Kv"] = translatableText(kv.message);
    }
    const Verification material = VerifyWheelMaterial(r, wheelMaterialItem(wheelMaterialIndex_));
    if (!material.usable) {
        return refuse(4, "检验材料", material.message);
    }
    result_.verdicts["material"] = translatableText(material.message);
    const auto rho = typedOrLookedUp(4, "ρ′", "rho", [&] {
        return LookUpFrictionAngle(r, wheelMaterialIndex_, wormMaterialIndex_);
    });
    if (!rho) {
        return false;
    }
    // An empty ρ′ and a value the efficiency computation refuses share one stop.
    if (rho->empty() || !ComputeMeshEfficiency(r, *rho)) {
        return refuse(4, "ρ′",
                      WD_TR("core", "当量摩擦角ρ′须大于0且不大于10°，无法计算蜗杆啮合效率η1。"));
    }
    // The total efficiency is computed before the question because the question's text comes from
    // it.
    const TotalEfficiency total = ComputeTotalEfficiency(r);
    // Only an explicit "no" stops here; an absent answer goes on.
    if (!answeredYes("efficiencyClose")) {
        return refuse(4, "传动效率η", total.question);
    }
    result_.list = ComposeListStep4(result_.list, r);

    if (const MainGeometry geometry = ComputeMainGeometry(r); geometry.refusal) {
        return refuse(4, "下一步", *geometry.refusal);
    }
    return true;
}

// Step 5: YF (σF), "计算[σF]" and its verdict; for a closed drive the thermal
// balance: h, "计算Δt" and its verdict; then "显示参数".
bool DesignRun::stepFive() {
    DesignRecord& r = result_.record;
    const auto YF = typedOrLookedUp(5, "YF", "YF", [&] { return LookUpFormFactor(r); });
    if (!YF) {
        return false;
    }
    // An empty YF takes a default-built ToothFormFactor instead of calling SetToothFormFactor; the
    // next test stops on it when it is not usable.
    const ToothFormFactor form = YF->empty() ? ToothFormFactor{} : SetToothFormFactor(r, *YF);
    if (!form.usable) {
        return refuse(5, "YF",
                      WD_TR("core", "齿形系数YF须大于0且不大于3，无法计算蜗轮弯曲应力σF。"));
    }
    if (form.stress.refusal) {
        return refuse(5, "YF", *form.stress.refusal);
    }
    // The allowable bending stress must be set before the bending strength is judged.
    ComputeAllowableBendingStress(r, wheelMaterialIndex_);
    if (const BendingVerdict verdict = JudgeBendingStrength(r); !verdict.passed) {
        return refuse(5, "计算[σF]", verdict.message);
    } else {
        result_.verdicts["bending"] = translatableText(verdict.message);
    }

    // Only a closed drive runs the thermal balance; otherwise hHeat and temperatureAccepted are
    // never read and the step 5 list leaves that part out.
    const bool thermalBalance = workingCondition_ == kClosedDrive;
    if (thermalBalance) {
        // The housing area is estimated before h, as the window does on entering the thermal part.
        EstimateHousingArea(r);
        const auto h = required("hHeat");
        if (!h) {
            return false;
        }
        if (h->empty() || !SetHeatTransferCoefficient(r, *h)) {
            return refuse(5, "h", WD_TR("core", "表面传热系数h为0，无法计算润滑油的温升Δt。"));
        }
        if (const auto refusal = ComputeTemperatureRise(r)) {
            return refuse(5, "计算Δt", *refusal);
        }
        const TemperatureJudgement judgement = JudgeTemperatureRise(r);
        // Below the limit passes; above it always stops with cooling advice; within the limits
        // stops only when the answer is "no".
        switch (judgement.verdict) {
        case TemperatureVerdict::BelowLimit:
            break;
        case TemperatureVerdict::AboveLimit:
            return refuse(5, "计算Δt", withCoolingAdvice(judgement.message));
        case TemperatureVerdict::WithinLimits:
            if (!answeredYes("temperatureAccepted")) {
                return refuse(5, "计算Δt", withCoolingAdvice(judgement.message));
            }
            break;
        }
        // The temperature verdict is stored only when the thermal balance ran and passed.
        result_.verdicts["temperature"] = TemperatureRiseVerdict(r);
    }
    // thermalBalance tells the step 5 list whether to include the thermal part.
    result_.list = ComposeListStep5(result_.list, r, thermalBalance);
    return true;
}
