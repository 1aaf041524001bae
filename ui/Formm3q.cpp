/*
 * Step 3 opens its entries one after another. Editing σH opens ZE and closes the next button;
 * entering ZE checks σH through the focus watcher, and a refusal sends the focus back to σH and
 * closes ZE again. Each ZE edit recomputes the required m3q into Textm3q1, whose change opens the
 * worm entries. A change of m enables the show button; showParameters checks q, d1 and m, stores
 * them, lists the parameters and then enables the next button.
 */
#include "Formm3q.h"

#include "FocusWatcher.h"
#include "LookUpButton.h"
#include "NumericEntry.h"
#include "ResultBox.h"
#include "Text.h"
#include "WindowLook.h"
#include "calc/ContactSizing.h"
#include "pictures/ReferencePicture.h"
#include "record/ParameterList.h"
#include "ui_Formm3q.h"

#include <QPushButton>

namespace {
// The picture is 10260 twips high, the viewport 4950: 5350 twips of travel.
constexpr int kScrollTravel = 5350;
// 1440 twips to the inch over 96 pixels to the inch gives 15 twips per pixel.
constexpr double kTwipsPerPixel = 15;
} // namespace

Formm3q::Formm3q(Session& session, QWidget* parent)
    : StepWindow(session, 3, parent), ui_(std::make_unique<Ui::Formm3q>()) {
    ui_->setupUi(this);
    applyWindowFonts(this);
    fitLabels(this);
    showAsListBox(ui_->Textbiao3);
    ui_->picZEm3q->setPixmap(ReferencePicture::contactSizing());
    for (QLineEdit* entry :
         {ui_->TextσH, ui_->TextZE, ui_->Textm3q, ui_->Textq, ui_->Textd1, ui_->Textm}) {
        installNumericKeyFilter(entry);
    }
    prepareWindow(this);
    // At the start only σH is open; the other entries and the Textm3q1 result stay closed until
    // earlier values are in.
    for (QLineEdit* entry :
         {ui_->TextZE, ui_->Textm3q1, ui_->Textm3q, ui_->Textq, ui_->Textd1, ui_->Textm}) {
        setEntryOpen(entry, false);
    }
    setEntryOpen(ui_->TextσH, true);

    // Show stays disabled until m is first edited.
    showButton()->setEnabled(false);
    // The frame overlaps the scroll bar's left edge; the scroll bar stays on top.
    ui_->VSpic->raise();
    ui_->VSpic->setMaximum(kScrollTravel);
    ui_->VSpic->setTracking(true);

    focus_ = new FocusWatcher(this, session.interaction);
    // Both look-ups depend on the wheel material chosen in step 1; the σH look-up also reads the
    // record.
    new LookUpButton(ui_->cmdChaBiaoσH, ui_->TextσH, session.interaction, [this] {
        return LookUpAllowableContactStress(record(), wheelMaterialIndex());
    });
    new LookUpButton(ui_->cmdChaBiaoZE, ui_->TextZE, session.interaction,
                     [this] { return LookUpElasticCoefficient(wheelMaterialIndex()); });
    connect(ui_->TextσH, &QLineEdit::textChanged, this, &Formm3q::sigmaHChanged);
    // σH is checked when ZE is entered, not when σH is left, so a refusal can take the focus back
    // outside the focus change.
    focus_->whenEntered(ui_->TextZE, [this] { checkSigmaH(); });
    connect(ui_->TextZE, &QLineEdit::textChanged, this, &Formm3q::zeChanged);
    connect(ui_->Textm3q1, &QLineEdit::textChanged, this, &Formm3q::openWormEntries);
    // Any edit of m, even one that empties it, enables show; showParameters rejects missing values
    // itself.
    connect(ui_->Textm, &QLineEdit::textChanged, this, [this] { showButton()->setEnabled(true); });
    connect(ui_->VSpic, &QScrollBar::valueChanged, this, &Formm3q::scrollPicture);
    connect(showButton(), &QPushButton::clicked, this, &Formm3q::showParameters);
    connect(nextButton(), &QPushButton::clicked, this,
            [this] { this->session().navigator.nextStep(3); });
    connect(endButton(), &QPushButton::clicked, this,
            [this] { this->session().navigator.endApplication(this); });
    connectDesignButtons();
}

Formm3q::~Formm3q() = default;

void Formm3q::showHint(const std::optional<QString>& hint) {
    if (hint) {
        ui_->Label2->setText(*hint);
        ui_->Label2->adjustSize();
    }
}

int Formm3q::wheelMaterialIndex() {
    return session().navigator.stepOneChoices().wheelMaterialIndex;
}

// A new σH makes later results stale, so the next button stays closed until the parameters are
// shown again.
void Formm3q::sigmaHChanged() {
    setEntryOpen(ui_->TextZE, true);
    nextButton()->setEnabled(false);
}

void Formm3q::checkSigmaH() {
    const EntryCheck check =
        CheckAllowableContactStress(record(), toUtf8(ui_->TextσH->text()), wheelMaterialIndex());
    if (check.accepted()) {
        return;
    }
    ask(*check.rejection);
    activateWindow();
    // refocus moves the focus without raising the watcher's checks, so ZE is not entered again and
    // checkSigmaH does not run twice.
    focus_->refocus(ui_->TextσH);
    setEntryOpen(ui_->TextZE, false);
    // The computed minimum is greyed, because it rested on the refused σH.
    setResultState(ui_->Textm3q1, ResultState::None);
}

void Formm3q::zeChanged() {
    const RequiredM3q required = ComputeRequiredM3q(record(), toUtf8(ui_->TextZE->text()));
    if (required.refusal) {
        // Nothing was computed: the minimum shown stays the last one computed.
        ask(*required.refusal);
    } else {
        ui_->Textm3q1->setText(toQt(required.text));
        setResultState(ui_->Textm3q1, ResultState::Current);
    }
    // Every ZE edit closes the next button, refused or not, until the list has been shown again.
    nextButton()->setEnabled(false);
}

void Formm3q::openWormEntries() {
    for (QLineEdit* entry : {ui_->Textm3q, ui_->Textq, ui_->Textd1, ui_->Textm}) {
        setEntryOpen(entry, true);
    }
}

void Formm3q::showParameters() {
    if (const auto missing = CheckWormParameters(
            toUtf8(ui_->Textq->text()), toUtf8(ui_->Textd1->text()), toUtf8(ui_->Textm->text()))) {
        ask(missing->message);
        // missing->entry is used as an index into this array, in the order q, d1, m.
        QLineEdit* const entries[] = {ui_->Textq, ui_->Textd1, ui_->Textm};
        activateWindow();
        focus_->refocus(entries[static_cast<int>(missing->entry)]);
        return;
    }
    TakeWormParameters(record(), toUtf8(ui_->Textq->text()), toUtf8(ui_->Textd1->text()),
                       toUtf8(ui_->Textm->text()));
    // The step-3 list is built on top of the list of step 2.
    const QString previous = session().navigator.listOf(2);
    setListText(toQt(ComposeListStep3(toUtf8(previous), record())));
    nextButton()->setEnabled(true);
}

void Formm3q::scrollPicture(int value) {
    // The scroll value is in twips; for example, the full travel 5350 / 15 = 356.67 rounds to 357,
    // moving the picture up 357 pixels.
    ui_->picZEm3q->move(0, -qRound(value / kTwipsPerPixel));
}
