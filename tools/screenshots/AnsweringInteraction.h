#pragma once

#include "session/Interaction.h"

#include <QTextStream>

// Answers every box at once (Yes to a question), prints its text and counts
// the boxes that refuse something (warning and error icons).
class AnsweringInteraction : public Interaction {
public:
    Answer message(QWidget*, const Message& message) override {
        QTextStream(stdout) << QString::fromStdString(message.text) << '\n';
        if (message.style == MessageStyle::Exclamation || message.style == MessageStyle::Critical) {
            ++refusals;
        }
        return message.style == MessageStyle::Question ? Answer::Yes : Answer::Ok;
    }
    SaveChoice saveFile(QWidget*, const SaveRequest&) override { return {}; }
    bool print(QWidget*, QPrinter&, int&) override { return false; }
    QString openFileName(QWidget*, const QStringList&, const QString&) override { return {}; }

    int refusals = 0;
};
