/*
 * Builds the table of worm-table rows that meet the required m³q and works the design through each
 * of them. ComputeCandidateTable(design) removes the six candidate keys and runs once up to the
 * required m³q. If that point is reached, the second overload sets rho and YF to auto, types each
 * qualifying row's m3q, q, d1 and m, runs from the point, sorts the runs by centre distance and
 * marks the row LookUpWormRow would take. The refusal functions check first that the design fixes
 * none of those keys. ReachedQuantities and the verdict and question functions read a finished
 * candidate's outcome and stop to tell how far it got and why.
 */
#include "CandidateTable.h"

#include "DesignKey.h"
#include "calc/EfficiencyChecks.h"
#include "calc/MaterialTables.h"

#include "record/EntryValue.h"

#include <algorithm>

namespace {

// A ZE of 0 asks for m³q ≥ 0: every row of the table would do.
DesignStop zeroElasticCoefficientStop() {
    return {3, "ZE", WD_TR("core", "弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。"),
            std::nullopt};
}

} // namespace

// Looks at the keys in kCandidateKeys order and reports the first one whose value is not auto.
// When there is none, the message has no text, and that is the empty refusal CandidateTableRefusal
// passes on.
Message CandidateTableRefusalText(const Design& design) {
    for (const std::string_view key : kCandidateKeys) {
        const DesignValue* value = design.value(key);
        if (value && value->text != kAutoValue) {
            // For example "gear.txt:12: ", built from the file name and the line the value was
            // read on.
            const std::string where = design.name() + ':' + std::to_string(value->line) + ": ";
            Message refusal = filledMessage(
                MessageStyle::Exclamation,
                WD_TR("core",
                      "键“%1”：候选方案逐行填入m3q、q、d1、m并查表取rho、YF，该键须省略或写auto"),
                {std::string(key)});
            // The place goes both before the text and into the prefix, so the message reads as a
            // whole while a front end can still split the place off and translate the rest.
            refusal.text = where + refusal.text;
            refusal.prefix = where;
            return refusal;
        }
    }
    return {MessageStyle::Exclamation, {}};
}

std::string CandidateTableRefusal(const Design& design) {
    return CandidateTableRefusalText(design).text;
}

CandidateTable ComputeCandidateTable(const Design& design) {
    // The keys the rows fill in may each be absent or auto: none matters before the worm row.
    Design upToWormRow = design;
    for (const std::string_view key : kCandidateKeys) {
        upToWormRow.remove(key);
    }
    DesignResult before;
    const std::optional<RequiredM3qPoint> point = DesignRun(upToWormRow).runToRequiredM3q(before);
    // The run stopped or was unusable before m³q: the table carries only that result and has no
    // candidates.
    if (!point) {
        CandidateTable table;
        table.before = std::move(before);
        return table;
    }
    return ComputeCandidateTable(*point, design);
}

std::optional<DesignStop> RequiredM3qEntriesStop(std::string_view sigmaHText,
                                                 std::string_view ZEText) {
    // [σH] is checked before ZE, so when both are empty the stop names [σH].
    if (sigmaHText.empty()) {
        return EmptyAllowableContactStressStop();
    }
    if (ZEText.empty()) {
        return EmptyElasticCoefficientStop();
    }
    if (entrySingle(ZEText) == 0) {
        return zeroElasticCoefficientStop();
    }
    return std::nullopt;
}

CandidateTable ComputeCandidateTable(const RequiredM3qPoint& point, const Design& rest) {
    CandidateTable table;
    table.m3qMin = point.result.record.m3qMin;
    // A point reached with ZE = 0 becomes a Stopped result with the same stop that the entry check
    // gives.
    if (point.result.record.ZE == 0) {
        DesignResult before = point.result;
        before.outcome = DesignOutcome::Stopped;
        before.stop = zeroElasticCoefficientStop();
        table.before = std::move(before);
        return table;
    }
    // The automatic choice is looked up once. Its refusal only fills noRow, and the qualifying
    // rows are still listed.
    const WormRowLookUp choice = LookUpWormRow(point.result.record);
    if (choice.refusal) {
        table.noRow = choice.refusal->text;
    }
    // rho and YF stay auto for every run, while the four row keys are overwritten on each pass, so
    // each run sees only its own row.
    Design typed = rest;
    typed.set("rho", kAutoValue);
    typed.set("YF", kAutoValue);
    for (WormRow& row : QualifyingWormRows(point.result.record)) {
        typed.set("m3q", row.m3qText);
        typed.set("q", row.qText);
        typed.set("d1", row.d1Text);
        typed.set("m", row.mText);
        DesignResult result = DesignRun(typed).runFrom(point);
        // Also a row stopped before step 4 was left: its a is computed from its
        // own z2, q and m as the geometry computes it.
        const auto a = static_cast<float>(CentreDistance(result.record));
        table.candidates.push_back({std::move(row), a, std::move(result)});
    }
    // A stable sort keeps table order among rows with equal a, as the header promises.
    std::stable_sort(
        table.candidates.begin(), table.candidates.end(),
        [](const Candidate& left, const Candidate& right) { return left.a < right.a; });
    // The chosen row is matched after sorting, so tableChoice indexes the sorted vector. It stays
    // empty when the lookup refused.
    for (std::size_t at = 0; at < table.candidates.size() && !choice.refusal; ++at) {
        if (table.candidates[at].row.index == choice.row.index) {
            table.tableChoice = at;
        }
    }
    return table;
}

std::size_t ReachedQuantities(const Candidate& candidate) {
    // Counts of kCandidateQuantities: the speeds, then ρ′ and η, Zv, YF with
    // σF and [σF], A, Δt.
    constexpr std::size_t speeds = 3, efficiency = 5, geometry = 6, bending = 9, area = 10,
                          all = 11;
    const DesignResult& result = candidate.result;
    if (result.outcome == DesignOutcome::Complete) {
        const bool closed = result.choices.workingCondition == kWorkingConditions[kClosedDrive];
        // A complete run counts A and Δt only when the working condition is the closed drive.
        // Otherwise it counts 9.
        return closed ? all : bending;
    }
    const DesignStop& stop = result.stop;
    if (result.outcome != DesignOutcome::Stopped || stop.step < 4) {
        return 0;
    }
    // At step 4, a stop at the efficiency or at "下一步" has computed ρ′ and η, giving 5. Any other
    // step-4 stop, such as Kv, gives 3.
    if (stop.step == 4) {
        const bool efficiencyComputed = stop.where == "传动效率η" || stop.where == "下一步";
        return efficiencyComputed ? efficiency : speeds;
    }
    if (stop.where == "YF") {
        return geometry;
    }
    if (stop.where == "计算[σF]") {
        return bending;
    }
    // "计算Δt" stops after Δt is judged, or when it cannot be computed.
    const bool judged = stop.where == "计算Δt" && stop.text.starts_with("润滑油的温升Δt=");
    return judged ? all : area;
}

namespace {

// Why a candidate's run stopped, in a few words.
const char* stopReason(const DesignStop& stop) {
    struct Reason {
        std::string_view where;
        const char* text;
    };
    // Maps a stop's place to its short reason. The special cases below are tested before this
    // table.
    static constexpr std::array<Reason, 8> reasons{{
        {"检验Kv", WD_TR("core", "Kv不可用")},
        {"检验材料", WD_TR("core", "蜗轮材料不可用")},
        {"ρ′", WD_TR("core", "ρ′超出表的范围")},
        {"传动效率η", WD_TR("core", "效率与初定值不接近")},
        {"YF", WD_TR("core", "YF超出表的范围")},
        {"计算[σF]", WD_TR("core", "弯曲强度不合格")},
        {"h", WD_TR("core", "未给出表面传热系数h")},
        {"下一步", WD_TR("core", "数值超出范围")},
    }};
    // The ρ′ place covers two stops. The text kNoFrictionAngleColumn tells a missing material
    // pairing apart from a value outside the table's range.
    if (stop.where == "ρ′" && stop.text == kNoFrictionAngleColumn) {
        return WD_TR("core", "ρ′表中无此材料组合");
    }
    if (stop.where == "计算Δt") {
        return stop.text.starts_with("润滑油的温升Δt=") ? WD_TR("core", "温升不合格")
                                                        : WD_TR("core", "温升无法计算");
    }
    for (const Reason& known : reasons) {
        if (stop.where == known.where) {
            return known.text;
        }
    }
    // An unknown place gets no reason; the caller then shows the place itself.
    return nullptr;
}

} // namespace

Message CandidateVerdictText(const Candidate& candidate) {
    const DesignResult& result = candidate.result;
    if (result.outcome == DesignOutcome::Complete) {
        return {MessageStyle::Information, WD_TR("core", "完成")};
    }
    if (result.outcome == DesignOutcome::Unusable) {
        return {MessageStyle::Information, WD_TR("core", "设计缺少数据")};
    }
    const DesignStop& stop = result.stop;
    const char* reason = stopReason(stop);
    // For example, step 4 at "检验Kv" becomes "第4步 Kv不可用".
    return filledMessage(MessageStyle::Information, WD_TR("core", "第%1步 %2"),
                         {std::to_string(stop.step), reason ? reason : stop.where});
}

std::string CandidateVerdict(const Candidate& candidate) {
    return CandidateVerdictText(candidate).text;
}

Message StoppedCandidateQuestion(const Candidate& candidate) {
    const WormRow& row = candidate.row;
    // For a bracketed row, a d1Text of "80" is shown as "(80)".
    const std::string d1 = row.bracketed ? "(" + row.d1Text + ")" : row.d1Text;
    const Message verdict = CandidateVerdictText(candidate);
    // A verdict with no template goes in whole. Otherwise its step and reason are passed as
    // separate arguments, so the question can be translated.
    if (verdict.source == nullptr) {
        return filledMessage(MessageStyle::Question,
                             WD_TR("core", "m=%1、d1=%2的方案将中途停止（%3）。\r\n仍然选用吗？"),
                             {row.mText, d1, verdict.text});
    }
    // A stopped row's verdict is the step and the reason of its stop.
    return filledMessage(MessageStyle::Question,
                         WD_TR("core", "m=%1、d1=%2的方案将在第%3步停止（%4）。\r\n仍然选用吗？"),
                         {row.mText, d1, verdict.args[0], verdict.args[1]});
}
