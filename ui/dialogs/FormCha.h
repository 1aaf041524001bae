#pragma once

#include "dialogs/InterpolationDialog.h"

#include <memory>

namespace Ui {
class FormCha;
}

// Interpolation of the equivalent friction angle ρ′ between two rows of the
// step 4 table (degrees and minutes), for the computed sliding speed.
class FormCha : public InterpolationDialog {
    Q_OBJECT

public:
    explicit FormCha(Session& session, QWidget* parent = nullptr);
    ~FormCha() override;

protected:
    Interpolated interpolate() const override;

private:
    std::unique_ptr<Ui::FormCha> ui_;
};
