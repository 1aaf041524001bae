#pragma once

#include "record/Message.h"
#include "steps/StepWindow.h"

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class FormZK;
}
class FocusWatcher;
class QLineEdit;

// Step 2: the worm threads z1 and wheel teeth z2, the wheel torque T2 from the
// efficiency estimates, and the load factor K from KA, Kv and Kβ.
class FormZK : public StepWindow {
    Q_OBJECT

public:
    explicit FormZK(Session& session, QWidget* parent = nullptr);
    ~FormZK() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shown again after step 1 changed: z2 and T2 follow its values.
    void showEvent(QShowEvent* event) override;

private:
    void wormThreadsChanged();
    void efficiencyChanged(QLineEdit* entry, float& field);
    void computeTorque();
    std::optional<Message> applicationFactorLeft();
    void dynamicFactorChanged();
    void distributionFactorChanged();
    void computeLoadFactor();
    void dropLoadFactor();
    void withdrawTorque();
    void withdrawList();
    void enableShowButton();
    bool refusesRejected(std::initializer_list<QLineEdit*> entries);
    bool rejects(QLineEdit* entry);
    void showParameters();

    std::unique_ptr<Ui::FormZK> ui_;
    FocusWatcher* watcher_;
    bool torqueCurrent_ = false;          // T2 shown follows from z1 and the estimates
    bool loadFactorCurrent_ = false;      // K shown follows from KA, Kv and Kβ
    float ratioOfZ2_ = 0;                 // the i that z2 was computed with
    std::array<float, 3> torqueInputs_{}; // the P1, n1 and i that T2 was computed with
};
