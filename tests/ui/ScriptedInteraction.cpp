/*
 * Plays the dialog seam for tests. The expect calls queue an expected dialog with its scripted
 * answer. Each dialog the code under test opens is first appended to calls, then matched against
 * the front of the queue. A dialog of another kind, or one met with an empty queue, adds to
 * failures and gets a neutral answer; a match pops the front. verifyDone reports those failures
 * and whatever is still queued, then clears everything.
 */
#include "ScriptedInteraction.h"

#include "session/Text.h"

#include <QEventLoop>
#include <QPrinter>
#include <QTimer>

void ScriptedInteraction::expectMessage(MessageStyle style, const QString& text, Answer answer) {
    queue_.push_back({Call::Kind::Message, style, text, answer, {}, 0});
}

void ScriptedInteraction::expectSave(const QString& path, int filter) {
    // The false fills choosePages, so that filter lands in its own field.
    queue_.push_back(
        {Call::Kind::Save, MessageStyle::Information, {}, Answer::Ok, path, 0, false, filter});
}

void ScriptedInteraction::expectPrint(int copies, const QString& pdfPath, bool choosePages) {
    queue_.push_back({Call::Kind::Print,
                      MessageStyle::Information,
                      {},
                      Answer::Ok,
                      pdfPath,
                      copies,
                      choosePages});
}

void ScriptedInteraction::expectOpen(const QString& path) {
    queue_.push_back({Call::Kind::Open, MessageStyle::Information, {}, Answer::Ok, path, 0});
}

Interaction::Answer ScriptedInteraction::message(QWidget*, const Message& message) {
    calls.append({Call::Kind::Message, message, {}});
    // A local event loop runs for modalMilliseconds, so timers and posted events fire while the
    // box is up, as under a real modal box.
    if (modalMilliseconds > 0) {
        QEventLoop shown;
        QTimer::singleShot(modalMilliseconds, &shown, &QEventLoop::quit);
        shown.exec();
    }
    const QString text = toQt(message.text);
    if (queue_.empty() || queue_.front().kind != Call::Kind::Message) {
        failures << QStringLiteral("unexpected message box: ") + text;
        // An unexpected box still gets an answer, Yes for a question and Ok otherwise, so the code
        // under test carries on.
        return message.style == MessageStyle::Question ? Answer::Yes : Answer::Ok;
    }
    const Expectation expected = queue_.front();
    queue_.pop_front();
    // A mismatch is only noted: the expectation is still used up and its answer returned, so later
    // expectations stay aligned.
    if (expected.text != text || expected.style != message.style) {
        failures << QStringLiteral(
                        "message box differs:\n  expected %1 (style %2)\n  actual   %3 (style %4)")
                        .arg(expected.text)
                        .arg(static_cast<int>(expected.style))
                        .arg(text)
                        .arg(static_cast<int>(message.style));
    }
    return expected.answer;
}

Interaction::SaveChoice ScriptedInteraction::saveFile(QWidget*, const SaveRequest& request) {
    calls.append({Call::Kind::Save, {}, request});
    if (queue_.empty() || queue_.front().kind != Call::Kind::Save) {
        failures << QStringLiteral("unexpected save dialog");
        return {};
    }
    const Expectation expected = queue_.front();
    queue_.pop_front();
    // With expectSave(path) the filter stays -1, so a request selecting filter 2 gets
    // nameFor(path, 2) and filter 2.
    const int filter = expected.filter >= 0 ? expected.filter : request.selectedFilter;
    return {request.nameFor(expected.path, filter), filter};
}

bool ScriptedInteraction::print(QWidget*, QPrinter& printer, int& copies) {
    // Records the range and copies the printer held before the scripted answer changes them.
    calls.append(
        {Call::Kind::Print, {}, {}, static_cast<int>(printer.printRange()), printer.copyCount()});
    if (queue_.empty() || queue_.front().kind != Call::Kind::Print) {
        failures << QStringLiteral("unexpected print dialog");
        return false;
    }
    const Expectation expected = queue_.front();
    queue_.pop_front();
    // Copies of 0 or less script a cancelled dialog, and the printer is left untouched.
    if (expected.copies <= 0) {
        return false;
    }
    if (expected.choosePages) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, 1);
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(expected.path);
    printer.setCopyCount(expected.copies);
    copies = expected.copies;
    return true;
}

QString ScriptedInteraction::openFileName(QWidget*, const QStringList& filters,
                                          const QString& title) {
    Call call;
    call.kind = Call::Kind::Open;
    call.request.filters = filters;
    call.request.title = title;
    calls.append(call);
    if (queue_.empty() || queue_.front().kind != Call::Kind::Open) {
        failures << QStringLiteral("unexpected open dialog");
        return {};
    }
    const QString path = queue_.front().path;
    queue_.pop_front();
    return path;
}

QStringList ScriptedInteraction::verifyDone() {
    QStringList problems = failures;
    for (const Expectation& left : queue_) {
        problems << QStringLiteral("expected but not shown: ") +
                        (left.kind == Call::Kind::Message ? left.text
                         : left.kind == Call::Kind::Save  ? QStringLiteral("save dialog")
                         : left.kind == Call::Kind::Open  ? QStringLiteral("open dialog")
                                                          : QStringLiteral("print dialog"));
    }
    // The queue and failures are emptied, so a second verifyDone with no new calls returns an
    // empty list.
    reset();
    return problems;
}

void ScriptedInteraction::reset() {
    modalMilliseconds = 0;
    queue_.clear();
    failures.clear();
    calls.clear();
}
