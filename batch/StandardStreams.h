#pragma once

#include <QString>

class QCommandLineParser;

// Which of the standard streams were closed when the tool started.
struct StandardStreams {
    bool inputClosed = false;
    bool outputClosed = false;
    bool errorClosed = false;
};

// Looks at descriptors 0, 1 and 2 before anything else opens a file: a closed
// one would otherwise be taken by the next file opened (Qt's event descriptor),
// and the tool would read or write that. Each closed one is opened on
// /dev/null; a closed output is reported in the other output stream.
StandardStreams claimStandardStreams();

// Why standard output could not be written, for the cause `errorNumber` (0
// when unknown): "标准输出已断开" for a reader that has gone.
QString outputFailureCause(int errorNumber);

// --help and --version print through Qt and end the process: from here on,
// the process ends with `exitCode` and a message when what it printed could
// not be written to standard output.
void failOutputAtExit(int exitCode);

// The command line's error in Chinese, the parser's own text after it.
QString commandLineError(const QCommandLineParser& parser);
