#include "steps/FormZK.h"

#include "ShownText.h"

#include "calc/ThreadsAndLoad.h"
#include "entries/FocusWatcher.h"
#include "entries/NumericEntry.h"
#include "entries/ResultBox.h"
#include "entries/WindowLook.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"
#include "record/EntryValue.h"
#include "record/ParameterList.h"
#include "session/Text.h"
#include "ui_FormZK.h"

#include <QEvent>
#include <QShowEvent>

FormZK::FormZK(Session& session, QWidget* parent)
    : StepWindow(session, 2, parent), ui_(std::make_unique<Ui::FormZK>()) {
    ui_->setupUi(this);
    applyWindowFonts(this);
    ui_->Label8->setFont(songFont(10.5, true));
    ui_->Picture1->setPixmap(ReferencePicture::wormThreads());
    ui_->Picture3->setPixmap(ReferencePicture::applicationFactor());
    ui_->Picture2->setPixmap(ReferencePicture::application());
    ui_->Picture3->installEventFilter(this);
    ui_->Picture2->installEventFilter(this);

    for (QLineEdit* entry : {ui_->Textz1, ui_->Textη1d, ui_->Textη2d, ui_->Textη3d, ui_->TextKA,
                             ui_->TextKv, ui_->TextKβ}) {
        installNumericKeyFilter(entry);
    }
    connect(ui_->Textz1, &QLineEdit::textChanged, this, &FormZK::wormThreadsChanged);
    connect(ui_->Textη1d, &QLineEdit::textChanged, this,
            [this] { efficiencyChanged(ui_->Textη1d, record().eta1d); });
    connect(ui_->Textη2d, &QLineEdit::textChanged, this,
            [this] { efficiencyChanged(ui_->Textη2d, record().eta2d); });
    connect(ui_->Textη3d, &QLineEdit::textChanged, this,
            [this] { efficiencyChanged(ui_->Textη3d, record().eta3d); });
    connect(ui_->TextKA, &QLineEdit::textChanged, this, [this](const QString& text) {
        dropLoadFactor();
        record().KA = entrySingle(toUtf8(text));
    });
    connect(ui_->TextKv, &QLineEdit::textChanged, this, &FormZK::dynamicFactorChanged);
    connect(ui_->TextKβ, &QLineEdit::textChanged, this, &FormZK::distributionFactorChanged);

    watcher_ = new FocusWatcher(this, session.interaction);
    for (QLineEdit* entry : {ui_->Textη1d, ui_->Textη2d, ui_->Textη3d}) {
        watcher_->whenEntered(entry, [entry] { entry->selectAll(); });
    }
    watcher_->whenLeft(ui_->TextKA, [this] { return applicationFactorLeft(); });

    connect(ui_->cmdT2, &QPushButton::clicked, this, &FormZK::computeTorque);
    connect(ui_->cmdK, &QPushButton::clicked, this, &FormZK::computeLoadFactor);
    connect(ui_->cmdCan, &QPushButton::clicked, this, &FormZK::showParameters);
    connect(ui_->cmdNext, &QPushButton::clicked, this,
            [this] { this->session().navigator.nextStep(2); });
    connect(ui_->cmdEnd, &QPushButton::clicked, this,
            [this] { this->session().navigator.endApplication(this); });
    connectDesignButtons();

    // Load: no icon, no close box; the buttons of the sequence off; the KA
    // table in front of the application table.
    prepareWindow(this);
    for (QLineEdit* box : {ui_->Textz2, ui_->TextT2, ui_->TextK}) {
        setResultState(box, ResultState::None);
    }
    showAsListBox(ui_->Textbiao2);
    ui_->cmdCan->setEnabled(false);
    ui_->cmdNext->setEnabled(false);
    ui_->cmdK->setEnabled(false);
    ui_->cmdT2->setEnabled(false);
    ui_->Picture2->hide();
    ui_->Textz1->setFocus();
}

FormZK::~FormZK() = default;

bool FormZK::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The two tables share one place: a double-click shows the other one.
        if (watched == ui_->Picture3) {
            ui_->Picture3->hide();
            ui_->Picture2->show();
            return true;
        }
        if (watched == ui_->Picture2) {
            ui_->Picture2->hide();
            ui_->Picture3->show();
            return true;
        }
    }
    return StepWindow::eventFilter(watched, event);
}

void FormZK::showEvent(QShowEvent* event) {
    StepWindow::showEvent(event);
    const DesignRecord& r = record();
    if (!ui_->Textz1->text().isEmpty() && r.ratio != ratioOfZ2_) {
        wormThreadsChanged(); // z2 = z1 × i anew; T2 goes with it
    } else if (torqueCurrent_ && torqueInputs_ != std::array<float, 3>{r.P1, r.n1, r.ratio}) {
        withdrawTorque();
    }
}

void FormZK::wormThreadsChanged() {
    withdrawTorque();
    const WormThreads threads = SetWormThreads(record(), toUtf8(ui_->Textz1->text()));
    switch (threads.outcome) {
    case WormThreadsOutcome::Set:
        ratioOfZ2_ = record().ratio;
        ui_->Textz2->setText(toQt(threads.z2Text));
        setResultState(ui_->Textz2, ResultState::Current);
        ui_->cmdT2->setEnabled(true);
        break;
    case WormThreadsOutcome::Cleared:
        // No z1, no z2 computed from it: as before the first z1 was typed.
        record().z2 = 0;
        record().coefZ1 = 0;
        ui_->Textz2->clear();
        setResultState(ui_->Textz2, ResultState::None);
        ui_->cmdT2->setEnabled(false);
        setResultState(ui_->TextT2, ResultState::None);
        break;
    case WormThreadsOutcome::Rejected:
        ask(*threads.message);
        ui_->Textz1->selectAll();
        setResultState(ui_->Textz2, ResultState::Refused);
        ui_->cmdT2->setEnabled(false);
        break;
    }
}

void FormZK::efficiencyChanged(QLineEdit* entry, float& field) {
    withdrawTorque();
    const EntryCheck check = CheckEfficiencyEstimate(toUtf8(entry->text()), field);
    if (check.accepted()) {
        ui_->cmdT2->setEnabled(true);
        return;
    }
    ask(*check.rejection);
    entry->selectAll();
    ui_->cmdT2->setEnabled(false);
}

// An entry whose rejected text is still there: the message again, the focus
// into it with its text selected, and nothing computed with it.
bool FormZK::refusesRejected(std::initializer_list<QLineEdit*> entries) {
    for (QLineEdit* entry : entries) {
        if (rejects(entry)) {
            ask(invalidParameter());
            activateWindow();
            watcher_->refocus(entry);
            return true;
        }
    }
    return false;
}

bool FormZK::rejects(QLineEdit* entry) {
    const std::string text = toUtf8(entry->text());
    float value = 0;
    if (entry == ui_->Textz1) {
        DesignRecord probe = record();
        return SetWormThreads(probe, text).outcome == WormThreadsOutcome::Rejected;
    }
    if (entry == ui_->TextKA) {
        return !CheckApplicationFactor(entrySingle(text)).accepted();
    }
    if (entry == ui_->TextKv) {
        return !text.empty() && !CheckDynamicFactor(text, entrySingle(text)).accepted();
    }
    if (entry == ui_->TextKβ) {
        return !CheckDistributionFactor(text, entrySingle(text)).accepted();
    }
    return !CheckEfficiencyEstimate(text, value).accepted();
}

void FormZK::computeTorque() {
    // T2 is computed from accepted values only, as the design's run does.
    if (refusesRejected({ui_->Textz1, ui_->Textη1d, ui_->Textη2d, ui_->Textη3d})) {
        return;
    }
    record().eta1d = entrySingle(toUtf8(ui_->Textη1d->text()));
    record().eta2d = entrySingle(toUtf8(ui_->Textη2d->text()));
    record().eta3d = entrySingle(toUtf8(ui_->Textη3d->text()));
    withdrawTorque();
    const WheelTorque torque = ComputeWheelTorque(record());
    if (torque.refusal) {
        ask(*torque.refusal);
        return;
    }
    ui_->TextT2->setText(toQt(torque.text));
    setResultState(ui_->TextT2, ResultState::Current);
    torqueCurrent_ = true;
    torqueInputs_ = {record().P1, record().n1, record().ratio};
    enableShowButton();
    const auto loadCharacter = toUtf8(session().navigator.stepOneChoices().loadCharacter);
    if (const auto advice = LoadDistributionAdvice(loadCharacter)) {
        ui_->Label8->setText(shownText(*advice));
    }
}

// K has to be computed again before the parameters can be shown: the box
// shows no K of former factors.
void FormZK::dropLoadFactor() {
    loadFactorCurrent_ = false;
    ui_->cmdCan->setEnabled(false);
    ui_->TextK->clear();
    setResultState(ui_->TextK, ResultState::None);
    withdrawList();
}

// T2 no longer follows from z1 and the estimates: the box shows none, and the
// list, which carries it, waits for "工作转矩T2" again.
void FormZK::withdrawTorque() {
    torqueCurrent_ = false;
    ui_->TextT2->clear();
    setResultState(ui_->TextT2, ResultState::None);
    ui_->cmdCan->setEnabled(false);
    withdrawList();
}

// The step 2 lines no longer follow from the entries: the list is again the
// one handed on from step 1 and "下一步" closes until "显示参数" is pressed.
void FormZK::withdrawList() {
    ui_->cmdNext->setEnabled(false);
    const QString handedOn = session().navigator.listOf(1);
    if (listText() != handedOn) {
        setListText(handedOn);
    }
}

// "显示参数" lists T2 and K: it opens once both are current.
void FormZK::enableShowButton() {
    ui_->cmdCan->setEnabled(torqueCurrent_ && loadFactorCurrent_);
}

std::optional<Message> FormZK::applicationFactorLeft() {
    const EntryCheck check = CheckApplicationFactor(record().KA);
    if (!check.accepted()) {
        dropLoadFactor();
    }
    return check.rejection;
}

void FormZK::dynamicFactorChanged() {
    dropLoadFactor();
    const std::string text = toUtf8(ui_->TextKv->text());
    record().Kv = entrySingle(text);
    const EntryCheck check = CheckDynamicFactor(text, record().Kv);
    if (check.accepted()) {
        return;
    }
    dropLoadFactor();
    ask(*check.rejection);
    watcher_->refocus(ui_->TextKv);
}

void FormZK::distributionFactorChanged() {
    dropLoadFactor();
    const std::string text = toUtf8(ui_->TextKβ->text());
    record().Kbeta = entrySingle(text);
    const EntryCheck check = CheckDistributionFactor(text, record().Kbeta);
    if (check.accepted()) {
        ui_->cmdK->setEnabled(true);
        return;
    }
    dropLoadFactor();
    ui_->cmdK->setEnabled(false);
    ask(*check.rejection);
    ui_->TextKβ->selectAll();
}

void FormZK::computeLoadFactor() {
    // K is computed from accepted factors only, as the design's run does.
    if (refusesRejected({ui_->TextKA, ui_->TextKv, ui_->TextKβ})) {
        dropLoadFactor();
        return;
    }
    dropLoadFactor();
    if (const auto K = ComputeLoadFactor(record())) {
        ui_->TextK->setText(toQt(*K));
        setResultState(ui_->TextK, ResultState::Current);
        loadFactorCurrent_ = true;
        enableShowButton();
        return;
    }
    ui_->cmdK->setEnabled(false);
    ui_->TextK->clear();
    setResultState(ui_->TextK, ResultState::None);
    ui_->cmdCan->setEnabled(false);
    ui_->cmdNext->setEnabled(false);
    watcher_->refocus(ui_->TextKβ);
}

void FormZK::showParameters() {
    // Built anew from step 1's list each time, never appended to itself.
    const QString previous = session().navigator.listOf(1);
    setListText(toQt(ComposeListStep2(toUtf8(previous), record())));
    ui_->cmdNext->setEnabled(true);
}
