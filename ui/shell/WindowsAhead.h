#pragma once

#include "shell/IdleWork.h"

#include <QPixmap>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>

class FormCha;
class FormCha2;
class FormSigmaF;
class FormWoGanMain;
class FormZK;
class Formm3q;
class Formv;
class QWidget;
class Shell;
class StepWindow;
struct Session;

// The step windows and dialogs not shown yet, made in idle time once step 1
// has painted: each hand-over and each first opening of a dialog then only
// shows a window made before, as showing a window again does. A window made
// ahead stays hidden and runs no rule until the shell takes it; it is what a
// window made at its first showing would be, with the list "下一步" will hand
// it already laid out. Step 3's candidate table is laid out once step 3 shows.
class WindowsAhead {
public:
    WindowsAhead(Session& session, const Shell& shell, QObject* parent);
    ~WindowsAhead();

    // Queues anew the making of every window and dialog the shell has not
    // made yet (a dialog only once its step window is shown), to be done
    // once `shown`, the window just shown (if any), has painted.
    void prepare(QWidget* shown);
    // The window or dialog just shown paints before the work goes on.
    void waitForPaintOf(QWidget* shown) { idle_->waitForPaintOf(shown); }
    // True while some of that work waits.
    bool preparing() const { return idle_->pending(); }
    // Drops the work waiting and the windows made ahead.
    void drop();
    // The dialogs made ahead belong to step windows that go.
    void forgetDialogs();

    // The window or dialog made ahead, or null; the caller owns it from then.
    template <class Window> std::unique_ptr<Window> takeWindow() {
        return std::move(std::get<std::unique_ptr<Window>>(windows_));
    }
    template <class Dialog> Dialog* takeDialog(QWidget* parent) {
        QPointer<Dialog>& made = std::get<QPointer<Dialog>>(dialogs_);
        Dialog* taken = made && made->parentWidget() == parent ? made.data() : nullptr;
        made = nullptr;
        return taken;
    }

private:
    template <class Window>
    void prepareWindow(int step, std::initializer_list<QPixmap (*)()> pictures);
    template <class Dialog> void prepareDialog(int step);
    // The candidate table of step 3, once that window is shown.
    void prepareCandidates();
    // The window of step `step` made ahead and not taken yet, or null.
    StepWindow* madeAhead(int step) const;
    // The list of `shown` is the one its "下一步" hands on: the next window,
    // made ahead, gets it now and each time it changes, and lays it out.
    void followList(QWidget* shown);
    void handListAhead();
    void readyForShowing(std::function<QWidget*()> made);

    Session& session_;
    const Shell& shell_;
    IdleWork* idle_;
    std::tuple<std::unique_ptr<FormWoGanMain>, std::unique_ptr<FormZK>, std::unique_ptr<Formm3q>,
               std::unique_ptr<Formv>, std::unique_ptr<FormSigmaF>>
        windows_;
    std::tuple<QPointer<FormCha>, QPointer<FormCha2>> dialogs_;
    QPointer<StepWindow> listFollowed_;
    QMetaObject::Connection listChanges_;
};
