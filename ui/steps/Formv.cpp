/*
 * The step 4 window runs a fixed chain: the Kv check opens the material check, which opens the ρ′
 * entry and its table, whose η1 to η3 open the total efficiency, whose "yes" opens "显示参数", which
 * opens "下一步". Each stage that passes stores the values it was worked with, and
 * restartChangedChecks compares them with the record when step 3 hands over new speeds. The first
 * stage whose values differ is withdrawn, and withdrawing it also withdraws every later stage.
 * Each withdrawal also puts back step 3's list.
 */
#include "steps/Formv.h"

#include "ShownText.h"

#include "calc/EfficiencyChecks.h"
#include "entries/LookUpButton.h"
#include "entries/NumericEntry.h"
#include "entries/ResultBox.h"
#include "entries/WindowLook.h"
#include "pictures/ReferencePicture.h"
#include "record/ParameterList.h"
#include "session/Text.h"
#include "ui_Formv.h"

#include <QPushButton>
#include <utility>

Formv::Formv(Session& session, QWidget* parent)
    : StepWindow(session, 4, parent), ui_(std::make_unique<Ui::Formv>()) {
    ui_->setupUi(this);
    applyWindowFonts(this);
    fitLabels(this);
    showAsListBox(ui_->Textbiao4);
    ui_->picρ1->setPixmap(ReferencePicture::frictionAngle());
    installNumericKeyFilter(ui_->Textρ1);
    prepareWindow(this);
    // The ρ′ entry stays closed until the material check passes, and the η boxes only ever show
    // computed results.
    for (QLineEdit* box : {ui_->Textρ1, ui_->Textη1, ui_->Textη2, ui_->Textη3, ui_->Textη}) {
        setEntryOpen(box, false);
    }

    // Only "校核Kv" starts open; every other button is opened by the stage before it passing.
    showButton()->setEnabled(false);
    ui_->cmdJCai->setEnabled(false);
    ui_->cmdcha->setEnabled(false);
    ui_->cmdη->setEnabled(false);

    // The lambda reads the step 1 materials each time it runs, so a material changed in step 1 is
    // used without rebuilding the button.
    new LookUpButton(ui_->cmdChaBiaoρ1, ui_->Textρ1, session.interaction, session.lookedUp, "rho",
                     [this] {
                         const StepOneChoices choices = this->session().navigator.stepOneChoices();
                         return LookUpFrictionAngle(record(), choices.wheelMaterialIndex,
                                                    choices.wormMaterialIndex);
                     });

    connect(ui_->cmdJKv, &QPushButton::clicked, this, &Formv::verifyDynamicFactor);
    connect(ui_->cmdJCai, &QPushButton::clicked, this, &Formv::verifyWheelMaterial);
    connect(ui_->cmdcha, &QPushButton::clicked, this,
            [this] { this->session().navigator.openDialog(4); });
    connect(ui_->Textρ1, &QLineEdit::textChanged, this, &Formv::rhoChanged);
    connect(ui_->cmdη, &QPushButton::clicked, this, &Formv::computeTotalEfficiency);
    connect(showButton(), &QPushButton::clicked, this, &Formv::showParameters);
    connect(nextButton(), &QPushButton::clicked, this,
            [this] { this->session().navigator.nextStep(4); });
    connect(endButton(), &QPushButton::clicked, this,
            [this] { this->session().navigator.endApplication(this); });
    connectDesignButtons();
}

Formv::~Formv() = default;

void Formv::showSpeeds(const SpeedTexts& texts) {
    // Only these captions change: each is fitted to its new text.
    for (const auto& [label, text] :
         {std::pair{ui_->Labelv2, &texts.v2}, std::pair{ui_->Labelγ, &texts.gamma},
          std::pair{ui_->Labelvs, &texts.vs}}) {
        label->setText(shownText(*text));
        label->adjustSize();
    }
    // Runs after the labels are set, so a restart compares the speeds just handed over.
    restartChangedChecks();
}

QList<StepWindow::CaptionText> Formv::captionsAhead() const {
    // The real record has no speeds before step 3 is left, so the sample design gives texts of the
    // right shape to lay out ahead.
    DesignRecord sample = sampleDesign();
    const SpeedTexts texts = ComputeSpeeds(sample).texts;
    return {captionAhead(ui_->Labelv2, texts.v2), captionAhead(ui_->Labelγ, texts.gamma),
            captionAhead(ui_->Labelvs, texts.vs)};
}

std::array<float, 2> Formv::dynamicFactorInputs() {
    return {record().v2, record().Kv};
}

std::array<float, 3> Formv::materialInputs() {
    // The allowed Vs and the material index are cast to float so all three fit one array that
    // compares in a single test.
    return {record().vs, static_cast<float>(record().vsAllow),
            static_cast<float>(session().navigator.stepOneChoices().wheelMaterialIndex)};
}

std::array<float, 4> Formv::efficiencyInputs() {
    const DesignRecord& r = record();
    return {r.gamma, r.eta1d, r.eta2d, r.eta3d};
}

// A check passed for other values no longer holds: it and every step after it
// are to be done again, their buttons closed as before they were first done.
void Formv::restartChangedChecks() {
    // An empty optional never equals an array, so an unchecked Kv withdraws again, which is
    // harmless. The else-if chain is enough because each withdrawal cascades. For example, if only
    // γ changed and ρ′ is open, only η1 to η3 are worked again.
    if (dynamicFactorCheckedFor_ != dynamicFactorInputs()) {
        withdrawDynamicFactorCheck();
    } else if (materialCheckedFor_ != materialInputs() ||
               materialTextCheckedFor_ != session().navigator.stepOneChoices().wheelMaterialText) {
        // The material text is compared apart from the index, because it is not in the float
        // array.
        withdrawMaterialCheck();
    } else if (efficiencyWorkedFor_ != efficiencyInputs() && ui_->Textρ1->isEnabled()) {
        // η1 follows γ; the question compares η with the estimates.
        rhoChanged();
    }
}

void Formv::withdrawDynamicFactorCheck() {
    dynamicFactorCheckedFor_.reset();
    session().checks.withdraw("Kv");
    ui_->cmdJCai->setEnabled(false);
    // Material rests on Kv, so it goes too; that in turn clears the efficiency and the list.
    withdrawMaterialCheck();
}

void Formv::withdrawMaterialCheck() {
    materialCheckedFor_.reset();
    session().checks.withdraw("material");
    efficiencyWorkedFor_.reset();
    efficiencyAnswer_.reset();
    setEntryOpen(ui_->Textρ1, false);
    ui_->cmdcha->setEnabled(false);
    for (QLineEdit* box : {ui_->Textη1, ui_->Textη2, ui_->Textη3, ui_->Textη}) {
        box->clear();
        setResultState(box, ResultState::None);
    }
    ui_->cmdη->setEnabled(false);
    showButton()->setEnabled(false);
    withdrawList();
}

// The step 4 lines no longer follow from the entries: the list is again the
// one handed on from step 3 and "下一步" closes until "显示参数" is pressed.
void Formv::withdrawList() {
    nextButton()->setEnabled(false);
    const QString handedOn = session().navigator.listOf(3);
    // The list is set only when it differs, so listChanged is not emitted for a list that stayed
    // the same.
    if (listText() != handedOn) {
        setListText(handedOn);
    }
}

void Formv::verifyDynamicFactor() {
    const Verification verdict = VerifyDynamicFactor(record());
    ask(verdict.message);
    if (verdict.usable) {
        // These inputs are what restartChangedChecks later compares against; a refusal stores none
        // and leaves the window through goBack.
        dynamicFactorCheckedFor_ = dynamicFactorInputs();
        session().checks.pass("Kv", translatableText(verdict.message));
        ui_->cmdJCai->setEnabled(true);
    } else {
        session().navigator.goBack(WayBack::DynamicFactorRefused);
    }
}

void Formv::verifyWheelMaterial() {
    const QString material = session().navigator.stepOneChoices().wheelMaterialText;
    const Verification verdict = VerifyWheelMaterial(record(), toUtf8(material));
    ask(verdict.message);
    if (verdict.usable) {
        materialCheckedFor_ = materialInputs();
        materialTextCheckedFor_ = material;
        session().checks.pass("material", translatableText(verdict.message));
        setEntryOpen(ui_->Textρ1, true);
        ui_->cmdcha->setEnabled(true);
        // A ρ′ typed before gives η1 with the γ of now.
        if (!ui_->Textρ1->text().isEmpty()) {
            rhoChanged();
        }
    } else {
        session().navigator.goBack(WayBack::MaterialRefused);
    }
}

void Formv::rhoChanged() {
    efficiencyAnswer_.reset();
    // These are stored before the computation, so a failed ρ′ still counts as worked for this γ
    // and is not redone on the next arrival.
    efficiencyWorkedFor_ = efficiencyInputs();
    // The η accepted for another ρ′ or γ is no longer current.
    ui_->Textη->clear();
    setResultState(ui_->Textη, ResultState::None);
    const auto efficiencies = ComputeMeshEfficiency(record(), toUtf8(ui_->Textρ1->text()));
    // With no result, every η box is cleared and "计算η" closes, so a stale η1 can never feed the
    // total.
    if (efficiencies) {
        ui_->Textη1->setText(toQt(efficiencies->eta1));
        ui_->Textη2->setText(toQt(efficiencies->eta2));
        ui_->Textη3->setText(toQt(efficiencies->eta3));
        for (QLineEdit* box : {ui_->Textη1, ui_->Textη2, ui_->Textη3}) {
            setResultState(box, ResultState::Current);
        }
        ui_->cmdη->setEnabled(true);
    } else {
        for (QLineEdit* box : {ui_->Textη1, ui_->Textη2, ui_->Textη3, ui_->Textη}) {
            box->clear();
            setResultState(box, ResultState::None);
        }
        ui_->cmdη->setEnabled(false);
    }
    // Any change of ρ′ closes "显示参数" until the total η is accepted again.
    showButton()->setEnabled(false);
    withdrawList();
}

void Formv::computeTotalEfficiency() {
    const TotalEfficiency efficiency = ComputeTotalEfficiency(record());
    // The answer is kept for efficiencyAnswer(); "no" sends the user back instead of opening
    // "显示参数".
    efficiencyAnswer_ = ask(efficiency.question) == Interaction::Answer::Yes;
    if (*efficiencyAnswer_) {
        ui_->Textη->setText(toQt(efficiency.etaText));
        setResultState(ui_->Textη, ResultState::Current);
        showButton()->setEnabled(true);
    } else {
        session().navigator.goBack(WayBack::EfficiencyRejected);
    }
}

void Formv::showParameters() {
    nextButton()->setEnabled(true);
    const QString previous = session().navigator.listOf(3);
    // The list is built from step 3's list each time, not from this window's own, so pressing
    // again does not add the step 4 lines twice.
    setListText(toQt(ComposeListStep4(toUtf8(previous), record())));
}
