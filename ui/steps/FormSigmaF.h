#pragma once

#include "calc/EfficiencyChecks.h"
#include "outputs/CalculationSheetOutput.h"
#include "outputs/ParameterListOutput.h"
#include "outputs/PartDrawingOutput.h"
#include "outputs/SolidModelOutput.h"
#include "steps/StepWindow.h"

#include <memory>
#include <optional>

namespace Ui {
class FormSigmaF;
}

// Step 5: the main geometry, the bending check of the wheel teeth, the
// thermal balance of a closed drive, the complete parameter list, its saving
// and printing, and the end of the run.
class FormSigmaF : public StepWindow {
    Q_OBJECT

public:
    explicit FormSigmaF(Session& session, QWidget* parent = nullptr);
    ~FormSigmaF() override;

    // The seven geometry labels filled when step 4 is left. The results of
    // this window worked from the former geometry go: σF follows the YF typed,
    // the bending check and the thermal balance are to be done again.
    void showGeometry(const GeometryTexts& texts);
    QList<CaptionText> captionsAhead() const override;

    // The answer to the question on a temperature rise within the limits,
    // for the h now typed; none while it has not been asked for it.
    std::optional<bool> temperatureAnswer() const { return temperatureAnswer_; }

private:
    void applyFonts();
    void toothFormFactorChanged(); // TextYF
    void checkBendingStrength();   // cmdσFX
    void openThermalBalance();
    void heatTransferChanged();  // Texth
    void checkTemperatureRise(); // cmdΔt
    void acceptTemperatureRise(const QString& text);
    void refuseTemperatureRise();
    void showParameters();      // cmdCan
    void saveSheet();           // cmdSheet
    void saveDrawings();        // cmdDrawing
    void saveModel();           // cmdModel
    DesignResult shownDesign(); // the design as this window shows it
    void withdrawBendingCheck();
    void withdrawTemperatureRise();
    void withdrawList();

    std::unique_ptr<Ui::FormSigmaF> ui_;
    ParameterListOutput output_;
    CalculationSheetOutput sheetOutput_;
    PartDrawingOutput drawingOutput_;
    SolidModelOutput modelOutput_;
    std::optional<bool> temperatureAnswer_;
};
