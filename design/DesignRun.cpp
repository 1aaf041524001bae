/*
 * Drives a Design along the forward path of the step windows, collecting everything into result_,
 * the one DesignResult each run builds. run() splits the path at the required m³q, so a caller can
 * keep the RequiredM3qPoint and run only the later steps again with other texts. The helpers read
 * keys from the design: a missing key turns the run Unusable with a cause naming it, a refused
 * value turns it Stopped with the window's message. Each step returns false at the first problem,
 * leaving the outcome and its cause or stop already set.
 */
#include "DesignRun.h"
#include "DesignKey.h"

#include "calc/BendingCheck.h"
#include "calc/ContactSizing.h"
#include "calc/EfficiencyChecks.h"
#include "calc/MaterialTables.h"
#include "calc/OperatingData.h"
#include "calc/ThermalBalance.h"
#include "calc/ThreadsAndLoad.h"
#include "record/EntryValue.h"
#include "record/FieldReader.h"
#include "record/Translatable.h"

#include <utility>

DesignResult DesignRun::run() {
    DesignResult before;
    // `before` receives the partial result only when no point is reached.
    const std::optional<RequiredM3qPoint> point = runToRequiredM3q(before);
    return point ? runFrom(*point) : before;
}

std::optional<RequiredM3qPoint> DesignRun::runToRequiredM3q(DesignResult& before) {
    // Cleared so a DesignRun used for a second run does not carry the last result over.
    result_ = DesignResult{};
    // Evaluated left to right: the first failing check sets the outcome and the later steps never
    // run.
    if (!(wormRowKeysAgree() && stepOne() && stepTwo() && requiredM3q())) {
        before = std::move(result_);
        return std::nullopt;
    }
    return RequiredM3qPoint{std::move(result_), wheelMaterialIndex_, wormMaterialIndex_,
                            workingCondition_};
}

DesignResult DesignRun::runFrom(const RequiredM3qPoint& point) {
    result_ = point.result;
    // Restores the indices stepOne set, because steps 3 to 5 read them and runFrom may run on a
    // DesignRun that never ran stepOne.
    wheelMaterialIndex_ = point.wheelMaterialIndex;
    wormMaterialIndex_ = point.wormMaterialIndex;
    workingCondition_ = point.workingCondition;
    // The worm row keys are checked again because this run's design may differ from the one that
    // reached the point. Outcome stays as the point left it unless all three steps pass; a failing
    // step has already set Stopped or Unusable.
    if (wormRowKeysAgree() && stepThree() && stepFour() && stepFive()) {
        result_.outcome = DesignOutcome::Complete;
    }
    return std::move(result_);
}

// Only a missing key is an error here; an empty text is returned as it is, for the step to judge.
std::optional<std::string> DesignRun::required(std::string_view key) {
    if (const DesignValue* value = design_.value(key)) {
        return value->text;
    }
    result_.outcome = DesignOutcome::Unusable;
    result_.cause = design_.missingKey(key);
    return std::nullopt;
}

std::string DesignRun::optional(std::string_view key, std::string_view initial) const {
    const DesignValue* value = design_.value(key);
    return value ? value->text : std::string(initial);
}

// Callers test for a negative result; the design's stored position is returned as it is.
int DesignRun::position(std::string_view key) {
    if (const DesignValue* value = design_.value(key)) {
        return value->position;
    }
    result_.outcome = DesignOutcome::Unusable;
    result_.cause = design_.missingKey(key);
    return -1;
}

bool DesignRun::isAuto(std::string_view key) const {
    const DesignValue* value = design_.value(key);
    return value && value->text == kAutoValue;
}

// Example: m = auto with q = 10 fails on q; m = 6.3 with d1 = auto fails on d1; a key the design
// does not give passes either way.
bool DesignRun::wormRowKeysAgree() {
    const bool rowLookedUp = isAuto("m");
    for (const std::string_view key : {"m3q", "q", "d1"}) {
        if (design_.value(key) && isAuto(key) != rowLookedUp) {
            result_.outcome = DesignOutcome::Unusable;
            result_.cause = design_.keyError(
                key, rowLookedUp
                         ? WD_TR("core", "键“%1”：m为auto时，m3q、q、d1取自蜗杆基本参数表的同一行，"
                                         "须为auto或不给出")
                         : WD_TR("core", "键“%1”：值“auto”只能与m = auto一起给出：m3q、q、d1、m"
                                         "取自蜗杆基本参数表的同一行"));
            return false;
        }
    }
    return true;
}

std::optional<std::string> DesignRun::typedOrLookedUp(int step, std::string_view where,
                                                      std::string_view key,
                                                      const std::function<LookUp()>& lookUp) {
    // Three cases: a missing key gives nullopt; a typed text is returned, noted in lookedUp only
    // when the lookedUp line names the key; "auto" calls the look-up, whose refusal stops the run
    // at `where`.
    auto text = required(key);
    if (!text || *text != kAutoValue) {
        if (text && design_.lookedUp(key)) {
            result_.lookedUp.push_back({std::string(key), *text});
        }
        return text;
    }
    const LookUp found = lookUp();
    if (found.refusal) {
        refuse(step, where, *found.refusal);
        return std::nullopt;
    }
    result_.lookedUp.push_back({std::string(key), found.text});
    return found.text;
}

// An absent answer counts as yes, and so does any text other than "no".
bool DesignRun::answeredYes(std::string_view key) const {
    const DesignValue* value = design_.value(key);
    return !value || value->text != "no";
}

bool DesignRun::refuse(int step, std::string_view where, const std::string& text) {
    result_.outcome = DesignOutcome::Stopped;
    // No style: the window shows no box, and the text only says why it goes no further.
    result_.stop = {step, std::string(where), text, std::nullopt};
    return false;
}

bool DesignRun::refuse(int step, std::string_view where, const Message& message) {
    result_.outcome = DesignOutcome::Stopped;
    // The message's source and arguments are kept so a front end can show it translated.
    result_.stop = {step,          std::string(where), message.text,
                    message.style, message.source,     message.args};
    return false;
}

// Step 3 stops at [σH] without a message box.
DesignStop EmptyAllowableContactStressStop() {
    return {3, "[σH]", WD_TR("core", "未输入蜗轮许用接触应力[σH]，弹性系数ZE无法输入。"),
            std::nullopt};
}

DesignStop EmptyElasticCoefficientStop() {
    return {3, "ZE", WD_TR("core", "未输入弹性系数ZE，无法计算m³q，其后的输入框无法输入。"),
            std::nullopt};
}

std::string stopText(const DesignStop& stop) {
    std::string text = "第" + std::to_string(stop.step) + "步 " + stop.where + ": ";
    for (std::size_t at = 0; at < stop.text.size(); ++at) {
        if (stop.text.compare(at, 2, "\r\n") != 0) {
            text += stop.text[at];
        }
    }
    return text;
}
