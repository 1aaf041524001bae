#pragma once

#include "ui/Interaction.h"

#include <QTextStream>

// Answers every box at once (Yes to a question) and prints its text.
class AnsweringInteraction : public Interaction {
public:
    Answer message(QWidget*, const Message& message) override {
        QTextStream(stdout) << QString::fromStdString(message.text) << '\n';
        return message.style == MessageStyle::Question ? Answer::Yes : Answer::Ok;
    }
    QString saveFileName(QWidget*, const SaveRequest&) override { return {}; }
    bool print(QWidget*, QPrinter&, int&) override { return false; }
};
