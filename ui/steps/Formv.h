#pragma once

#include "calc/ContactSizing.h"
#include "steps/StepWindow.h"

#include <memory>
#include <optional>

namespace Ui {
class Formv;
}

// Step 4: verification of Kv and of the wheel material against the speeds of
// step 3, then the efficiency from ρ′ read in the friction-angle table.
class Formv : public StepWindow {
    Q_OBJECT

public:
    explicit Formv(Session& session, QWidget* parent = nullptr);
    ~Formv() override;

    // The three speed labels filled when step 3 is left.
    void showSpeeds(const SpeedTexts& texts);

    // The answer to the efficiency question for the ρ′ now typed; none while
    // it has not been asked for it.
    std::optional<bool> efficiencyAnswer() const { return efficiencyAnswer_; }

private:
    void verifyDynamicFactor();
    void verifyWheelMaterial();
    void rhoChanged();
    void computeTotalEfficiency();
    void showParameters();

    std::unique_ptr<Ui::Formv> ui_;
    std::optional<bool> efficiencyAnswer_;
};
