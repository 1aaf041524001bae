/*
 * Base of the interpolation dialogs. A subclass sets up its form and calls connectControls once.
 * After that, the base drives the buttons it finds by their names: when asked to compute, it calls
 * the subclass's interpolate() and shows either the result or the refusal message. Closing goes
 * through the session navigator with the dialog's step. closeEvent accepts only after closeDialog
 * has set closing_, or while the application is ending, and reject does nothing.
 */
#include "dialogs/InterpolationDialog.h"

#include "entries/NumericEntry.h"
#include "entries/ResultBox.h"
#include "entries/WindowFrame.h"
#include "entries/WindowLook.h"
#include "session/Text.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

InterpolationDialog::InterpolationDialog(Session& session, int step, QWidget* parent)
    : QDialog(parent), session_(session), step_(step) {}

QPushButton* InterpolationDialog::button(const char* name) const {
    return findChild<QPushButton*>(QLatin1String(name));
}

// Must run after setupUi. The form must hold buttons named cmdJS, cmdCle and cmdEnd, since each is
// looked up among the dialog's children by name.
void InterpolationDialog::connectControls(const Controls& controls) {
    controls_ = controls;
    applyWindowFonts(this);
    prepareWindow(this);
    for (QLineEdit* entry : controls_.rows) {
        installNumericKeyFilter(entry);
        setEntryOpen(entry, true);
    }
    installNumericKeyFilter(controls_.abscissa);
    setEntryOpen(controls_.abscissa, false);
    setEntryOpen(controls_.result, false);
    // Return in an entry presses no button: no button is a default one.
    for (QPushButton* each : findChildren<QPushButton*>()) {
        each->setAutoDefault(false);
        each->setDefault(false);
    }

    connect(controls_.lastOfSecondRow, &QLineEdit::textChanged, this,
            [this] { setEntryOpen(controls_.abscissa, true); });
    connect(controls_.abscissa, &QLineEdit::textChanged, this,
            [this] { button("cmdJS")->setEnabled(true); });
    connect(button("cmdJS"), &QPushButton::clicked, this, &InterpolationDialog::compute);
    connect(button("cmdCle"), &QPushButton::clicked, this, &InterpolationDialog::clearAll);
    connect(button("cmdEnd"), &QPushButton::clicked, this, &InterpolationDialog::closeDialog);
}

void InterpolationDialog::compute() {
    const Interpolated value = interpolate();
    if (value.refusal) {
        // Two rows with the same abscissa give no line: no result is shown.
        session_.interaction.message(this, *value.refusal);
        return;
    }
    // Only a successful computation marks the result current and enables "清除".
    controls_.result->setText(toQt(value.text));
    setResultState(controls_.result, ResultState::Current);
    button("cmdCle")->setEnabled(true);
}

void InterpolationDialog::clearAll() {
    // Emptying the entries raises their changes, which open the abscissa and
    // "计算" again; closing them comes after, so the dialog ends as it opened.
    for (QLineEdit* entry : controls_.rows) {
        entry->clear();
    }
    controls_.abscissa->clear();
    controls_.result->clear();
    setEntryOpen(controls_.abscissa, false);
    setResultState(controls_.result, ResultState::None);
    button("cmdJS")->setEnabled(false);
}

void InterpolationDialog::closeDialog() {
    // Set before asking the navigator, so that any close event this causes is accepted by
    // closeEvent.
    closing_ = true;
    session_.navigator.closeDialog(step_);
}

// Left empty, so QDialog's own rejecting and hiding never run.
void InterpolationDialog::reject() {}

void InterpolationDialog::closeEvent(QCloseEvent* event) {
    if (closing_ || applicationEnding()) {
        event->accept();
    } else {
        event->ignore();
    }
}
