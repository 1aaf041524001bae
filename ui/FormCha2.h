#pragma once

#include "Session.h"

#include <QDialog>

// Interpolation dialog. (Placeholder: the dialog's controls come with its own unit.)
class FormCha2 : public QDialog {
    Q_OBJECT

public:
    explicit FormCha2(Session& session, QWidget* parent = nullptr);

private:
    Session& session_;
};
