#pragma once

#include <QString>

class QWidget;

// What the later steps read from the step 1 window itself.
struct StepOneChoices {
    int wheelMaterialIndex = -1; // 0 the heading, 1–10 the materials, -1 none
    QString wheelMaterialText;
    QString loadCharacter;
    int workingCondition = -1;  // 0 open drive, 1 closed drive
    int wormMaterialIndex = -1; // 0 the heading, 1–3 the materials, -1 none
};

// The four checks of the later steps that send the engineer back.
enum class WayBack {
    MaterialRefused,      // step 4 → step 1
    DynamicFactorRefused, // step 4 → step 2, focus on TextKv
    EfficiencyRejected,   // step 4 → step 2, focus on Textη1d
    BendingFailed,        // step 5 → step 1
};

// The moves between windows, as the windows ask for them. The application
// shell does them; window tests record them.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void nextStep(int fromStep) = 0; // "下一步" of step 1 to 4
    virtual void goBack(WayBack way) = 0;
    virtual void openDialog(int step) = 0;          // "插入法" of step 4 (ρ′) or 5 (YF)
    virtual void closeDialog(int step) = 0;         // "关闭" of that dialog
    virtual void endApplication(QWidget* from) = 0; // "结束" of a step window
    virtual void saveDesign(QWidget* from) = 0;     // "保存设计" of a step window
    virtual void openDesign(QWidget* from) = 0;     // "打开设计" of step 1
    // The design as the windows hold it was kept in a file (the list or the sheet saved).
    virtual void designKept() {}
    virtual StepOneChoices stepOneChoices() const = 0;
    // The parameter list the window of `step` holds now (hidden or not); empty
    // when that window was never opened.
    virtual QString listOf(int step) const = 0;
};
