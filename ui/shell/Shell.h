#pragma once

#include "designs/DesignKeeper.h"
#include "designs/StepWindows.h"
#include "designs/WalkingInteraction.h"
#include "record/DesignRecord.h"
#include "session/Navigator.h"
#include "session/Session.h"
#include "shell/WindowsAhead.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class FormCha;
class FormCha2;
class FormSigmaF;
class FormWoGanMain;
class FormZK;
class Formm3q;
class Formv;
class QDialog;
class QLineEdit;
class StepWindow;

// The application shell: owns the design record of the run, creates each
// window the first time it is needed and afterwards only hides and shows it,
// does the moves between the steps and ends the application.
class Shell : public QObject, public Navigator, public StepWindows {
    Q_OBJECT

public:
    explicit Shell(Interaction& interaction, QObject* parent = nullptr);
    ~Shell() override;

    // Creates the step 1 window, centred on the screen, and shows it.
    void start();

    void nextStep(int fromStep) override;
    void goBack(WayBack way) override;
    void openDialog(int step) override;
    void closeDialog(int step) override;
    void endApplication(QWidget* from) override;
    void saveDesign(QWidget* from) override;
    void openDesign(QWidget* from) override;
    void designKept() override { designs_.markKept(); }
    StepOneChoices stepOneChoices() const override;
    QString listOf(int step) const override;

    DesignRecord& record() override { return record_; }
    DesignKeeper& designs() { return designs_; }
    LookedUpEntries& lookedUp() override { return lookedUp_; }

    // Opens the design file `path` as "打开设计" does, without asking first.
    bool openDesignFile(const QString& path);
    // A design file a second start handed over: the window shown comes to the
    // front and opens it, asking first as "打开设计" does.
    void openHandedOver(const QString& path);
    void startAfresh() override;
    StepWindow* window(int step) const override;
    // The interpolation dialog of step 4 or 5, null while it is not open.
    QDialog* dialog(int step) const;

    // True while windows and dialogs not shown yet are still being made
    // ahead, in idle time after step 1 first painted.
    bool preparingAhead() const { return ahead_.preparing(); }

    // What ends the process once every window is unloaded (the application's
    // quit by default).
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

private:
    template <class Window> Window* ensureWindow(std::unique_ptr<Window>& slot);
    void replaceWindow(StepWindow* shown, StepWindow* hidden);
    // The list handed on from `from`. A window shown for the first time may
    // hold it already, given to it ahead while the engineer typed.
    static void handOnList(StepWindow* next, const StepWindow* from, bool firstShowing);
    static void putFocus(StepWindow* window, const char* entryName, bool selectText);
    void unload(QWidget* window);

    DesignRecord record_;
    WalkingInteraction seam_;
    LookedUpEntries lookedUp_;
    Session session_;
    std::function<void()> quit_;

    std::unique_ptr<FormWoGanMain> step1_;
    std::unique_ptr<FormZK> step2_;
    std::unique_ptr<Formm3q> step3_;
    std::unique_ptr<Formv> step4_;
    std::unique_ptr<FormSigmaF> step5_;
    QPointer<FormCha> frictionDialog_;
    QPointer<FormCha2> formFactorDialog_;
    WindowsAhead ahead_;
    DesignKeeper designs_;
};
