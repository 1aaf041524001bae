/*
 * Replays a parsed design through the live step windows in the order an engineer would use them.
 * run() wraps the walk in seam_.beginWalk() and endWalk() and chains the five steps with &&, so
 * the first false return ends the walk where it stands. Each key passes through at(), which
 * records it in reached_ and sets the file position that seam_ puts before any refusal. type(),
 * choose(), leave() and press() then act on the control, and passed() decides whether the boxes
 * seam_ held back are shown or dropped. A stop shows either as a false return or as
 * seam_.stopped() after the action.
 */
#include "designs/DesignWalk.h"

#include "calc/MaterialTables.h"
#include "design/DesignKey.h"
#include "design/TableLookUps.h"
#include "designs/DesignControls.h"
#include "designs/StepWindows.h"
#include "designs/WalkingInteraction.h"
#include "entries/FocusWatcher.h"
#include "session/LookedUpEntries.h"
#include "session/Text.h"
#include "steps/StepWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

FocusWatcher* watcherOf(QWidget* window) {
    // The first FocusWatcher among the window's children; null when there is no window or no
    // watcher.
    return window ? window->findChild<FocusWatcher*>() : nullptr;
}

} // namespace

bool DesignWalk::run() {
    seam_.beginWalk();
    // Each step is tried only if the one before it returned true, that is, only once the walk has
    // reached that window.
    const bool complete = stepOne() && stepTwo() && stepThree() && stepFour() && stepFive();
    // Runs whichever step ended the walk, so the seam always leaves walking mode.
    seam_.endWalk();
    return complete;
}

template <class T> T* DesignWalk::named(int step, const char* name) const {
    StepWindow* window = windows_.window(step);
    return window ? window->findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

QWidget* DesignWalk::control(std::string_view key) const {
    const DesignControl* place = designControl(key);
    // A key with no DesignControl, or with no control name (an answer), gives null. Every caller
    // treats null as no control.
    return place && place->name ? named<QWidget>(place->step, place->name) : nullptr;
}

// Always returns false, so callers can return it directly. The focus moves only to an existing,
// enabled entry: through the window's FocusWatcher when there is one, or else directly with its
// text selected.
bool DesignWalk::missing(QLineEdit* entry) {
    if (entry && entry->isEnabled()) {
        entry->window()->activateWindow();
        if (FocusWatcher* watcher = watcherOf(entry->window())) {
            watcher->refocus(entry);
        } else {
            entry->setFocus();
            entry->selectAll();
        }
    }
    return false;
}

void DesignWalk::at(std::string_view key) {
    // A key counts as reached as soon as it is come to, even if that step then fails.
    reached_.emplace(key);
    const DesignValue* value = design_.value(key);
    // With no value or no line number, the source is cleared, so a refusal appears without a file
    // position.
    if (!value || value->line <= 0) {
        seam_.setSource({});
        return;
    }
    const QString file = QFileInfo(QString::fromStdString(design_.name())).fileName();
    seam_.setSource(
        toUtf8(QCoreApplication::translate("DesignWalk", "%1 第%2行 %3：")
                   .arg(file)
                   .arg(value->line)
                   .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())))));
}

bool DesignWalk::type(std::string_view key) {
    at(key);
    const DesignValue* value = design_.value(key);
    // A key the file leaves out stops the walk, with the focus on its entry.
    if (!value) {
        return missing(qobject_cast<QLineEdit*>(control(key)));
    }
    if (value->text != kAutoValue) {
        return typeText(key, value->text, design_.lookedUp(key));
    }
    // The text kAutoValue is replaced by the table look-up and always typed as looked up. A
    // nullopt (a refusal already shown, or a key with no table) stops the walk.
    const auto text = lookedUp(key);
    return text && typeText(key, *text, true);
}

bool DesignWalk::typeText(std::string_view key, const std::string& text, bool lookedUp) {
    auto* entry = qobject_cast<QLineEdit*>(control(key));
    // A closed entry takes no keys: the engineer could not go on either.
    if (!entry || !entry->isEnabled()) {
        // Stops without moving the focus.
        return false;
    }
    // press() returns the focus here when a button cannot be pressed.
    lastEntry_ = entry;
    // Called again because typeWormRow() reaches here without passing through type().
    at(key);
    if (lookedUp) {
        // Goes through LookedUpEntries so the entry stays marked as looked up while it keeps this
        // text.
        windows_.lookedUp().type(entry, std::string(key), QString::fromStdString(text));
    } else {
        entry->setText(QString::fromStdString(text));
    }
    // seam_.stopped() reports a refusal raised while the text was set.
    return !seam_.stopped();
}

int DesignWalk::listPosition(const char* name) const {
    const auto* list = named<QComboBox>(1, name);
    // -1 when step 1's window or the list is absent, as for a list with no item.
    return list ? list->currentIndex() : -1;
}

std::optional<std::string> DesignWalk::lookedUp(std::string_view key) {
    const DesignRecord& record = windows_.record();
    // Every table takes the wheel material from Combo1; ρ′ also takes the worm material from
    // Combo2.
    const int wheel = listPosition("Combo1");
    LookUp found;
    if (key == "sigmaH") {
        found = LookUpAllowableContactStress(record, wheel);
    } else if (key == "ZE") {
        found = LookUpElasticCoefficient(wheel);
    } else if (key == "rho") {
        found = LookUpFrictionAngle(record, wheel, listPosition("Combo2"));
    } else if (key == "YF") {
        found = LookUpFormFactor(record);
    } else {
        // Any other key has no table: nullopt with no message, which stops the walk.
        return std::nullopt;
    }
    if (found.refusal) {
        // Only the four keys above reach here. The refusal is shown on the window of that key's
        // step.
        const DesignControl* place = designControl(key);
        seam_.message(windows_.window(place->step), *found.refusal);
        return std::nullopt;
    }
    return found.text;
}

bool DesignWalk::typeWormRow() {
    const WormRowLookUp found = LookUpWormRow(windows_.record());
    if (found.refusal) {
        seam_.message(windows_.window(3), *found.refusal);
        return false;
    }
    // One table row supplies all four entries, typed in this order and each marked looked up. The
    // first one that fails stops the rest.
    return typeText("m3q", found.row.m3qText, true) && typeText("q", found.row.qText, true) &&
           typeText("d1", found.row.d1Text, true) && typeText("m", found.row.mText, true);
}

bool DesignWalk::typeIfGiven(std::string_view key) {
    // An absent key is passed over and its entry keeps its text. A given key, "auto" included,
    // goes through type().
    return !design_.value(key) || type(key);
}

bool DesignWalk::choose(std::string_view key) {
    at(key);
    auto* list = qobject_cast<QComboBox*>(control(key));
    const DesignValue* value = design_.value(key);
    // A missing value or missing list stops the walk; the focus goes to the list when there is
    // one.
    if (!list || !value) {
        if (list) {
            list->setFocus();
        }
        return false;
    }
    list->setCurrentIndex(value->position);
    // setCurrentIndex does not emit activated, so it is emitted here to run the window's handlers
    // as a click would.
    emit list->activated(value->position);
    // A choice the window refuses puts the list back on another item.
    return passed(list->currentIndex() == value->position);
}

bool DesignWalk::leave(std::string_view key) {
    at(key);
    auto* entry = qobject_cast<QLineEdit*>(control(key));
    FocusWatcher* watcher = entry ? watcherOf(entry->window()) : nullptr;
    // A window with no FocusWatcher has no leave check, so leaving passes.
    return !watcher || watcher->leave(entry);
}

bool DesignWalk::press(int step, const char* name) {
    // A button's refusal is the window's own, not one value's.
    seam_.setSource({});
    auto* button = named<QPushButton>(step, name);
    // A missing, disabled or hidden button stops the walk. The focus goes back to the last entry
    // typed if its window is still shown.
    if (!button || !button->isEnabled() || !button->isVisibleTo(button->window())) {
        if (lastEntry_ && lastEntry_->window()->isVisible()) {
            missing(lastEntry_);
        }
        return false;
    }
    button->click();
    // Still false when the click raised a refusal, because passed() checks seam_.stopped().
    return passed(true);
}

bool DesignWalk::next(int step) {
    if (!press(step, "cmdNext")) {
        return false;
    }
    StepWindow* shown = windows_.window(step + 1);
    // The press must also have shown the next window; next(1), for example, checks the step 2
    // window.
    return shown && shown->isVisible();
}

bool DesignWalk::passed(bool ok) {
    // A failed action or a stop shows the held boxes, since they belong to a step that did not
    // pass.
    if (!ok || seam_.stopped()) {
        seam_.showHeld();
        return false;
    }
    seam_.dropHeld();
    return true;
}

bool DesignWalk::answeredYes(std::string_view key) const {
    const DesignValue* value = design_.value(key);
    // Only the exact text "no" answers No; an absent key or any other text answers Yes.
    return !value || value->text != "no";
}

// The operating data in the order of the entries, the daily hours checked as
// the entry is left, the four lists, then "显示参数" and "下一步".
bool DesignWalk::stepOne() {
    return type("P1") && type("ratio") && type("n1") && type("lifeYears") && type("hoursPerDay") &&
           leave("hoursPerDay") && choose("workingCondition") && choose("loadCharacter") &&
           choose("wheelMaterial") && choose("wormMaterial") && press(1, "cmdCan") && next(1);
}

// z1, the efficiency estimates the file gives, "工作转矩T2" when it is open,
// KA (checked as it is left), Kv, Kβ, "载荷系数K", "显示参数", "下一步".
bool DesignWalk::stepTwo() {
    if (!(type("z1") && typeIfGiven("eta1d") && typeIfGiven("eta2d") && typeIfGiven("eta3d"))) {
        return false;
    }
    auto* torque = named<QPushButton>(2, "cmdT2");
    // Pressed only when present and enabled; otherwise the step goes on without it.
    if (torque && torque->isEnabled() && !press(2, "cmdT2")) {
        return false;
    }
    return type("KA") && leave("KA") && type("Kv") && type("Kbeta") && press(2, "cmdK") &&
           press(2, "cmdCan") && next(2);
}

// [σH], checked as ZE is entered, ZE, m³q when given, q, d1, m, "显示参数", "下一步".
bool DesignWalk::stepThree() {
    if (!type("sigmaH")) {
        return false;
    }
    // [σH] is judged as ZE is entered.
    at("sigmaH");
    if (auto* ze = qobject_cast<QLineEdit*>(control("ZE")); ze && ze->isEnabled()) {
        if (FocusWatcher* watcher = watcherOf(ze->window())) {
            // Imitates the focus arriving on ZE, which is when the window makes that check.
            watcher->enter(ze);
        }
        if (seam_.stopped()) {
            return false;
        }
    }
    if (!type("ZE")) {
        return false;
    }
    // m = auto takes m³q, q, d1 and m from one row of the table.
    const DesignValue* m = design_.value("m");
    // m = auto takes the row look-up. Otherwise m³q is optional, while q, d1 and m must be given.
    const bool rowLookedUp = m && m->text == kAutoValue;
    if (rowLookedUp ? !typeWormRow()
                    : !(typeIfGiven("m3q") && type("q") && type("d1") && type("m"))) {
        return false;
    }
    return press(3, "cmdCan") && next(3);
}

// "检验Kv", "检验材料", ρ′, "传动效率η" answered as the file says, "显示参数", "下一步".
bool DesignWalk::stepFour() {
    if (!(press(4, "cmdJKv") && press(4, "cmdJCai") && type("rho"))) {
        return false;
    }
    // Set before the press, so the question it raises gets the file's answer. A "no" marks the
    // walk stopped, and the press then fails through passed().
    seam_.answerQuestions(answeredYes("efficiencyClose"));
    return press(4, "cmdη") && press(4, "cmdCan") && next(4);
}

// YF, "计算[σF]"; for a closed drive h and "计算Δt" answered as the file says;
// then "显示参数".
bool DesignWalk::stepFive() {
    if (!(type("YF") && press(5, "cmdσFX"))) {
        return false;
    }
    const auto* condition = named<QComboBox>(1, "Combo3");
    // hHeat and the Δt check belong only to the drive whose Combo3 position is kClosedDrive.
    if (condition && condition->currentIndex() == kClosedDrive) {
        if (!type("hHeat")) {
            return false;
        }
        seam_.answerQuestions(answeredYes("temperatureAccepted"));
        if (!press(5, "cmdΔt")) {
            return false;
        }
    }
    // Step 5 has no next window; the walk is complete once its parameters are shown.
    return press(5, "cmdCan");
}
