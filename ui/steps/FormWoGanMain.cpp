/*
 * Runs the first design step. Each operating entry writes its value into the shared design record
 * as it is typed and withdraws what "显示参数" had computed. Each material or load-character choice is
 * judged at once and decides whether "显示参数" may be pressed. "显示参数" rechecks the entries, computes
 * the wheel speed and starts the parameter list. "下一步" opens only after that, and any later change
 * closes it again; the later steps read the four lists through choices().
 */
#include "steps/FormWoGanMain.h"

#include "ShownText.h"
#include "entries/ChoiceText.h"

#include "calc/MaterialTables.h"
#include "entries/FocusWatcher.h"
#include "entries/NumericEntry.h"
#include "entries/ResultBox.h"
#include "entries/WindowLook.h"
#include "pictures/ReferencePicture.h"
#include "pictures/SongFont.h"
#include "record/EntryValue.h"
#include "record/FieldReader.h"
#include "record/ParameterList.h"
#include "session/Text.h"
#include "ui_FormWoGanMain.h"

FormWoGanMain::FormWoGanMain(Session& session, QWidget* parent)
    : StepWindow(session, 1, parent), ui_(std::make_unique<Ui::FormWoGanMain>()) {
    ui_->setupUi(this);
    applyWindowFonts(this);
    for (QComboBox* list : {ui_->Combo1, ui_->Combo2, ui_->Combo3, ui_->Combo4}) {
        list->setFont(songFont(9, true));
    }
    // The lists are empty until this call, so it has to come before any index is set below.
    fillLists();
    if (ReferencePicture::materialsAtHand()) {
        showMaterials();
    }

    for (QLineEdit* entry : {ui_->TextP1, ui_->Texti, ui_->Textn1, ui_->TextYear, ui_->Texth}) {
        installNumericKeyFilter(entry);
    }
    // Every change withdraws what "显示参数" computed from the entry: the list,
    // and for n1 and i the wheel speed.
    connect(ui_->TextP1, &QLineEdit::textChanged, this, [this] {
        withdrawResults(false);
        readField(ui_->TextP1, record().P1);
    });
    connect(ui_->Texti, &QLineEdit::textChanged, this, [this] {
        withdrawResults(true);
        readField(ui_->Texti, record().ratio);
    });
    connect(ui_->Textn1, &QLineEdit::textChanged, this, [this] {
        withdrawResults(true);
        readField(ui_->Textn1, record().n1);
    });
    connect(ui_->TextYear, &QLineEdit::textChanged, this, [this] {
        withdrawResults(false);
        readField(ui_->TextYear, record().lifeYears);
    });
    connect(ui_->Texth, &QLineEdit::textChanged, this, [this](const QString& text) {
        withdrawResults(false);
        // h is stored without a refusal here; its range is judged when the focus leaves the entry
        // and again by "显示参数".
        record().hoursPerDay = entrySingle(toUtf8(text));
    });
    // No rule judges the working condition in this window, so a new one only makes the shown
    // results stale.
    connect(ui_->Combo3, &QComboBox::activated, this, [this] { withdrawResults(false); });

    watcher_ = new FocusWatcher(this, session.interaction);
    watcher_->whenLeft(ui_->Texth, [this] { return CheckDailyHours(record().hoursPerDay); });

    connect(ui_->Combo1, &QComboBox::activated, this, &FormWoGanMain::wheelMaterialChosen);
    connect(ui_->Combo2, &QComboBox::activated, this, &FormWoGanMain::wormMaterialChosen);
    connect(ui_->Combo4, &QComboBox::activated, this, &FormWoGanMain::loadCharacterChosen);
    connect(ui_->cmdCan, &QPushButton::clicked, this, &FormWoGanMain::showParameters);
    connect(ui_->cmdNext, &QPushButton::clicked, this, [this] {
        // The operating data are checked again before moving on, even though the button opens only
        // after "显示参数".
        if (operatingDataGiven()) {
            this->session().navigator.nextStep(1);
        }
    });
    connect(ui_->cmdEnd, &QPushButton::clicked, this,
            [this] { this->session().navigator.endApplication(this); });
    connectDesignButtons();

    // Load: no icon, no close box; the step buttons off; every list at its
    // first item, which runs the choices once.
    prepareWindow(this);
    setResultState(ui_->Textn2, ResultState::None);
    showAsListBox(ui_->Textbiao1);
    ui_->cmdNext->setEnabled(false);
    ui_->cmdCan->setEnabled(false);
    ui_->Combo1->setCurrentIndex(0);
    // QComboBox::activated is emitted only on a user's choice, so each handler is called by hand
    // after its index is set; Combo3 has no handler to call.
    wheelMaterialChosen();
    ui_->Combo2->setCurrentIndex(0);
    wormMaterialChosen();
    ui_->Combo3->setCurrentIndex(0);
    ui_->Combo4->setCurrentIndex(0);
    loadCharacterChosen();
    ui_->TextP1->setFocus();
}

FormWoGanMain::~FormWoGanMain() = default;

namespace {

// A list item shows its text in the interface's language and keeps the
// Chinese text, which the rules and the design files go by.
void addChoice(QComboBox* list, std::string_view text) {
    const std::string chinese(text);
    list->addItem(shownText(chinese), toQt(chinese));
}

} // namespace

void FormWoGanMain::fillLists() {
    for (const auto condition : kWorkingConditions) {
        addChoice(ui_->Combo3, condition);
    }
    for (const auto character : kLoadCharacters) {
        addChoice(ui_->Combo4, character);
    }
    // Positions run from 0 through the table's size inclusive, so each material list gets one item
    // more than its table has entries.
    for (int position = 0; position <= static_cast<int>(kWheelMaterials.size()); ++position) {
        addChoice(ui_->Combo1, wheelMaterialItem(position));
    }
    for (int position = 0; position <= static_cast<int>(kWormMaterials.size()); ++position) {
        addChoice(ui_->Combo2, wormMaterialItem(position));
    }
}

void FormWoGanMain::showMaterials() {
    // A picture is set only on a label that has none, so a second call does not set it again.
    if (ui_->Picture1->pixmap().isNull()) {
        ui_->Picture1->setPixmap(ReferencePicture::materials());
    }
}

StepOneChoices FormWoGanMain::choices() const {
    // The braces fill StepOneChoices in its field order: wheel index, wheel text, load-character
    // text, working-condition index, worm index.
    return {ui_->Combo1->currentIndex(), choiceText(ui_->Combo1), choiceText(ui_->Combo4),
            ui_->Combo3->currentIndex(), ui_->Combo2->currentIndex()};
}

void FormWoGanMain::readField(QLineEdit* entry, float& field) {
    if (const auto refusal = ReadFieldValue(toUtf8(entry->text()), field)) {
        ask(*refusal);
        // The whole refused text is selected, so the next keystroke replaces it.
        entry->setSelection(0, static_cast<int>(entry->text().size()));
    }
}

// The results of "显示参数" no longer follow from the entries: "下一步" closes
// and the boxes show nothing, as before the button was first pressed.
void FormWoGanMain::withdrawResults(bool wheelSpeed) {
    ui_->cmdNext->setEnabled(false);
    if (wheelSpeed) {
        ui_->Textn2->clear();
        setResultState(ui_->Textn2, ResultState::None);
    }
    // The list is set only when it holds text, so an empty list is not set again.
    if (!listText().isEmpty()) {
        setListText(QString());
    }
}

void FormWoGanMain::applyReadiness(StepReadiness readiness) {
    withdrawResults(false);
    // "显示参数" opens only for a ready choice; otherwise both buttons close.
    if (readiness == StepReadiness::Ready) {
        ui_->cmdCan->setEnabled(true);
    } else {
        ui_->cmdCan->setEnabled(false);
        ui_->cmdNext->setEnabled(false);
    }
}

void FormWoGanMain::wheelMaterialChosen() {
    // The pair of materials is judged, not one alone: each chooser passes both indices, its own
    // list's index first.
    applyReadiness(
        ChooseWheelMaterial(record(), ui_->Combo1->currentIndex(), ui_->Combo2->currentIndex()));
}

void FormWoGanMain::wormMaterialChosen() {
    applyReadiness(
        ChooseWormMaterial(record(), ui_->Combo2->currentIndex(), ui_->Combo1->currentIndex()));
}

void FormWoGanMain::loadCharacterChosen() {
    withdrawResults(false);
    if (const auto refusal = CheckLoadCharacter(ui_->Combo4->currentIndex())) {
        ask(*refusal);
        // Setting the list by code counts as a choice too.
        ui_->Combo4->setCurrentIndex(kLoadCharacterFallback);
        // This call judges the fallback item as if it had been chosen.
        loadCharacterChosen();
    }
}

bool FormWoGanMain::operatingDataGiven() {
    const auto missing = CheckOperatingData(record());
    if (!missing) {
        return true;
    }
    ask(missing->message);
    // The array follows the order of the entry numbers that CheckOperatingData reports: P1, i, n1,
    // years, h.
    QLineEdit* const entries[] = {ui_->TextP1, ui_->Texti, ui_->Textn1, ui_->TextYear, ui_->Texth};
    // The window is brought forward before the watcher moves the focus, since the message box may
    // have taken it.
    activateWindow();
    watcher_->refocus(entries[static_cast<int>(missing->entry)]);
    return false;
}

void FormWoGanMain::showParameters() {
    if (!operatingDataGiven()) {
        return;
    }
    // The list is computed from accepted texts only, as the design's run does:
    // a refused text still in its entry is refused again.
    for (QLineEdit* entry : {ui_->TextP1, ui_->Texti, ui_->Textn1, ui_->TextYear}) {
        // Each text is read into a scratch value, so the record keeps what the change handlers
        // stored; only a refusal counts here.
        float value = 0;
        if (const auto refusal = ReadFieldValue(toUtf8(entry->text()), value)) {
            ask(*refusal);
            activateWindow();
            watcher_->refocus(entry);
            return;
        }
    }
    // h is judged from the record, because its change handler stores it without a refusal.
    if (const auto refusal = CheckDailyHours(record().hoursPerDay)) {
        ask(*refusal);
        activateWindow();
        watcher_->refocus(ui_->Texth);
        return;
    }
    const WheelSpeed speed = ComputeWheelSpeed(record());
    // After a refused speed, n2 stays empty, the list stays withdrawn and "下一步" stays shut.
    if (speed.refusal) {
        ask(*speed.refusal);
        return;
    }
    ui_->Textn2->setText(toQt(speed.text));
    setResultState(ui_->Textn2, ResultState::Current);
    // The texts go in the order working condition, load character, wheel material, worm material,
    // the order that ComposeListStep1 takes them in.
    const StepOneChoiceTexts texts{toUtf8(choiceText(ui_->Combo3)), toUtf8(choiceText(ui_->Combo4)),
                                   toUtf8(choiceText(ui_->Combo1)),
                                   toUtf8(choiceText(ui_->Combo2))};
    setListText(toQt(ComposeListStep1(record(), texts)));
    // "下一步" opens only here, after the list has been built from the current entries.
    ui_->cmdNext->setEnabled(true);
}
