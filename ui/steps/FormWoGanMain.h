#pragma once

#include "calc/OperatingData.h"
#include "steps/StepWindow.h"

#include <memory>

namespace Ui {
class FormWoGanMain;
}
class FocusWatcher;
class QLineEdit;

// Step 1: the operating data, the working condition and load character, and
// the wheel and worm materials; "显示参数" computes the wheel speed and starts
// the parameter list.
class FormWoGanMain : public StepWindow {
    Q_OBJECT

public:
    explicit FormWoGanMain(Session& session, QWidget* parent = nullptr);
    ~FormWoGanMain() override;

    // Shows the materials picture, waiting for it while it is still being
    // drawn; a window made when it was at hand shows it from its making.
    void showMaterials();

    // The choices of the four lists, as the later steps read them.
    StepOneChoices choices() const;

private:
    void fillLists();
    void readField(QLineEdit* entry, float& field);
    void applyReadiness(StepReadiness readiness);
    void wheelMaterialChosen();
    void wormMaterialChosen();
    void loadCharacterChosen();
    // Refuses a missing operating datum, the focus then in its entry.
    bool operatingDataGiven();
    void showParameters();
    void withdrawResults(bool wheelSpeed);

    std::unique_ptr<Ui::FormWoGanMain> ui_;
    FocusWatcher* watcher_;
};
