/*
 * Stands in for the navigator without moving anywhere. Each request appends a short text such as
 * "next 2" or "open 4" to moves, in the order asked. The two queries return whatever the test
 * stored in choices and lists.
 */
#pragma once

#include "session/Navigator.h"

#include <QList>
#include <QMap>
#include <QString>

// A navigator for tests of one window: records every move asked for.
class RecordingNavigator : public Navigator {
public:
    void nextStep(int fromStep) override { moves << QStringLiteral("next %1").arg(fromStep); }
    void goBack(WayBack way) override {
        // The way back is recorded as the integer of its enum value.
        moves << QStringLiteral("back %1").arg(static_cast<int>(way));
    }
    void openDialog(int step) override { moves << QStringLiteral("open %1").arg(step); }
    void closeDialog(int step) override { moves << QStringLiteral("close %1").arg(step); }
    void endApplication(QWidget*) override { moves << QStringLiteral("end"); }
    void saveDesign(QWidget*) override { moves << QStringLiteral("save design"); }
    void openDesign(QWidget*) override { moves << QStringLiteral("open design"); }
    void designKept() override { moves << QStringLiteral("kept"); }
    StepOneChoices stepOneChoices() const override { return choices; }
    // A step with no entry in lists gives an empty text.
    QString listOf(int step) const override { return lists.value(step); }

    StepOneChoices choices;
    QMap<int, QString> lists; // the list each other step window holds
    QList<QString> moves;
};
