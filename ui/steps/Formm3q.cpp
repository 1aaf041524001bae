#include "steps/Formm3q.h"

#include "calc/ContactSizing.h"
#include "calc/MaterialTables.h"
#include "calc/ThreadsAndLoad.h"
#include "design/CandidateTable.h"
#include "design/CheckVerdicts.h"
#include "dialogs/CandidateDialog.h"
#include "dialogs/DialogPlacement.h"
#include "entries/FocusWatcher.h"
#include "entries/LookUpButton.h"
#include "entries/NumericEntry.h"
#include "entries/ResultBox.h"
#include "entries/WindowLook.h"
#include "pictures/ReferencePicture.h"
#include "record/NumberText.h"
#include "record/ParameterList.h"
#include "session/Text.h"
#include "ui_Formm3q.h"

#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The picture is 10260 twips high, the viewport 4950: 5350 twips of travel.
constexpr int kScrollTravel = 5350;
constexpr double kTwipsPerPixel = 15;
// The h the candidate table assumes until step 5 has one: the lower end of the
// advised 12～18, the end that gives the larger temperature rise.
constexpr std::string_view kAssumedHeatTransfer = "12";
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
    for (QLineEdit* entry :
         {ui_->TextZE, ui_->Textm3q1, ui_->Textm3q, ui_->Textq, ui_->Textd1, ui_->Textm}) {
        setEntryOpen(entry, false);
    }
    setEntryOpen(ui_->TextσH, true);

    showButton()->setEnabled(false);
    // The frame overlaps the scroll bar's left edge; the scroll bar stays on top.
    ui_->VSpic->raise();
    ui_->VSpic->setMaximum(kScrollTravel);
    ui_->VSpic->setTracking(true);

    focus_ = new FocusWatcher(this, session.interaction);
    // Made with the window (hidden), so that its controls are there from the start.
    candidates_ = new CandidateDialog(session.interaction, this);
    new LookUpButton(
        ui_->cmdChaBiaoσH, ui_->TextσH, session.interaction, session.lookedUp, "sigmaH",
        [this] { return LookUpAllowableContactStress(record(), wheelMaterialIndex()); }, focus_);
    new LookUpButton(
        ui_->cmdChaBiaoZE, ui_->TextZE, session.interaction, session.lookedUp, "ZE",
        [this] { return LookUpElasticCoefficient(wheelMaterialIndex()); }, focus_);
    connect(ui_->TextσH, &QLineEdit::textChanged, this, &Formm3q::sigmaHChanged);
    focus_->whenEntered(ui_->TextZE, [this] { checkSigmaH(); });
    connect(ui_->TextZE, &QLineEdit::textChanged, this, &Formm3q::zeChanged);
    connect(ui_->Textm3q1, &QLineEdit::textChanged, this, &Formm3q::openWormEntries);
    for (QLineEdit* entry : {ui_->Textm3q, ui_->Textq, ui_->Textd1}) {
        connect(entry, &QLineEdit::textChanged, this, &Formm3q::withdrawList);
    }
    connect(ui_->Textm, &QLineEdit::textChanged, this, &Formm3q::mChanged);
    connect(ui_->VSpic, &QScrollBar::valueChanged, this, &Formm3q::scrollPicture);
    connect(ui_->cmdCandidates, &QPushButton::clicked, this, &Formm3q::openCandidates);
    connect(candidates_, &CandidateDialog::chosen, this, &Formm3q::takeCandidate);
    connect(showButton(), &QPushButton::clicked, this, &Formm3q::showParameters);
    connect(nextButton(), &QPushButton::clicked, this,
            [this] { this->session().navigator.nextStep(3); });
    connect(endButton(), &QPushButton::clicked, this,
            [this] { this->session().navigator.endApplication(this); });
    connectDesignButtons();
}

Formm3q::~Formm3q() = default;

bool Formm3q::prepareCandidatesPiece() {
    return candidates_ && candidates_->prepareNextPiece();
}

void Formm3q::showHint(const std::optional<QString>& hint) {
    if (hint) {
        ui_->Label2->setText(*hint);
        ui_->Label2->adjustSize();
    }
}

QList<StepWindow::CaptionText> Formm3q::captionsAhead() const {
    QList<CaptionText> captions;
    std::optional<std::string> last;
    const auto sample = sampleDesign();
    for (int wheel = 1; wheel <= static_cast<int>(kWheelMaterials.size()); ++wheel) {
        auto hint = ContactStressHint(wheel, sample);
        if (hint && hint != last) {
            captions.append(captionAhead(ui_->Label2, *hint));
            last = std::move(hint);
        }
    }
    return captions;
}

int Formm3q::wheelMaterialIndex() {
    return session().navigator.stepOneChoices().wheelMaterialIndex;
}

// Every result of this window is computed from [σH]: the required m³q, the
// list and the candidate table go with its old value.
void Formm3q::sigmaHChanged() {
    setEntryOpen(ui_->TextZE, true);
    nextButton()->setEnabled(false);
    session().checks.withdraw("sigmaH");
    withdrawMinimum();
}

void Formm3q::checkSigmaH() {
    const EntryCheck check =
        CheckAllowableContactStress(record(), toUtf8(ui_->TextσH->text()), wheelMaterialIndex());
    if (check.accepted()) {
        const bool checkedBefore = session().checks.passed("sigmaH");
        session().checks.pass("sigmaH",
                              AllowableContactStressVerdict(record(), wheelMaterialIndex()));
        workedWith_ = earlierValues();
        // A minimum withdrawn with the old [σH] is computed again from the ZE typed.
        if (!checkedBefore && !minimumCurrent_ && !ui_->TextZE->text().isEmpty()) {
            zeChanged();
        }
        return;
    }
    ask(*check.rejection);
    activateWindow();
    focus_->refocus(ui_->TextσH);
    setEntryOpen(ui_->TextZE, false);
    setResultState(ui_->Textm3q1, ResultState::None);
}

void Formm3q::zeChanged() {
    // An emptied ZE gives no minimum (a minimum of 0 would pass any worm row).
    if (ui_->TextZE->text().isEmpty()) {
        withdrawMinimum();
        return;
    }
    // The minimum is computed with a checked [σH] only. The check runs when ZE
    // is entered; a focus that came into ZE from another window (a dialog,
    // the candidate table) did not run it: it runs now.
    if (!session().checks.passed("sigmaH")) {
        // Accepted, the check computes the minimum of a ZE typed itself.
        checkSigmaH();
        if (!session().checks.passed("sigmaH") || !ui_->TextZE->text().isEmpty()) {
            return;
        }
    }
    const RequiredM3q required = ComputeRequiredM3q(record(), toUtf8(ui_->TextZE->text()));
    if (required.refusal) {
        // Nothing was computed: the minimum of the former ZE goes.
        withdrawMinimum();
        ask(*required.refusal);
    } else {
        withdrawList();
        ui_->Textm3q1->setText(toQt(required.text));
        setResultState(ui_->Textm3q1, ResultState::Current);
        minimumCurrent_ = true;
        workedWith_ = earlierValues();
        showButton()->setEnabled(mTyped_);
        // An open candidate table follows the new minimum.
        if (candidates_ && candidates_->isVisible()) {
            showCandidates();
        }
    }
    nextButton()->setEnabled(false);
}

// The required m³q no longer follows from the entries: the box shows nothing,
// and what carries it on closes as before it was first computed.
void Formm3q::withdrawMinimum() {
    minimumCurrent_ = false;
    ui_->Textm3q1->clear();
    setResultState(ui_->Textm3q1, ResultState::None);
    showButton()->setEnabled(false);
    withdrawList();
    if (candidates_) {
        candidates_->close();
    }
}

// The step 3 lines no longer follow from the entries: the list is again the
// one handed on from step 2 and "下一步" closes until "显示参数" is pressed.
void Formm3q::withdrawList() {
    nextButton()->setEnabled(false);
    const QString handedOn = session().navigator.listOf(2);
    if (listText() != handedOn) {
        setListText(handedOn);
    }
}

void Formm3q::mChanged() {
    mTyped_ = true;
    withdrawList();
    showButton()->setEnabled(minimumCurrent_);
}

void Formm3q::openWormEntries() {
    if (ui_->Textm3q1->text().isEmpty()) {
        return;
    }
    for (QLineEdit* entry : {ui_->Textm3q, ui_->Textq, ui_->Textd1, ui_->Textm}) {
        setEntryOpen(entry, true);
    }
    ui_->cmdCandidates->setEnabled(true);
}

CandidateDialog* Formm3q::candidateDialog() const {
    return candidates_ && candidates_->isVisible() ? candidates_.data() : nullptr;
}

void Formm3q::openCandidates() {
    // The table starts from the required m³q of [σH] and ZE as typed: without
    // either, or with a ZE of 0, there is none; the entry that lacks it gets
    // the focus, as after the run's own refusal.
    if (const auto stop =
            RequiredM3qEntriesStop(toUtf8(ui_->TextσH->text()), toUtf8(ui_->TextZE->text()))) {
        ask(Message{MessageStyle::Exclamation, stop->text});
        activateWindow();
        QLineEdit* entry =
            stop->where == "ZE" && ui_->TextZE->isEnabled() ? ui_->TextZE : ui_->TextσH;
        focus_->refocus(entry);
        return;
    }
    // A minimum withdrawn since (another [σH]): the engineer's way to a new
    // one is into ZE, where [σH] is checked; the table opens once it is shown.
    if (!minimumCurrent_) {
        focus_->enterThen(ui_->TextZE, [this] {
            if (minimumCurrent_) {
                openCandidates();
            }
        });
        return;
    }
    const bool first = !placed_;
    candidates_->prepare();
    if (const auto refusal = showCandidates()) {
        ask(*refusal);
        return;
    }
    if (first) {
        // Beside step 3 where the screen has room, else over the picture:
        // the entries it fills stay in sight.
        placeBeside(candidates_, this, ui_->Frame2);
        // Not shown yet, the dialog gets its client area at that point and a
        // window manager sets its title bar above it: over step 3, one title
        // bar lower, so that the bar leaves the entries in sight.
        const int titleBar = geometry().top() - frameGeometry().top();
        if (titleBar > 0 && frameGeometry().intersects(candidates_->geometry())) {
            candidates_->move(candidates_->pos() + QPoint(0, titleBar));
        }
        placed_ = true;
    }
    candidates_->show();
    candidates_->raise();
    candidates_->activateWindow();
}

// The table for the record as it stands: from the required m³q shown, each
// row worked with the later steps' own values and answers "yes".
std::optional<Message> Formm3q::showCandidates() {
    const StepOneChoices choices = session().navigator.stepOneChoices();
    RequiredM3qPoint point;
    point.result.record = record();
    point.wheelMaterialIndex = choices.wheelMaterialIndex;
    point.wormMaterialIndex = choices.wormMaterialIndex;
    point.workingCondition = choices.workingCondition;
    if (choices.workingCondition >= 0 &&
        choices.workingCondition < static_cast<int>(kWorkingConditions.size())) {
        point.result.choices.workingCondition =
            kWorkingConditions[static_cast<std::size_t>(choices.workingCondition)];
    }
    point.result.choices.wheelMaterial = toUtf8(choices.wheelMaterialText);
    point.result.choices.loadCharacter = toUtf8(choices.loadCharacter);

    const bool hEntered = record().hHeat != 0;
    const std::string h = hEntered ? numberText(record().hHeat) : std::string(kAssumedHeatTransfer);
    Design rest;
    rest.set("hHeat", h);
    QString note =
        tr("各行的ρ′、YF由表中查取；实际效率与初定效率是否接近、温升是否符合要求均按“是”计算。");
    if (choices.workingCondition == kClosedDrive) {
        note += hEntered ? tr("温升按第5步输入的表面传热系数h=%1计算。").arg(toQt(h))
                         : tr("第5步尚未输入表面传热系数h，温升按h=%1估算。").arg(toQt(h));
    }
    note += tr("灰色的行在所示步骤停止，鼠标停在行上可见原因。");
    CandidateTable table = ComputeCandidateTable(point, rest);
    if (table.before) {
        // The required m³q itself gives no table: the dialog goes, as with no minimum.
        candidates_->close();
        const DesignStop& stop = table.before->stop;
        return Message{stop.style.value_or(MessageStyle::Exclamation), stop.text, stop.source,
                       stop.args};
    }
    candidates_->showTable(std::move(table), note);
    return std::nullopt;
}

void Formm3q::takeCandidate(const QString& m3q, const QString& q, const QString& d1,
                            const QString& m) {
    // Typed as the engineer types them: each entry's change rule runs.
    ui_->Textm3q->setText(m3q);
    ui_->Textq->setText(q);
    ui_->Textd1->setText(d1);
    ui_->Textm->setText(m);
    activateWindow();
    ui_->Textm->setFocus();
}

std::array<float, 7> Formm3q::earlierValues() {
    const DesignRecord& r = record();
    return {r.sigmaHLow,
            r.sigmaHHigh,
            r.K,
            r.T2,
            static_cast<float>(r.z2),
            r.coefZ1,
            static_cast<float>(wheelMaterialIndex())};
}

void Formm3q::showEvent(QShowEvent* event) {
    StepWindow::showEvent(event);
    if (earlierValues() != workedWith_ && (session().checks.passed("sigmaH") || minimumCurrent_)) {
        session().checks.withdraw("sigmaH");
        withdrawMinimum();
    }
}

void Formm3q::hideEvent(QHideEvent* event) {
    // The table belongs to step 3: it goes when the window does.
    if (candidates_ && !event->spontaneous()) {
        candidates_->close();
    }
    StepWindow::hideEvent(event);
}

void Formm3q::showParameters() {
    if (const auto missing = CheckWormParameters(
            toUtf8(ui_->Textq->text()), toUtf8(ui_->Textd1->text()), toUtf8(ui_->Textm->text()))) {
        ask(missing->message);
        QLineEdit* const entries[] = {ui_->Textq, ui_->Textd1, ui_->Textm};
        activateWindow();
        focus_->refocus(entries[static_cast<int>(missing->entry)]);
        return;
    }
    TakeWormParameters(record(), toUtf8(ui_->Textq->text()), toUtf8(ui_->Textd1->text()),
                       toUtf8(ui_->Textm->text()));
    const QString previous = session().navigator.listOf(2);
    setListText(toQt(ComposeListStep3(toUtf8(previous), record())));
    nextButton()->setEnabled(true);
}

void Formm3q::scrollPicture(int value) {
    ui_->picZEm3q->move(0, -qRound(value / kTwipsPerPixel));
}
