#pragma once

#include "calc/ContactSizing.h"
#include "steps/StepWindow.h"

#include <array>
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

    // The three speed labels filled when step 3 is left. An arrival with
    // values other than those the checks and the efficiency were worked with
    // starts them again from the first that used a changed value.
    void showSpeeds(const SpeedTexts& texts);
    QList<CaptionText> captionsAhead() const override;

    // The answer to the efficiency question for the ρ′ now typed; none while
    // it has not been asked for it.
    std::optional<bool> efficiencyAnswer() const { return efficiencyAnswer_; }

private:
    void verifyDynamicFactor();
    void verifyWheelMaterial();
    void rhoChanged();
    void computeTotalEfficiency();
    void showParameters();
    void restartChangedChecks();
    void withdrawDynamicFactorCheck();
    void withdrawMaterialCheck();
    void withdrawList();
    std::array<float, 2> dynamicFactorInputs();
    std::array<float, 3> materialInputs();
    std::array<float, 4> efficiencyInputs();

    std::unique_ptr<Ui::Formv> ui_;
    std::optional<bool> efficiencyAnswer_;
    // The values each passed step was worked with.
    std::optional<std::array<float, 2>> dynamicFactorCheckedFor_; // V2, Kv
    std::optional<std::array<float, 3>> materialCheckedFor_;      // Vs, allowed Vs, material
    QString materialTextCheckedFor_;
    std::optional<std::array<float, 4>> efficiencyWorkedFor_; // γ, η1, η2, η3 estimates
};
