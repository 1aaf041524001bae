/*
 * Reads the form-factor dialog's two typed rows and its abscissa as numbers, and hands them to the
 * shared interpolation. The base dialog does the wiring, computing and clearing for step 5.
 */
#include "dialogs/FormCha2.h"

#include "record/EntryValue.h"
#include "session/Text.h"
#include "ui_FormCha2.h"

namespace {
float valueOf(const QLineEdit* entry) {
    return entrySingle(toUtf8(entry->text()));
}
} // namespace

FormCha2::FormCha2(Session& session, QWidget* parent)
    : InterpolationDialog(session, 5, parent), ui_(std::make_unique<Ui::FormCha2>()) {
    ui_->setupUi(this);
    // The four row entries are what "清除" empties. TextBYF, the second row's last entry, opens the
    // abscissa TextJZv, and results go into TextJYF.
    connectControls({{ui_->TextFZv, ui_->TextFYF, ui_->TextBZv, ui_->TextBYF},
                     ui_->TextBYF,
                     ui_->TextJZv,
                     ui_->TextJYF});
}

FormCha2::~FormCha2() = default;

Interpolated FormCha2::interpolate() const {
    return InterpolateFormFactor({valueOf(ui_->TextFZv), valueOf(ui_->TextFYF),
                                  valueOf(ui_->TextBZv), valueOf(ui_->TextBYF),
                                  valueOf(ui_->TextJZv)});
}
