#pragma once

#include "session/Interaction.h"

// The seam as the engineer sees it: Qt's message boxes, file and print dialogs.
class QtInteraction : public Interaction {
public:
    Answer message(QWidget* parent, const Message& message) override;
    SaveChoice saveFile(QWidget* parent, const SaveRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer, int& copies) override;
    QString openFileName(QWidget* parent, const QStringList& filters,
                         const QString& title) override;
};
