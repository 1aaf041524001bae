#pragma once

#include "StepWindow.h"
#include "calc/EfficiencyChecks.h"

// Step 5. (Placeholder: the window's controls come with its own unit.)
class FormSigmaF : public StepWindow {
    Q_OBJECT

public:
    explicit FormSigmaF(Session& session, QWidget* parent = nullptr);

    // The seven geometry labels filled when step 4 is left.
    void showGeometry(const GeometryTexts& texts);
};
