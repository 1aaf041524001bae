#pragma once

#include <QProgressDialog>

// The modal progress of a solid model being built: "正在生成三维模型…" with
// the share done and the part being built, and a Cancel button. Cancel,
// Escape and the window's close button all ask the work to stop
// (`canceled`); the dialog then says so and stays until the work has
// stopped, so nothing else can be done meanwhile.
class ModelProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    explicit ModelProgressDialog(QWidget* parent);

    // The share done (0…100) and the part being built.
    void showProgress(int percent, const QString& phase);
    bool cancelAsked() const { return cancelAsked_; }

    void reject() override;

private:
    void askToCancel();

    bool cancelAsked_ = false;
};
