/*
 * Moves the engineer through five step windows and two table dialogs. All of them share session_,
 * which ties together the one design record, the seam, this navigator and the looked-up entries. A
 * window is taken from ahead_ when one is ready, else built, and it stays alive when hidden, so a
 * step shown again keeps its entries. A window that takes over is placed where the previous one
 * stood, raised and activated, and ahead_ and seam_.windowShown are told about it. startAfresh and
 * endApplication tear everything down, and a window still inside the click that asked is deleted
 * later.
 */
#include "shell/Shell.h"

#include "ShownText.h"

#include "calc/ContactSizing.h"
#include "calc/EfficiencyChecks.h"
#include "calc/ThreadsAndLoad.h"
#include "dialogs/DialogPlacement.h"
#include "dialogs/FormCha.h"
#include "dialogs/FormCha2.h"
#include "entries/ShowingAhead.h"
#include "pictures/ReferencePicture.h"
#include "session/Text.h"
#include "steps/FormSigmaF.h"
#include "steps/FormWoGanMain.h"
#include "steps/FormZK.h"
#include "steps/Formm3q.h"
#include "steps/Formv.h"
#include "steps/StepWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <vector>

// session_ holds references to record_, lookedUp_, seam_ and this Shell, and ahead_ takes
// session_, so all of these are in use from construction on. quit_ is what endApplication calls
// last.
Shell::Shell(Interaction& interaction, QObject* parent)
    : QObject(parent), seam_(interaction), session_{record_, seam_, *this, lookedUp_},
      quit_([] { QCoreApplication::quit(); }), ahead_(session_, *this, this),
      designs_(*this, seam_) {}

// Out of line: the window classes are complete here.
Shell::~Shell() = default;

// A filled slot is returned as it is. An empty one first takes a window of this type from ahead_,
// and only when none is ready builds one with session_.
template <class Window> Window* Shell::ensureWindow(std::unique_ptr<Window>& slot) {
    if (!slot) {
        slot = ahead_.takeWindow<Window>();
    }
    if (!slot) {
        slot = std::make_unique<Window>(session_);
    }
    return slot.get();
}

void Shell::start() {
    FormWoGanMain* first = ensureWindow(step1_);
    const QRect screen = first->screen()->availableGeometry();
    // Centred on its screen's available area: the offset between its own rect's centre and the
    // screen's centre moves its top-left corner there.
    first->move(screen.center() - first->rect().center());
    // Its image made and its pages mapped at once before the showing: the
    // first paint writes into memory already there.
    polishAhead(first);
    // The picture is taken only now: the polishing waits on the display
    // server, while the picture's thread finishes it.
    first->showMaterials();
    first->show();
    // Without a window manager no window becomes active by itself, and the
    // checks on leaving an entry follow the focus of the active window.
    first->raise();
    first->activateWindow();
    designs_.markKept();
    // Only once the first window is shown does ahead_ start preparing from it. windowShown then
    // passes the likely save, so the save dialog is made for this window.
    ahead_.prepare(first);
    seam_.windowShown(first, designs_.saveRequest());
}

void Shell::startAfresh() {
    QPoint place;
    bool placed = false;
    // The lowest-numbered visible step window gives the place of the new first window; with only
    // step 3 shown, the new step 1 opens at step 3's position. With none visible it is centred, as
    // at start.
    for (int step = 1; step <= 5 && !placed; ++step) {
        if (StepWindow* shown = window(step); shown && shown->isVisible()) {
            place = shown->pos();
            placed = true;
        }
    }
    for (QDialog* open : {dialog(4), dialog(5)}) {
        if (open) {
            open->hide();
        }
    }
    // A window may be in the click that asked for this: they all go later.
    for (StepWindow* window :
         {static_cast<StepWindow*>(step1_.release()), static_cast<StepWindow*>(step2_.release()),
          static_cast<StepWindow*>(step3_.release()), static_cast<StepWindow*>(step4_.release()),
          static_cast<StepWindow*>(step5_.release())}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    // The dialogs were hidden above. Clearing the pointers makes openDialog take or build new ones
    // for the new windows, and ahead_ forgets those it held.
    frictionDialog_ = nullptr;
    formFactorDialog_ = nullptr;
    ahead_.forgetDialogs();
    record_ = DesignRecord{};
    session_.checks = PassedChecks{};
    // step1_ was released above, so this takes or builds a new first window.
    FormWoGanMain* first = ensureWindow(step1_);
    if (placed) {
        first->move(place);
    } else {
        const QRect screen = first->screen()->availableGeometry();
        first->move(screen.center() - first->rect().center());
    }
    first->show();
    first->raise();
    first->activateWindow();
    ahead_.prepare(first);
    seam_.windowShown(first, designs_.saveRequest());
}

bool Shell::openDesignFile(const QString& path) {
    return designs_.openFile(path, step1_.get());
}

void Shell::openHandedOver(const QString& path) {
    // The visible window with the highest step number takes the handed-over file. With none
    // visible, step 1 is used even when hidden; nothing happens only when step 1 does not exist.
    StepWindow* shown = step1_.get();
    for (int step = 1; step <= 5; ++step) {
        if (StepWindow* each = window(step); each && each->isVisible()) {
            shown = each;
        }
    }
    if (!shown) {
        return;
    }
    // showNormal restores the window if it is minimised, so the question about the file is seen.
    shown->showNormal();
    shown->raise();
    shown->activateWindow();
    designs_.openAsking(path, shown);
}

void Shell::saveDesign(QWidget* from) {
    designs_.save(from);
}

void Shell::openDesign(QWidget* from) {
    designs_.open(from);
}

// Steps outside 1..5 give nullptr, and callers such as listOf treat that as no window.
StepWindow* Shell::window(int step) const {
    switch (step) {
    case 1:
        return step1_.get();
    case 2:
        return step2_.get();
    case 3:
        return step3_.get();
    case 4:
        return step4_.get();
    case 5:
        return step5_.get();
    default:
        return nullptr;
    }
}

// Only steps 4 and 5 have a table dialog; the QPointers read null once their dialog is deleted.
QDialog* Shell::dialog(int step) const {
    if (step == 4) {
        return frictionDialog_.data();
    }
    if (step == 5) {
        return formFactorDialog_.data();
    }
    return nullptr;
}

// Empty text when that step's window has not been made.
QString Shell::listOf(int step) const {
    const StepWindow* shown = window(step);
    return shown ? shown->listText() : QString();
}

StepOneChoices Shell::stepOneChoices() const {
    return step1_ ? step1_->choices() : StepOneChoices{};
}

// The window shown takes the place of the one it replaces.
void Shell::replaceWindow(StepWindow* shown, StepWindow* hidden) {
    // Taking the old window's position keeps the steps in one place on screen as they change.
    shown->move(hidden->pos());
    shown->show();
    shown->raise();
    shown->activateWindow();
    ahead_.prepare(shown);
    seam_.windowShown(shown, designs_.saveRequest());
}

void Shell::nextStep(int fromStep) {
    switch (fromStep) {
    case 1: {
        // first records whether step 2's window is made now, which handOnList needs; it must be
        // read before ensureWindow fills the slot.
        const bool first = !step2_;
        FormZK* next = ensureWindow(step2_);
        replaceWindow(next, step1_.get());
        next->nextButton()->setEnabled(false);
        step1_->hide();
        handOnList(next, step1_.get(), first);
        break;
    }
    case 2: {
        // The range is refused for zero stress cycles: then step 2 stays.
        ComputeStressCycles(record_);
        // A refusal is shown over step 2, and the method returns before any window changes.
        if (const auto refusal = ComputeContactStressRange(record_)) {
            session_.interaction.message(step2_.get(), *refusal);
            return;
        }
        step2_->hide();
        const bool first = !step3_;
        Formm3q* next = ensureWindow(step3_);
        replaceWindow(next, step2_.get());
        next->nextButton()->setEnabled(false);
        handOnList(next, step2_.get(), first);
        // The hint depends on the wheel material chosen in step 1; when there is none, showHint
        // gets nullopt.
        const auto hint = ContactStressHint(stepOneChoices().wheelMaterialIndex, record_);
        next->showHint(hint ? std::optional<QString>(shownText(*hint)) : std::nullopt);
        break;
    }
    case 3: {
        const Speeds speeds = ComputeSpeeds(record_);
        // A refusal of the speeds leaves step 3 shown; otherwise their texts go to step 4 below.
        if (speeds.refusal) {
            session_.interaction.message(step3_.get(), *speeds.refusal);
            return;
        }
        step3_->hide();
        const bool first = !step4_;
        Formv* next = ensureWindow(step4_);
        replaceWindow(next, step3_.get());
        next->nextButton()->setEnabled(false);
        next->showSpeeds(speeds.texts);
        handOnList(next, step3_.get(), first);
        break;
    }
    case 4: {
        const MainGeometry geometry = ComputeMainGeometry(record_);
        // A refusal of the geometry leaves step 4 shown; otherwise step 5 shows its texts.
        if (geometry.refusal) {
            session_.interaction.message(step4_.get(), *geometry.refusal);
            return;
        }
        step4_->hide();
        const bool first = !step5_;
        FormSigmaF* next = ensureWindow(step5_);
        replaceWindow(next, step4_.get());
        next->showGeometry(geometry.texts);
        handOnList(next, step4_.get(), first);
        next->endButton()->setEnabled(false);
        break;
    }
    default:
        break;
    }
}

void Shell::handOnList(StepWindow* next, const StepWindow* from, bool firstShowing) {
    // A window shown again always takes the previous step's list. On a first showing the copy is
    // skipped when the text already matches, as in a window made ahead that already holds the same
    // list.
    if (!firstShowing || next->listText() != from->listText()) {
        next->setListText(from->listText());
    }
}

// The entry is found by object name. When it is missing nothing happens, and the window is not
// even activated.
void Shell::putFocus(StepWindow* window, const char* entryName, bool selectText) {
    if (auto* entry = window->findChild<QLineEdit*>(QString::fromUtf8(entryName))) {
        window->activateWindow();
        entry->setFocus();
        if (selectText) {
            entry->selectAll();
        }
    }
}

// The ways map as follows: MaterialRefused goes from step 4 to 1, DynamicFactorRefused and
// EfficiencyRejected from 4 to 2, and BendingFailed from 5 to 1.
void Shell::goBack(WayBack way) {
    const bool fromStep5 = way == WayBack::BendingFailed;
    StepWindow* from = fromStep5 ? static_cast<StepWindow*>(step5_.get()) : step4_.get();
    const bool toStep1 = way == WayBack::MaterialRefused || way == WayBack::BendingFailed;
    StepWindow* to =
        toStep1 ? static_cast<StepWindow*>(ensureWindow(step1_)) : ensureWindow(step2_);
    // The window left is only hidden, so its entries remain. Without one, the target keeps its own
    // position.
    if (from) {
        to->move(from->pos());
        from->hide();
    }
    to->show();
    to->raise();
    to->activateWindow();
    // Unlike replaceWindow, ahead_ is only told to wait for this window's paint, not asked to
    // prepare from it.
    ahead_.waitForPaintOf(to);
    seam_.windowShown(to, designs_.saveRequest());
    switch (way) {
    case WayBack::MaterialRefused:
        to->showButton()->setEnabled(false);
        to->nextButton()->setEnabled(false);
        break;
    case WayBack::DynamicFactorRefused:
        to->showButton()->setEnabled(false);
        to->nextButton()->setEnabled(false);
        putFocus(to, "TextKv", false);
        break;
    case WayBack::EfficiencyRejected:
        to->nextButton()->setEnabled(false);
        putFocus(to, "Textη1d", true); // as its GotFocus does
        break;
    case WayBack::BendingFailed:
        to->nextButton()->setEnabled(false);
        break;
    }
}

void Shell::openDialog(int step) {
    QDialog* open = dialog(step);
    if (!open) {
        // A dialog that already exists is only shown and raised again. A new one is taken from
        // ahead_ when it holds one for this step window, else built with that window.
        if (step == 4 && step4_) {
            frictionDialog_ = ahead_.takeDialog<FormCha>(step4_.get());
            if (!frictionDialog_) {
                frictionDialog_ = new FormCha(session_, step4_.get());
            }
            open = frictionDialog_;
        } else if (step == 5 && step5_) {
            formFactorDialog_ = ahead_.takeDialog<FormCha2>(step5_.get());
            if (!formFactorDialog_) {
                formFactorDialog_ = new FormCha2(session_, step5_.get());
            }
            open = formFactorDialog_;
        } else {
            return;
        }
        // The table, the entry and "插入法" stay in sight; the list box may be covered.
        const StepWindow* caller = window(step);
        // Placement happens only when the dialog is made, so one the engineer moved keeps its
        // place while it lives.
        placeBeside(open, caller,
                    caller->findChild<QWidget*>(QStringLiteral("Textbiao%1").arg(step)));
    }
    open->show();
    open->raise();
    open->activateWindow();
    ahead_.waitForPaintOf(open);
}

void Shell::closeDialog(int step) {
    QDialog* open = dialog(step);
    if (!open) {
        return;
    }
    // The dialog's own button asks for this: it goes once that click is done.
    open->hide();
    open->deleteLater();
    if (step == 4) {
        frictionDialog_ = nullptr;
    } else {
        formFactorDialog_ = nullptr;
    }
    ahead_.prepare(nullptr);
    // A check may have sent the engineer back while the dialog stayed open:
    // the window shown then stays the only one, its focus as it was.
    StepWindow* caller = window(step);
    // Step 4's dialog gives focus back to Textρ1, step 5's to TextYF.
    if (!caller->isVisible()) {
        return;
    }
    putFocus(caller, step == 4 ? "Textρ1" : "TextYF", false);
}

// A null window, such as a step never reached, is skipped.
void Shell::unload(QWidget* window) {
    if (window) {
        window->close();
    }
}

void Shell::endApplication(QWidget* from) {
    // Typed work is not dropped without asking, as "打开设计" does not drop it.
    if (designs_.changed()) {
        const auto answer = seam_.message(
            from, {MessageStyle::SaveFirst, WD_TR("core", "当前设计尚未保存，是否保存后再退出？")});
        // Cancel, or Yes with a save that fails, keeps the application running; No goes on without
        // saving.
        if (answer == Interaction::Answer::Cancel ||
            (answer == Interaction::Answer::Yes && !designs_.save(from))) {
            return;
        }
    }
    setApplicationEnding();
    ahead_.drop();
    // Every other window is closed first, the one whose button asked last.
    const std::vector<QWidget*> order{step1_.get(),
                                      step2_.get(),
                                      step3_.get(),
                                      step4_.get(),
                                      step5_.get(),
                                      frictionDialog_.data(),
                                      formFactorDialog_.data()};
    for (QWidget* window : order) {
        if (window != from) {
            unload(window);
        }
    }
    unload(from);

    // The window whose "结束" was pressed is still in its click: it goes later.
    delete frictionDialog_.data();
    delete formFactorDialog_.data();
    for (StepWindow* window :
         {static_cast<StepWindow*>(step1_.release()), static_cast<StepWindow*>(step2_.release()),
          static_cast<StepWindow*>(step3_.release()), static_cast<StepWindow*>(step4_.release()),
          static_cast<StepWindow*>(step5_.release())}) {
        if (window == from) {
            window->deleteLater();
        } else {
            delete window;
        }
    }
    // The event loop is left only after every window has been closed and deleted or queued for
    // deletion.
    quit_();
}
