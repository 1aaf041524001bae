#pragma once

#include "ui/Navigator.h"

#include <QMap>

// A navigator that goes nowhere: the window shown stays where it is.
class SampleNavigator : public Navigator {
public:
    void nextStep(int) override {}
    void goBack(WayBack) override {}
    void openDialog(int) override {}
    void closeDialog(int) override {}
    void endApplication(QWidget*) override {}
    StepOneChoices stepOneChoices() const override { return choices; }
    QString listOf(int step) const override { return lists.value(step); }

    StepOneChoices choices;
    QMap<int, QString> lists;
};
