// windowshots <state>: shows one window in a sample state until it is killed.
// States: step3-top, step3-bottom, step4, dialog-rho, dialog-yf; step3-live is
// a fresh step 3 window with the application's own message boxes, for trying
// the entries by hand.

#include "AnsweringInteraction.h"
#include "SampleNavigator.h"
#include "calc/ThreadsAndLoad.h"
#include "record/ParameterList.h"
#include "ui/FormCha.h"
#include "ui/FormCha2.h"
#include "ui/Formm3q.h"
#include "ui/Formv.h"
#include "ui/QtInteraction.h"
#include "ui/pictures/SongFont.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextStream>
#include <memory>

namespace {

// Sets up the record as the first two steps would leave it (drive data, thread counts,
// efficiencies, load factors, contact stress range), so a later window opens with its inputs
// already filled. The states below build on this one record, and step4 adds the step 3 results on
// top.
DesignRecord sampleRecord() {
    DesignRecord r;
    r.P1 = 9;
    r.n1 = 1440;
    r.n2 = 72;
    r.ratio = 20;
    r.lifeYears = 5;
    r.hoursPerDay = 8;
    r.wormHardness = "45～55HRC";
    r.vsAllow = 12;
    r.z1 = 2;
    r.z2 = 40;
    r.eta1d = 0.89f;
    r.eta2d = 0.99f;
    r.eta3d = 0.96f;
    r.T2 = 617063.7f;
    r.KA = 1;
    r.Kv = 1.05f;
    r.Kbeta = 1;
    r.K = 1.05f;
    r.coefZ1 = 9.26f;
    r.sigmaHLow = 126;
    r.sigmaHHigh = 151;
    return r;
}

// Builds the parameter list as it stands after step 2. Step 1's text is composed from the record
// and four fixed choice labels, then handed to ComposeListStep2. The step3 and step4 states store
// the result in navigator.lists, where the windows find it.
QString listOfStep2(const DesignRecord& record) {
    const std::string step1 =
        ComposeListStep1(record, {"闭式传动", "载荷平稳", "CuSn10P1砂型", "45钢"});
    return QString::fromStdString(ComposeListStep2(step1, record));
}

// Nothing checks that the control exists or is shown, so each name must match an object name in
// the form exactly.
template <typename T> T* child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromUtf8(name));
}

// Sets the text directly, without giving the entry the focus as typing by hand would.
void type(QWidget* window, const char* name, const char* text) {
    child<QLineEdit>(window, name)->setText(QString::fromUtf8(text));
}

void click(QWidget* window, const char* name) {
    child<QPushButton>(window, name)->click();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registerSongFontSubstitutes();
    // With no argument the state is empty, matches no branch and ends with the usage text.
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    DesignRecord record = sampleRecord();
    AnsweringInteraction interaction;
    SampleNavigator navigator;
    // Read back by the windows through stepOneChoices(), as if step 1 had been filled in.
    navigator.choices = {1, QStringLiteral("CuSn10P1砂型"), QStringLiteral("载荷平稳"), 1};
    Session session{record, interaction, navigator};
    // Owns whichever window the state builds, so it lives until exec returns.
    std::unique_ptr<QWidget> window;
    QtInteraction liveInteraction;
    // Shares the record and navigator with session but shows real message boxes; only step3-live
    // uses it.
    Session liveSession{record, liveInteraction, navigator};

    // Next is disabled so the window stays on step 3. It is activated so the entries can be typed
    // into at once.
    if (state == QLatin1String("step3-live")) {
        auto form = std::make_unique<Formm3q>(liveSession);
        navigator.lists[2] = listOfStep2(record);
        form->setListText(navigator.lists[2]);
        form->showHint(QString::fromStdString(*ContactStressHint(1, record)));
        form->nextButton()->setEnabled(false);
        form->show();
        form->activateWindow();
        window = std::move(form);
    } else

        if (state.startsWith(QLatin1String("step3"))) {
        auto form = std::make_unique<Formm3q>(session);
        navigator.lists[2] = listOfStep2(record);
        form->setListText(navigator.lists[2]);
        form->showHint(QString::fromStdString(*ContactStressHint(1, record)));
        form->show();
        type(form.get(), "TextσH", "140");
        // Gets the same 140 that is typed into TextσH, with the record and the 1 also given to
        // ContactStressHint above.
        CheckAllowableContactStress(record, "140", 1);
        type(form.get(), "TextZE", "160");
        type(form.get(), "Textm3q", "5120");
        type(form.get(), "Textq", "10");
        type(form.get(), "Textd1", "80");
        type(form.get(), "Textm", "8");
        click(form.get(), "cmdCan");
        if (state == QLatin1String("step3-bottom")) {
            auto* bar = child<QScrollBar>(form.get(), "VSpic");
            // Scrolls the picture to its end, as dragging the bar down would.
            bar->setValue(bar->maximum());
        }
        window = std::move(form);
    } else if (state == QLatin1String("step4")) {
        // Step 4 does not pass through step 3, so the record gets the values the step3 states
        // type: σH 140, ZE 160, q 10, d1 80, m 8.
        record.sigmaH = 140;
        record.ZE = 160;
        record.q = 10;
        record.d1 = 80;
        record.m = 8;
        auto form = std::make_unique<Formv>(session);
        // Extends the step 2 list with the step 3 values just set, so the window shows the list as
        // step 4 would receive it.
        navigator.lists[3] =
            QString::fromStdString(ComposeListStep3(listOfStep2(record).toStdString(), record));
        form->setListText(navigator.lists[3]);
        const Speeds speeds = ComputeSpeeds(record);
        form->showSpeeds(speeds.texts);
        form->show();
        click(form.get(), "cmdJKv");
        click(form.get(), "cmdJCai");
        // Enters ρ1 directly instead of going through the interpolation dialog.
        type(form.get(), "Textρ1", "1.176");
        click(form.get(), "cmdη");
        click(form.get(), "cmdCan");
        window = std::move(form);
    } else if (state == QLatin1String("dialog-rho")) {
        auto dialog = std::make_unique<FormCha>(session);
        dialog->show();
        // The two table rows, vs 2.0 → 2°0′ and vs 2.5 → 1°43′, with 2.2 as the abscissa between
        // them; cmdJS then computes the result.
        for (const auto& [name, text] : {std::pair{"TextFvs", "2.0"},
                                         {"TextBvs", "2.5"},
                                         {"TextFρ1D", "2"},
                                         {"TextFρ1F", "0"},
                                         {"TextBρ1D", "1"},
                                         {"TextBρ1F", "43"},
                                         {"TextJvs", "2.2"}}) {
            type(dialog.get(), name, text);
        }
        click(dialog.get(), "cmdJS");
        window = std::move(dialog);
    } else if (state == QLatin1String("dialog-yf")) {
        auto dialog = std::make_unique<FormCha2>(session);
        dialog->show();
        // Rows Zv 30 → 1.99 and Zv 32 → 1.94, computed at Zv 31.4.
        for (const auto& [name, text] : {std::pair{"TextFZv", "30"},
                                         {"TextBZv", "32"},
                                         {"TextFYF", "1.99"},
                                         {"TextBYF", "1.94"},
                                         {"TextJZv", "31.4"}}) {
            type(dialog.get(), name, text);
        }
        click(dialog.get(), "cmdJS");
        window = std::move(dialog);
    } else {
        // Exit code 2 marks an unknown state; the list leaves out step3-live.
        QTextStream(stderr) << "states: step3-top step3-bottom step4 dialog-rho dialog-yf\n";
        return 2;
    }
    // Every state opens at the same screen position.
    window->move(20, 20);
    return app.exec();
}
