#pragma once

#include "session/Interaction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

// The dialog seam for tests: plays back a queue of expected calls with their
// answers, records every call, and notes every call that was not expected or
// differs from what was expected. A test checks `failures` and that the queue
// is empty (verifyDone) in its cleanup.
class ScriptedInteraction : public Interaction {
public:
    struct Call {
        enum class Kind { Message, Save, Print, Open } kind = Kind::Message;
        Message message;     // Kind::Message
        SaveRequest request; // Kind::Save; Kind::Open: its filters and title
        int printRange = -1; // Kind::Print: the printer's QPrinter::PrintRange at opening
        int copies = -1;     // Kind::Print: the copies the dialog offers at opening
    };

    // A message box with exactly this text and style, answered with `answer`.
    void expectMessage(MessageStyle style, const QString& text, Answer answer = Answer::Ok);
    // A save dialog answered with the name `path` typed (empty: cancelled)
    // and filter `filter` chosen (-1: the one the request selects); it returns
    // that name as the dialog makes it (SaveRequest::nameFor).
    void expectSave(const QString& path, int filter = -1);
    // A print dialog: accepted with `copies` into a PDF file, or cancelled (copies 0).
    // Like the real dialog, an accepted one leaves the copies on the printer.
    // `choosePages` answers as if the engineer had also chosen the pages 1 to 1.
    void expectPrint(int copies, const QString& pdfPath = {}, bool choosePages = false);

    // An open dialog answered with `path` (empty: cancelled).
    void expectOpen(const QString& path);

    Answer message(QWidget* parent, const Message& message) override;
    SaveChoice saveFile(QWidget* parent, const SaveRequest& request) override;
    bool print(QWidget* parent, QPrinter& printer, int& copies) override;
    QString openFileName(QWidget* parent, const QStringList& filters,
                         const QString& title) override;

    // Empty when every call was expected and the queue has been played out.
    QStringList verifyDone();
    void reset();

    QList<Call> calls;
    QStringList failures;
    // Like a real modal box, a message box runs the event loop while it is
    // shown (for this many milliseconds) before it is answered; 0: at once.
    int modalMilliseconds = 0;

private:
    struct Expectation {
        Call::Kind kind;
        MessageStyle style;
        QString text;
        Answer answer;
        QString path;
        int copies;
        bool choosePages = false;
        int filter = -1; // Kind::Save
    };
    std::deque<Expectation> queue_;
};

// Checks in a test's cleanup() that the seam saw exactly what was scripted.
#define VERIFY_INTERACTION_DONE(interaction)                                                       \
    do {                                                                                           \
        const QStringList problems = (interaction).verifyDone();                                   \
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));                \
    } while (false)
