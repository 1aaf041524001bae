/*
 * Step 5 of the design: the tooth form factor entry YF gives the bending stress σF, "σFX" judges
 * it against the allowable stress, and when the step 1 working condition is 1 a thermal balance
 * follows with the heat transfer entry h and the temperature rise check. "显示参数" composes the step
 * 5 list from the list step 4 handed on and opens the outputs: save, print, sheet, drawings and
 * model. The window keeps one order: each edit of an entry withdraws every verdict that follows
 * it, puts back the handed-on list and closes the outputs and "结束", so a list can only be shown
 * for checks that all still hold. Verdicts are kept in session().checks under "bending" and
 * "temperature", where the sheet reads them.
 */
#include "steps/FormSigmaF.h"

#include "ShownText.h"

#include "calc/BendingCheck.h"
#include "calc/ThermalBalance.h"
#include "design/CheckVerdicts.h"
#include "design/DesignResult.h"
#include "entries/LookUpButton.h"
#include "entries/NumericEntry.h"
#include "entries/ResultBox.h"
#include "entries/WindowLook.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"
#include "record/ParameterList.h"
#include "session/Text.h"
#include "ui_FormSigmaF.h"

namespace {

// adjustSize makes the label as wide as its new text.
void setCaption(QLabel* label, const std::string& text) {
    label->setText(shownText(text));
    label->adjustSize();
}

// "插入法" is drawn in the 3-D highlight colour.
void showHighlight(QWidget* button) {
    // The Button colour is set in all three groups so the highlight stays when the window is
    // inactive or the button disabled.
    QPalette palette = button->palette();
    const QColor light = button->window()->palette().color(QPalette::Active, QPalette::Light);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, light);
    }
    button->setPalette(palette);
}

// The step 1 choices as the list's step 1 lines name them.
StepOneChoiceTexts stepOneChoiceTexts(const std::string& list) {
    // Finds "·" followed by the label and takes the rest of that line up to "\r\n"; a missing
    // label gives an empty text, and on the last line find returns npos, so substr takes
    // everything to the end.
    const auto lineAfter = [&list](const std::string& label) {
        const std::size_t start = list.find("·" + label);
        if (start == std::string::npos) {
            return std::string();
        }
        // The marker's length in bytes, since "·" is more than one byte in UTF-8.
        const std::size_t from = start + std::string("·").size() + label.size();
        return list.substr(from, list.find("\r\n", from) - from);
    };
    return {lineAfter("系统工作条件："), lineAfter("系统载荷性质："), lineAfter("蜗轮材料："),
            lineAfter("蜗杆材料：")};
}

} // namespace

FormSigmaF::FormSigmaF(Session& session, QWidget* parent)
    : StepWindow(session, 5, parent), ui_(std::make_unique<Ui::FormSigmaF>()),
      output_(session.interaction), sheetOutput_(session.interaction),
      drawingOutput_(session.interaction), modelOutput_(session.interaction) {
    // setupUi must come first: every later step reaches its controls through ui_.
    ui_->setupUi(this);
    applyFonts();
    prepareWindow(this);
    ui_->Picture1->setPixmap(ReferencePicture::toothFormFactor());
    showAsListBox(ui_->Textbiao5);
    showHighlight(ui_->cmdcha);
    // The result boxes start with no verdict shown.
    for (QLineEdit* box : {ui_->TextσF, ui_->TextσFX, ui_->TextΔt}) {
        setResultState(box, ResultState::None);
    }
    installNumericKeyFilter(ui_->TextYF);
    installNumericKeyFilter(ui_->Texth);
    ui_->TextYF->setFocus();
    new LookUpButton(ui_->cmdChaBiaoYF, ui_->TextYF, session.interaction, session.lookedUp, "YF",
                     [this] { return LookUpFormFactor(record()); });

    // Every edit of YF withdraws the bending verdict and derives σF again.
    connect(ui_->TextYF, &QLineEdit::textChanged, this, &FormSigmaF::toothFormFactorChanged);
    connect(ui_->cmdcha, &QPushButton::clicked, this,
            [this] { this->session().navigator.openDialog(5); });
    connect(ui_->cmdσFX, &QPushButton::clicked, this, &FormSigmaF::checkBendingStrength);
    connect(ui_->Texth, &QLineEdit::textChanged, this, &FormSigmaF::heatTransferChanged);
    connect(ui_->cmdΔt, &QPushButton::clicked, this, &FormSigmaF::checkTemperatureRise);
    connect(ui_->cmdCan, &QPushButton::clicked, this, &FormSigmaF::showParameters);
    connect(ui_->cmdSave, &QPushButton::clicked, this, [this] {
        // The design counts as kept only when saving succeeded.
        if (output_.save(this, listText())) {
            this->session().navigator.designKept();
        }
    });
    connect(ui_->cmdPrint, &QPushButton::clicked, this,
            [this] { output_.print(this, listText()); });
    connect(ui_->cmdSheet, &QPushButton::clicked, this, &FormSigmaF::saveSheet);
    connect(ui_->cmdDrawing, &QPushButton::clicked, this, &FormSigmaF::saveDrawings);
    connect(ui_->cmdModel, &QPushButton::clicked, this, &FormSigmaF::saveModel);
    connect(ui_->cmdEnd, &QPushButton::clicked, this,
            [this] { this->session().navigator.endApplication(this); });
    connectDesignButtons();
}

FormSigmaF::~FormSigmaF() = default;

// As on every step window, but the small buttons are 9 pt bold.
void FormSigmaF::applyFonts() {
    // The common fonts first, so that the bold 9 pt ones below override them.
    applyWindowFonts(this);
    for (QPushButton* button : {ui_->cmdcha, ui_->cmdSave, ui_->cmdPrint, ui_->cmdChaBiaoYF,
                                ui_->cmdSheet, ui_->cmdDrawing, ui_->cmdModel}) {
        button->setFont(songFont(9, true));
    }
}

// New geometry from step 4 invalidates the temperature rise and the housing area caption, and σF
// is derived again from the YF text still in its entry.
void FormSigmaF::showGeometry(const GeometryTexts& texts) {
    setCaption(ui_->Label6, texts.a);
    setCaption(ui_->Label2, texts.d1);
    setCaption(ui_->Label4, texts.da1);
    setCaption(ui_->Label3, texts.d2);
    setCaption(ui_->Label5, texts.da2);
    setCaption(ui_->Label7, texts.Zv);
    setCaption(ui_->Label8, texts.Ygamma);
    withdrawTemperatureRise();
    ui_->Frame3->setEnabled(false);
    setCaption(ui_->Label12, {});
    toothFormFactorChanged();
}

QList<StepWindow::CaptionText> FormSigmaF::captionsAhead() const {
    // Computed from a sample design so the window can give texts while it is still hidden; they
    // serve for drawing glyphs ahead.
    DesignRecord sample = sampleDesign();
    const GeometryTexts texts = ComputeMainGeometry(sample).texts;
    return {captionAhead(ui_->Label6, texts.a),     captionAhead(ui_->Label2, texts.d1),
            captionAhead(ui_->Label4, texts.da1),   captionAhead(ui_->Label3, texts.d2),
            captionAhead(ui_->Label5, texts.da2),   captionAhead(ui_->Label7, texts.Zv),
            captionAhead(ui_->Label8, texts.Ygamma)};
}

// The verdict on [σF] no longer holds for the entries: the box shows none,
// and what carries it on closes as before the check first passed.
void FormSigmaF::withdrawBendingCheck() {
    // The temperature verdict is left recorded here; checkBendingStrength reads it back when the
    // bending check passes again.
    session().checks.withdraw("bending");
    ui_->TextσFX->clear();
    setResultState(ui_->TextσFX, ResultState::None);
    ui_->Frame3->setEnabled(false);
    ui_->cmdCan->setEnabled(false);
    withdrawList();
}

void FormSigmaF::withdrawTemperatureRise() {
    session().checks.withdraw("temperature");
    temperatureAnswer_.reset();
    ui_->TextΔt->clear();
    setResultState(ui_->TextΔt, ResultState::None);
    ui_->cmdCan->setEnabled(false);
    withdrawList();
}

// The step 5 lines no longer follow from the entries: the list is again the
// one handed on from step 4, and the outputs of the list close until
// "显示参数" is pressed again.
void FormSigmaF::withdrawList() {
    for (QPushButton* output :
         {ui_->cmdSave, ui_->cmdPrint, ui_->cmdSheet, ui_->cmdDrawing, ui_->cmdModel}) {
        output->setEnabled(false);
    }
    // Set only when it differs from the text already shown.
    const QString handedOn = session().navigator.listOf(4);
    if (listText() != handedOn) {
        setListText(handedOn);
    }
}

void FormSigmaF::toothFormFactorChanged() {
    // Withdrawn first, so even a YF that cannot be used leaves no bending verdict standing.
    withdrawBendingCheck();
    const ToothFormFactor factor = SetToothFormFactor(record(), toUtf8(ui_->TextYF->text()));
    // A refused stress is shown to the engineer, then σF is left without state and "σFX" closed.
    if (factor.usable && factor.stress.refusal) {
        ask(*factor.stress.refusal);
    }
    if (factor.usable && !factor.stress.refusal) {
        ui_->TextσF->setText(toQt(factor.stress.text));
        setResultState(ui_->TextσF, ResultState::Current);
        ui_->cmdσFX->setEnabled(true);
    } else {
        setResultState(ui_->TextσF, ResultState::None);
        ui_->cmdσFX->setEnabled(false);
    }
    // "结束" closes on every change until "显示参数" is pressed again.
    ui_->cmdEnd->setEnabled(false);
}

void FormSigmaF::checkBendingStrength() {
    const StepOneChoices choices = session().navigator.stepOneChoices();
    ComputeAllowableBendingStress(record(), choices.wheelMaterialIndex);
    const BendingVerdict verdict = JudgeBendingStrength(record());
    // The message is shown whether or not the check passes; a failure sends the engineer back
    // without recording a verdict.
    ask(verdict.message);
    if (!verdict.passed) {
        session().navigator.goBack(WayBack::BendingFailed);
        return;
    }
    session().checks.pass("bending", translatableText(verdict.message));
    setResultState(ui_->TextσFX, ResultState::Current);
    ui_->TextσFX->setText(toQt(verdict.allowableText));
    // Working condition 1 needs the thermal balance before the parameters can be shown; with any
    // other condition "显示参数" opens at once.
    if (choices.workingCondition == 1) {
        openThermalBalance();
        // A rise accepted for this h and geometry still stands.
        ui_->cmdCan->setEnabled(session().checks.passed("temperature"));
    } else {
        ui_->Frame3->setEnabled(false);
        ui_->cmdCan->setEnabled(true);
    }
}

void FormSigmaF::openThermalBalance() {
    ui_->Frame3->setEnabled(true);
    ui_->Texth->setEnabled(true);
    setCaption(ui_->Label12, EstimateHousingArea(record()));
}

void FormSigmaF::heatTransferChanged() {
    withdrawTemperatureRise();
    // A usable h opens "Δt"; anything else closes it and clears the rise's state.
    if (SetHeatTransferCoefficient(record(), toUtf8(ui_->Texth->text()))) {
        ui_->cmdΔt->setEnabled(true);
    } else {
        ui_->cmdΔt->setEnabled(false);
        setResultState(ui_->TextΔt, ResultState::None);
    }
    ui_->cmdCan->setEnabled(false);
    ui_->cmdEnd->setEnabled(false);
}

void FormSigmaF::checkTemperatureRise() {
    // A refusal from the computation is shown and treated as a refused rise; no judgement is made.
    if (const auto refusal = ComputeTemperatureRise(record())) {
        ask(*refusal);
        refuseTemperatureRise();
        return;
    }
    const TemperatureJudgement judgement = JudgeTemperatureRise(record());
    const Interaction::Answer answer = ask(judgement.message);
    // The engineer's answer is remembered only for a rise within the limits.
    if (judgement.verdict == TemperatureVerdict::WithinLimits) {
        temperatureAnswer_ = answer != Interaction::Answer::No;
    }
    // BelowLimit is accepted whatever the answer; WithinLimits is accepted unless the answer is
    // No; every other verdict is refused and the cooling advice shown.
    const bool accepted = judgement.verdict == TemperatureVerdict::BelowLimit ||
                          (judgement.verdict == TemperatureVerdict::WithinLimits &&
                           answer != Interaction::Answer::No);
    if (accepted) {
        acceptTemperatureRise(toQt(judgement.acceptedText));
    } else {
        ask(CoolingAdvice());
        refuseTemperatureRise();
    }
}

void FormSigmaF::acceptTemperatureRise(const QString& text) {
    session().checks.pass("temperature", TemperatureRiseVerdict(record()));
    setResultState(ui_->TextΔt, ResultState::Current);
    ui_->TextΔt->setText(text);
    ui_->cmdCan->setEnabled(true);
}

void FormSigmaF::refuseTemperatureRise() {
    session().checks.withdraw("temperature");
    ui_->cmdΔt->setEnabled(false);
    ui_->TextΔt->clear();
    setResultState(ui_->TextΔt, ResultState::None);
    ui_->cmdCan->setEnabled(false);
    ui_->cmdEnd->setEnabled(false);
    // The window comes to the front with h selected, ready for a new value.
    activateWindow();
    ui_->Texth->setFocus();
    ui_->Texth->selectAll();
}

void FormSigmaF::showParameters() {
    // Frame3 is enabled only after a passed bending check with working condition 1, so it tells
    // whether the thermal balance belongs in the list.
    const bool withThermalBalance = ui_->Frame3->isEnabled();
    ui_->cmdEnd->setEnabled(true);
    ui_->cmdPrint->setEnabled(true);
    ui_->cmdSave->setEnabled(true);
    ui_->cmdSheet->setEnabled(true);
    ui_->cmdDrawing->setEnabled(true);
    ui_->cmdModel->setEnabled(true);
    const QString previous = session().navigator.listOf(4);
    // Composed from step 4's list, not the one shown, so pressing again does not add the step 5
    // lines twice.
    setListText(toQt(ComposeListStep5(toUtf8(previous), record(), withThermalBalance)));
}

// The sheet of the design as this window shows it: the record, the step 1
// choices as the list names them, the list itself and the entries that hold
// looked-up texts.
DesignResult FormSigmaF::shownDesign() {
    DesignResult design;
    design.outcome = DesignOutcome::Complete;
    design.record = record();
    design.list = toUtf8(listText());
    // The choices are read back from the step 1 lines of the list text.
    design.choices = stepOneChoiceTexts(design.list);
    design.lookedUp = session().lookedUp.entries();
    design.verdicts = session().checks.verdicts();
    return design;
}

void FormSigmaF::saveSheet() {
    // Only saving the sheet, like saving the list, marks the design kept; the drawings and the
    // model do not.
    if (sheetOutput_.save(this, shownDesign())) {
        session().navigator.designKept();
    }
}

// The drawings of the same design: the worm wheel and the worm.
void FormSigmaF::saveDrawings() {
    drawingOutput_.save(this, shownDesign());
}

// The solid model of the same design: the worm and the wheel in mesh.
void FormSigmaF::saveModel() {
    modelOutput_.save(this, shownDesign());
}
