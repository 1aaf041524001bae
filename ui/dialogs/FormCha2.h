#pragma once

#include "dialogs/InterpolationDialog.h"

#include <memory>

namespace Ui {
class FormCha2;
}

// Interpolation of the tooth form factor YF between two rows of the step 5
// table, for the computed equivalent number of teeth.
class FormCha2 : public InterpolationDialog {
    Q_OBJECT

public:
    explicit FormCha2(Session& session, QWidget* parent = nullptr);
    ~FormCha2() override;

protected:
    Interpolated interpolate() const override;

private:
    std::unique_ptr<Ui::FormCha2> ui_;
};
