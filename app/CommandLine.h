#pragma once

#include <QCommandLineParser>

class QCoreApplication;

// The application's command line: --help and --version, like the batch tool's.
class CommandLine {
public:
    // Answers --help or --version on standard output and ends the process, before
    // any window is made: these need no display. Returns when neither is asked.
    static void answerWithoutDisplay(int argc, char* argv[]);

    // Reads the arguments left after Qt has taken its own (-style, -platform, ...);
    // an unknown option ends the process with a message on standard error.
    explicit CommandLine(const QCoreApplication& application);

    // The design file to start with; empty when none is named.
    QString designFile() const { return parser_.positionalArguments().value(0); }
    // Every file named; more than one is refused.
    QStringList designFiles() const { return parser_.positionalArguments(); }

private:
    static void describe(QCommandLineParser& parser);

    QCommandLineParser parser_;
};
