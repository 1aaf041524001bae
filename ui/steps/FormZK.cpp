#include "steps/FormZK.h"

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
    connect(ui_->TextKA, &QLineEdit::textChanged, this,
            [this](const QString& text) { record().KA = entrySingle(toUtf8(text)); });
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

void FormZK::wormThreadsChanged() {
    const WormThreads threads = SetWormThreads(record(), toUtf8(ui_->Textz1->text()));
    switch (threads.outcome) {
    case WormThreadsOutcome::Set:
        ui_->Textz2->setText(toQt(threads.z2Text));
        setResultState(ui_->Textz2, ResultState::Current);
        ui_->cmdT2->setEnabled(true);
        break;
    case WormThreadsOutcome::Cleared:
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
    const EntryCheck check = CheckEfficiencyEstimate(toUtf8(entry->text()), field);
    if (check.accepted()) {
        ui_->cmdT2->setEnabled(true);
        return;
    }
    ask(*check.rejection);
    entry->selectAll();
    ui_->cmdT2->setEnabled(false);
}

void FormZK::computeTorque() {
    record().eta1d = entrySingle(toUtf8(ui_->Textη1d->text()));
    record().eta2d = entrySingle(toUtf8(ui_->Textη2d->text()));
    record().eta3d = entrySingle(toUtf8(ui_->Textη3d->text()));
    const WheelTorque torque = ComputeWheelTorque(record());
    if (torque.refusal) {
        ask(*torque.refusal);
        return;
    }
    ui_->TextT2->setText(toQt(torque.text));
    setResultState(ui_->TextT2, ResultState::Current);
    const auto loadCharacter = toUtf8(session().navigator.stepOneChoices().loadCharacter);
    if (const auto advice = LoadDistributionAdvice(loadCharacter)) {
        ui_->Label8->setText(toQt(*advice));
    }
}

// K has to be computed again before the parameters can be shown.
void FormZK::dropLoadFactor() {
    ui_->cmdCan->setEnabled(false);
    ui_->cmdNext->setEnabled(false);
    setResultState(ui_->TextK, ResultState::None);
}

std::optional<Message> FormZK::applicationFactorLeft() {
    const EntryCheck check = CheckApplicationFactor(record().KA);
    if (!check.accepted()) {
        dropLoadFactor();
    }
    return check.rejection;
}

void FormZK::dynamicFactorChanged() {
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
    if (const auto K = ComputeLoadFactor(record())) {
        ui_->TextK->setText(toQt(*K));
        setResultState(ui_->TextK, ResultState::Current);
        ui_->cmdCan->setEnabled(true);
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
