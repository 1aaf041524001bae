#pragma once

// The batch tool run as a process in the batch test data folder: its exit
// code, standard output and standard error.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

inline const QString kData = QStringLiteral(WORMDRIVE_TEST_DATA "/batch");

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // For a failed check: the exit code with what the tool said, which is
    // where a sanitizer's report or a lost module shows.
    QByteArray why() const {
        return "exit code " + QByteArray::number(exitCode) + ", standard error:\n" + err;
    }
};

// `unset` names environment variables the run goes without.
inline Run runBatch(const QStringList& arguments, const QByteArray& input = {},
                    const QString& directory = kData, const QStringList& unset = {}) {
    QProcess process;
    process.setWorkingDirectory(directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) {
        environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WORMDRIVE_BATCH), arguments);
    if (!process.waitForStarted(10000)) {
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not end within 30 s"};
    }
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit) {
        return {-1, out, err + "\nended by a signal"};
    }
    return {process.exitCode(), out, err};
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
