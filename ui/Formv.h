#pragma once

#include "StepWindow.h"
#include "calc/ContactSizing.h"

// Step 4. (Placeholder: the window's controls come with its own unit.)
class Formv : public StepWindow {
    Q_OBJECT

public:
    explicit Formv(Session& session, QWidget* parent = nullptr);

    // The three speed labels filled when step 3 is left.
    void showSpeeds(const SpeedTexts& texts);
};
