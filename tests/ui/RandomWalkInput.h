#pragma once

#include "session/Interaction.h"

#include <QHash>
#include <QPrinter>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <csignal>
#include <cstring>
#include <unistd.h>

// What the random walk gives the windows: its seed and length, the answers to every box and
// dialog, the values and keys it types, and the note a crash leaves.

// 12000 actions take a few seconds, under the sanitizers well under half a
// minute; a build may ask for a longer walk with this definition, a run with
// WORMDRIVE_WALK_ACTIONS, and another seed with WORMDRIVE_WALK_SEED.
#ifndef RANDOM_WALK_ACTIONS
#define RANDOM_WALK_ACTIONS 12000
#endif

// A number from the environment, or the default when it is unset or no number.
inline quint32 fromEnvironment(const char* name, quint32 byDefault) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : byDefault;
}

// A seed whose walk reaches step 5 and saves the list there.
inline const quint32 kSeed = fromEnvironment("WORMDRIVE_WALK_SEED", 7);
inline const int kActions =
    static_cast<int>(fromEnvironment("WORMDRIVE_WALK_ACTIONS", RANDOM_WALK_ACTIONS));
// After this many actions in one run "结束" is always among the buttons.
inline constexpr int kLongRun = 400;

// What a crash report names: the seed and the action under way.
inline char crashNote[160] = "";
inline struct sigaction previousSegv {};
inline struct sigaction previousAbort {};

inline void reportCrash(int signal) {
    ssize_t ignored = write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    (void)ignored;
    // Hand the signal on to the handler that was there before (the test
    // framework's or the sanitizer's): the faulting instruction runs again.
    sigaction(SIGSEGV, &previousSegv, nullptr);
    sigaction(SIGABRT, &previousAbort, nullptr);
    if (signal == SIGABRT) {
        raise(SIGABRT);
    }
}

inline void watchForCrashes() {
    struct sigaction action {};
    action.sa_handler = reportCrash;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previousSegv);
    sigaction(SIGABRT, &action, &previousAbort);
}

// Answers every box, save and print dialog at random; nothing is a failure.
class RandomInteraction : public Interaction {
public:
    RandomInteraction(QRandomGenerator& random, const QString& folder)
        : random_(random), folder_(folder) {}

    int messages = 0;
    int saves = 0;
    int prints = 0;

    Answer message(QWidget*, const Message& message) override {
        ++messages;
        if (message.style != MessageStyle::Question) {
            return Answer::Ok;
        }
        if (message.text == "当前设计尚未保存，是否放弃并打开新的设计？") {
            return designs_.bounded(2) ? Answer::Yes : Answer::No;
        }
        return random_.bounded(4) != 0 ? Answer::Yes : Answer::No;
    }
    SaveChoice saveFile(QWidget*, const SaveRequest& request) override {
        if (request.defaultSuffix == QLatin1String("design")) {
            lastDesign = designs_.bounded(3) ? folder_ + QStringLiteral("/walk.design") : QString();
            return {lastDesign, request.selectedFilter};
        }
        lastSaved.clear();
        if (random_.bounded(3) == 0) {
            return {};
        }
        ++saves;
        lastSaved = folder_ + QStringLiteral("/walk%1.Txt").arg(random_.bounded(2));
        return {lastSaved, request.selectedFilter};
    }
    QString lastSaved;  // the file the last save dialog chose; empty after a cancel
    QString lastDesign; // the design file the last save chose; empty after a cancel
    // Opens the design saved last, or cancels.
    QString openFileName(QWidget*, const QStringList&, const QString&) override {
        return designs_.bounded(2) ? lastDesign : QString();
    }
    bool print(QWidget*, QPrinter& printer, int& copies) override {
        if (random_.bounded(4) != 0) {
            return false;
        }
        ++prints;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_ + QStringLiteral("/walk.pdf"));
        copies = 1 + static_cast<int>(random_.bounded(2));
        return true;
    }

private:
    QRandomGenerator& random_;
    QRandomGenerator designs_{kSeed}; // the design files' own: the walk stays as it was
    QString folder_;
};

// Whole values an engineer might type into each entry: they let the walk get
// past the checks into the later windows.
inline const QHash<QString, QStringList>& likelyValues() {
    static const QHash<QString, QStringList> values{
        {QStringLiteral("TextP1"), {QStringLiteral("5.5"), QStringLiteral("4")}},
        {QStringLiteral("Texti"), {QStringLiteral("20"), QStringLiteral("25")}},
        {QStringLiteral("Textn1"), {QStringLiteral("1440"), QStringLiteral("960")}},
        {QStringLiteral("TextYear"), {QStringLiteral("10"), QStringLiteral("5")}},
        {QStringLiteral("Texth"),
         {QStringLiteral("8"), QStringLiteral("15"), QStringLiteral("24")}},
        {QStringLiteral("Textz1"), {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4")}},
        {QStringLiteral("Textη1d"), {QStringLiteral("0.89"), QStringLiteral("0.8")}},
        {QStringLiteral("Textη2d"), {QStringLiteral("0.99")}},
        {QStringLiteral("Textη3d"), {QStringLiteral("0.96")}},
        {QStringLiteral("TextKA"), {QStringLiteral("1"), QStringLiteral("1.25")}},
        {QStringLiteral("TextKv"),
         {QStringLiteral("1.05"), QStringLiteral("1"), QStringLiteral("1.15")}},
        {QStringLiteral("TextKβ"), {QStringLiteral("1"), QStringLiteral("1.1")}},
        {QStringLiteral("TextσH"),
         {QStringLiteral("140"), QStringLiteral("130"), QStringLiteral("150")}},
        {QStringLiteral("TextZE"), {QStringLiteral("160"), QStringLiteral("155")}},
        {QStringLiteral("Textm3q"), {QStringLiteral("5120"), QStringLiteral("6400")}},
        {QStringLiteral("Textq"), {QStringLiteral("10"), QStringLiteral("12.5")}},
        {QStringLiteral("Textd1"), {QStringLiteral("80"), QStringLiteral("100")}},
        {QStringLiteral("Textm"), {QStringLiteral("8"), QStringLiteral("6.3")}},
        {QStringLiteral("Textρ1"), {QStringLiteral("1.176"), QStringLiteral("1.5")}},
        {QStringLiteral("TextYF"), {QStringLiteral("1.721"), QStringLiteral("2")}},
    };
    return values;
}
inline const QStringList kAnyValues{
    QStringLiteral("1"),    QStringLiteral("2"),   QStringLiteral("5"),
    QStringLiteral("8"),    QStringLiteral("0.5"), QStringLiteral("42.42"),
    QStringLiteral("1.76"), QStringLiteral("16"),  QStringLiteral("6.17")};

// The entries the engineer types numbers into, in every window.
inline const QStringList kTypedEntries{
    QStringLiteral("TextP1"),   QStringLiteral("Texti"),    QStringLiteral("Textn1"),
    QStringLiteral("TextYear"), QStringLiteral("Texth"),    QStringLiteral("Textz1"),
    QStringLiteral("Textη1d"),  QStringLiteral("Textη2d"),  QStringLiteral("Textη3d"),
    QStringLiteral("TextKA"),   QStringLiteral("TextKv"),   QStringLiteral("TextKβ"),
    QStringLiteral("TextσH"),   QStringLiteral("TextZE"),   QStringLiteral("Textm3q"),
    QStringLiteral("Textq"),    QStringLiteral("Textd1"),   QStringLiteral("Textm"),
    QStringLiteral("Textρ1"),   QStringLiteral("TextYF"),   QStringLiteral("TextFvs"),
    QStringLiteral("TextBvs"),  QStringLiteral("TextFρ1D"), QStringLiteral("TextFρ1F"),
    QStringLiteral("TextBρ1D"), QStringLiteral("TextBρ1F"), QStringLiteral("TextJvs"),
    QStringLiteral("TextFZv"),  QStringLiteral("TextBZv"),  QStringLiteral("TextFYF"),
    QStringLiteral("TextBYF"),  QStringLiteral("TextJZv")};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char text; // 0: no character
};

inline Key randomKey(QRandomGenerator& random) {
    switch (random.bounded(12)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return {static_cast<Qt::Key>(Qt::Key_0 + random.bounded(10)), Qt::NoModifier, 0};
    case 4:
        return {Qt::Key_Period, Qt::NoModifier, 0};
    case 5:
        return {static_cast<Qt::Key>(Qt::Key_A + random.bounded(26)), Qt::NoModifier, 0};
    case 6:
        return {Qt::Key_Backspace, Qt::NoModifier, 0};
    case 7:
        return {Qt::Key_Delete, Qt::NoModifier, 0};
    case 8: {
        const Qt::Key control[] = {Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_A, Qt::Key_Z};
        return {control[random.bounded(5)], Qt::ControlModifier, 0};
    }
    case 9: {
        const Qt::Key other[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Minus, Qt::Key_Home,
                                 Qt::Key_End,    Qt::Key_Left,  Qt::Key_Escape};
        return {other[random.bounded(7)], Qt::NoModifier, 0};
    }
    case 10:
        return {Qt::Key_Backspace, Qt::ControlModifier, 0};
    default:
        return {Qt::Key_Tab, Qt::NoModifier, 0};
    }
}
