#pragma once

#include "calc/Interpolation.h"
#include "session/Session.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// The common behaviour of the two interpolation dialogs: the engineer types
// two table rows, the computed abscissa opens with the last entry of the
// second row, "计算" with the abscissa; "清除" empties everything and returns
// to the opening state; only "关闭" closes the dialog.
class InterpolationDialog : public QDialog {
    Q_OBJECT

public:
    InterpolationDialog(Session& session, int step, QWidget* parent);

protected:
    struct Controls {
        QList<QLineEdit*> rows; // the row entries, in the order "清除" empties them
        QLineEdit* lastOfSecondRow = nullptr;
        QLineEdit* abscissa = nullptr;
        QLineEdit* result = nullptr;
    };
    // Called by the dialog once its form is set up.
    void connectControls(const Controls& controls);

    // The interpolation of the entries as they read now.
    virtual Interpolated interpolate() const = 0;

    // Escape and a close request of the window system leave the dialog open.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* button(const char* name) const;
    void compute();
    void clearAll();
    void closeDialog();

    Session& session_;
    int step_;
    Controls controls_;
    bool closing_ = false;
};
