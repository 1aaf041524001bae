#include "shell/WindowsAhead.h"

#include "dialogs/FormCha.h"
#include "dialogs/FormCha2.h"
#include "pictures/ReferencePicture.h"
#include "shell/Shell.h"
#include "shell/ShowingAhead.h"
#include "steps/FormSigmaF.h"
#include "steps/FormWoGanMain.h"
#include "steps/FormZK.h"
#include "steps/Formm3q.h"
#include "steps/Formv.h"

WindowsAhead::WindowsAhead(Session& session, const Shell& shell, QObject* parent)
    : session_(session), shell_(shell), idle_(new IdleWork(parent)) {}

// Out of line: the window classes are complete here.
WindowsAhead::~WindowsAhead() = default;

void WindowsAhead::prepare(QWidget* shown) {
    if (shown) {
        idle_->waitForPaintOf(shown);
    }
    idle_->clear();
    prepareWindow<FormZK>(2, {&ReferencePicture::wormThreads, &ReferencePicture::applicationFactor,
                              &ReferencePicture::application});
    prepareWindow<Formm3q>(3, {&ReferencePicture::contactSizing});
    prepareWindow<Formv>(4, {&ReferencePicture::frictionAngle});
    prepareWindow<FormSigmaF>(5, {&ReferencePicture::toothFormFactor});
    prepareDialog<FormCha>(4);
    prepareDialog<FormCha2>(5);
}

void WindowsAhead::drop() {
    idle_->clear();
    windows_ = {};
    forgetDialogs();
}

void WindowsAhead::forgetDialogs() {
    dialogs_ = {};
}

// Its pictures one by one, the window, then what its first showing would do.
template <class Window>
void WindowsAhead::prepareWindow(int step, std::initializer_list<QPixmap (*)()> pictures) {
    std::unique_ptr<Window>& made = std::get<std::unique_ptr<Window>>(windows_);
    if (shell_.window(step) || made) {
        return;
    }
    for (QPixmap (*picture)() : pictures) {
        idle_->add([picture] { picture(); });
    }
    idle_->add([this, step, &made] {
        if (!shell_.window(step) && !made) {
            made = std::make_unique<Window>(session_);
        }
    });
    readyForShowing([&made]() -> QWidget* { return made.get(); });
}

// A dialog is made for the step window it belongs to, once that window is shown.
template <class Dialog> void WindowsAhead::prepareDialog(int step) {
    QPointer<Dialog>& made = std::get<QPointer<Dialog>>(dialogs_);
    if (!shell_.window(step) || shell_.dialog(step) || made) {
        return;
    }
    idle_->add([this, step, &made] {
        if (shell_.window(step) && !shell_.dialog(step) && !made) {
            made = new Dialog(session_, shell_.window(step));
        }
    });
    readyForShowing([&made]() -> QWidget* { return made.data(); });
}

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
