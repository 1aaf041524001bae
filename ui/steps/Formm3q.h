#pragma once

#include "record/Message.h"
#include "steps/StepWindow.h"

#include <QPointer>

#include <array>

#include <memory>
#include <optional>

namespace Ui {
class Formm3q;
}
class CandidateDialog;
class FocusWatcher;

// Step 3: sizing by the contact strength of the wheel flank. The engineer
// enters [σH], ZE, then m³q, q, d1 and m read from the picture of the two
// reference tables, and shows the parameters. "查表" beside [σH] and ZE types
// the looked-up value.
class Formm3q : public StepWindow {
    Q_OBJECT

public:
    explicit Formm3q(Session& session, QWidget* parent = nullptr);
    ~Formm3q() override;

    // The hint for [σH] computed when step 2 is left; none keeps the caption shown.
    void showHint(const std::optional<QString>& hint);
    QList<CaptionText> captionsAhead() const override;

    // The candidate dialog while it is open, else null.
    CandidateDialog* candidateDialog() const;
    // The next piece of laying out the candidate dialog ahead of its first
    // opening, for idle time; true while pieces are left.
    bool prepareCandidatesPiece();

protected:
    void hideEvent(QHideEvent* event) override;
    // Shown again after steps 1 and 2 changed: the [σH] check and the
    // required m³q worked with their former values go.
    void showEvent(QShowEvent* event) override;

private:
    int wheelMaterialIndex();
    void sigmaHChanged();
    void checkSigmaH();
    void zeChanged();
    void withdrawMinimum();
    void withdrawList();
    void mChanged();
    void openWormEntries();
    void showParameters();
    void scrollPicture(int value);
    void openCandidates();
    // Fills the dialog with the table of the record as it stands; where the
    // required m³q gives none, closes it and returns why.
    std::optional<Message> showCandidates();
    void takeCandidate(const QString& m3q, const QString& q, const QString& d1, const QString& m);

    std::unique_ptr<Ui::Formm3q> ui_;
    FocusWatcher* focus_;
    QPointer<CandidateDialog> candidates_;
    bool placed_ = false;         // the dialog has been put beside the window once
    bool minimumCurrent_ = false; // the required m³q shown follows from [σH] and ZE
    bool mTyped_ = false;         // the m entry has changed at least once
    // The values of the earlier steps the [σH] check and the minimum used:
    // the range, K, T2, z2, the threads' factor and the wheel material.
    std::array<float, 7> earlierValues();
    std::array<float, 7> workedWith_{};
};
