/*
 * Provides the step-4 interpolation dialog on the InterpolationDialog base. It reads seven entries
 * as numbers and passes them in a fixed order to InterpolateFrictionAngle.
 */
#include "dialogs/FormCha.h"

#include "record/EntryValue.h"
#include "session/Text.h"
#include "ui_FormCha.h"

namespace {
float valueOf(const QLineEdit* entry) {
    // The entry's text goes to UTF-8 and is parsed by entrySingle, so whatever that parser does
    // with blank or invalid text decides the value.
    return entrySingle(toUtf8(entry->text()));
}
} // namespace

FormCha::FormCha(Session& session, QWidget* parent)
    : InterpolationDialog(session, 4, parent), ui_(std::make_unique<Ui::FormCha>()) {
    ui_->setupUi(this);
    connectControls(
        {{ui_->TextFvs, ui_->TextFρ1D, ui_->TextFρ1F, ui_->TextBvs, ui_->TextBρ1D, ui_->TextBρ1F},
         ui_->TextBρ1F,
         ui_->TextJvs,
         ui_->TextJρ1});
}

FormCha::~FormCha() = default;

Interpolated FormCha::interpolate() const {
    // The seven values go in the order F, B, J; TextJρ1 is not read.
    return InterpolateFrictionAngle({valueOf(ui_->TextFvs), valueOf(ui_->TextFρ1D),
                                     valueOf(ui_->TextFρ1F), valueOf(ui_->TextBvs),
                                     valueOf(ui_->TextBρ1D), valueOf(ui_->TextBρ1F),
                                     valueOf(ui_->TextJvs)});
}
