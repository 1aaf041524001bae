#pragma once

#include "StepWindow.h"
#include <optional>

// Step 3. (Placeholder: the window's controls come with its own unit.)
class Formm3q : public StepWindow {
    Q_OBJECT

public:
    explicit Formm3q(Session& session, QWidget* parent = nullptr);

    // The hint for [σH] computed when step 2 is left; none keeps the caption shown.
    void showHint(const std::optional<QString>& hint);
};
