/*
 * Queues, on an IdleWork, the making of the step windows and dialogs the shell has not made yet,
 * together with loading their pictures, polishing, painting them in bands and drawing their
 * captions' glyphs, so that a first showing costs no more than a later one. Windows wait in the
 * windows_ tuple until the shell moves them out with takeWindow; dialogs wait in QPointers and are
 * made with their step window as parent. Each queued task rereads the shell's state and its slot
 * when it runs, since the shell may have made, taken or dropped the window meanwhile. The list of
 * the window just shown is also followed and copied into the next window made ahead.
 */
#include "shell/WindowsAhead.h"

#include "dialogs/FormCha.h"
#include "dialogs/FormCha2.h"
#include "entries/ShowingAhead.h"
#include "pictures/ReferencePicture.h"
#include "shell/Shell.h"
#include "steps/FormSigmaF.h"
#include "steps/FormWoGanMain.h"
#include "steps/FormZK.h"
#include "steps/Formm3q.h"
#include "steps/Formv.h"

#include <QLabel>
#include <QPlainTextEdit>

WindowsAhead::WindowsAhead(Session& session, const Shell& shell, QObject* parent)
    : session_(session), shell_(shell), idle_(new IdleWork(parent)) {}

// Out of line: the window classes are complete here.
WindowsAhead::~WindowsAhead() = default;

// clear() drops any queued list hand-over too, so with no new window shown the list already
// followed is queued again.
void WindowsAhead::prepare(QWidget* shown) {
    if (shown) {
        idle_->waitForPaintOf(shown);
    }
    idle_->clear();
    if (shown) {
        followList(shown);
    } else if (listFollowed_) {
        handListAhead();
    }
    prepareCandidates();
    prepareWindow<FormZK>(2, {&ReferencePicture::wormThreads, &ReferencePicture::applicationFactor,
                              &ReferencePicture::application});
    prepareWindow<Formm3q>(3, {&ReferencePicture::contactSizing});
    prepareWindow<Formv>(4, {&ReferencePicture::frictionAngle});
    prepareWindow<FormSigmaF>(5, {&ReferencePicture::toothFormFactor});
    // The dialog tasks are queued only once prepareDialog finds the step window shown.
    prepareDialog<FormCha>(4);
    prepareDialog<FormCha2>(5);
}

void WindowsAhead::drop() {
    idle_->clear();
    followList(nullptr);
    // Assigning an empty tuple destroys every window made ahead and not taken.
    windows_ = {};
    forgetDialogs();
}

void WindowsAhead::forgetDialogs() {
    // Only the pointers are cleared; each dialog stays a child of the step window it was made for.
    dialogs_ = {};
}

// Its pictures one by one, the window, then what its first showing would do.
template <class Window>
void WindowsAhead::prepareWindow(int step, std::initializer_list<QPixmap (*)()> pictures) {
    std::unique_ptr<Window>& made = std::get<std::unique_ptr<Window>>(windows_);
    // Nothing is queued when the shell already has the window or one is made ahead and waiting.
    if (shell_.window(step) || made) {
        return;
    }
    for (QPixmap (*picture)() : pictures) {
        idle_->add([picture] { picture(); });
    }
    // Checked again when run: the shell may have made the window itself by then. `made` refers
    // into windows_, which lives as long as this object.
    idle_->add([this, step, &made] {
        if (!shell_.window(step) && !made) {
            made = std::make_unique<Window>(session_);
        }
    });
    // The polish and paint tasks read the slot when they run, so they do nothing once the window
    // is taken or dropped.
    readyForShowing([&made]() -> QWidget* { return made.get(); });
    for (int quarter = 0; quarter < kGlyphQuarters; ++quarter) {
        idle_->add([&made, quarter] {
            if (made) {
                for (const auto& [caption, text] : made->captionsAhead()) {
                    drawGlyphsAhead(caption->font(), text, quarter);
                }
            }
        });
    }
    // The followed window is the step before this one, so its list is queued behind the making
    // task and finds the new window there.
    if (listFollowed_ && listFollowed_->step() == step - 1) {
        handListAhead();
    }
}

// A dialog is made for the step window it belongs to, once that window is shown.
template <class Dialog> void WindowsAhead::prepareDialog(int step) {
    QPointer<Dialog>& made = std::get<QPointer<Dialog>>(dialogs_);
    // A dialog waits for its step window to be shown and for neither the shell nor this object to
    // hold one already.
    if (!shell_.window(step) || shell_.dialog(step) || made) {
        return;
    }
    idle_->add([this, step, &made] {
        if (shell_.window(step) && !shell_.dialog(step) && !made) {
            // Made with the step window as parent, which takeDialog checks before handing it over.
            made = new Dialog(session_, shell_.window(step));
        }
    });
    readyForShowing([&made]() -> QWidget* { return made.data(); });
}

StepWindow* WindowsAhead::madeAhead(int step) const {
    switch (step) {
    case 2:
        return std::get<std::unique_ptr<FormZK>>(windows_).get();
    case 3:
        return std::get<std::unique_ptr<Formm3q>>(windows_).get();
    case 4:
        return std::get<std::unique_ptr<Formv>>(windows_).get();
    case 5:
        return std::get<std::unique_ptr<FormSigmaF>>(windows_).get();
    default:
        return nullptr;
    }
}

void WindowsAhead::followList(QWidget* shown) {
    // Only one window's list is followed: the previous connection is cut first.
    QObject::disconnect(listChanges_);
    listFollowed_ = qobject_cast<StepWindow*>(shown);
    if (listFollowed_) {
        // idle_ is the context, so the connection ends with it.
        listChanges_ = QObject::connect(listFollowed_, &StepWindow::listChanged, idle_,
                                        [this] { handListAhead(); });
        handListAhead();
    }
}

// The next window is hidden and not the shell's yet: no rule of it runs, and
// the hand-over sets the list again unless it is the same.
void WindowsAhead::handListAhead() {
    // Run later, when listFollowed_ may already be null because the window it guards was
    // destroyed.
    idle_->add([this] {
        if (!listFollowed_) {
            return;
        }
        StepWindow* next = madeAhead(listFollowed_->step() + 1);
        if (next && next->listText() != listFollowed_->listText()) {
            next->setListText(listFollowed_->listText());
            settleListAhead(next->listBox());
            paintAhead(next->listBox(), 0, 1);
        }
    });
}

void WindowsAhead::prepareCandidates() {
    // Each piece queues the next while prepareCandidatesPiece returns true, so step 3's table is
    // laid out a piece at a time between other idle work and stops once the window is gone.
    const auto piece = [this](const auto& self) -> void {
        auto* step3 = static_cast<Formm3q*>(shell_.window(3));
        if (step3 && step3->prepareCandidatesPiece()) {
            idle_->add([self] { self(self); });
        }
    };
    if (shell_.window(3)) {
        idle_->add([piece] { piece(piece); });
    }
}

// One polish task, then four band paints covering the window top to bottom; each asks `made` at
// run time.
void WindowsAhead::readyForShowing(std::function<QWidget*()> made) {
    idle_->add([made] {
        if (QWidget* window = made()) {
            polishAhead(window);
        }
    });
    constexpr int kBands = 4;
    for (int band = 0; band < kBands; ++band) {
        idle_->add([made, band] {
            if (QWidget* window = made()) {
                paintAhead(window, band, kBands);
            }
        });
    }
}
