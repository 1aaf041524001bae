#include "shell/SingleInstance.h"

#include "../../TinyFileSystem.h"
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>

// The lock that keeps a second instance from starting. Another process holds
// the lock: this test program started again with "--hold <path>".
class TestSingleInstance : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString lockPath() const { return folder.filePath(QStringLiteral("wormdrive.lock")); }

    // Starts a process that takes the lock and keeps it until killed.
    void startHolder(QProcess& holder) {
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--hold"), lockPath()});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
    }

private slots:
    void init() { QVERIFY(folder.isValid()); }

    void secondLockInOneProcessIsRefused() {
        SingleInstance first(lockPath());
        QVERIFY(first.tryLock());
        SingleInstance second(lockPath());
        QVERIFY(!second.tryLock());
    }

    void lockIsFreeAgainWhenTheHolderEnds() {
        {
            SingleInstance first(lockPath());
            QVERIFY(first.tryLock());
        }
        SingleInstance next(lockPath());
        QVERIFY(next.tryLock());
    }

    void runningInstanceKeepsItsLock() {
        QProcess holder;
        startHolder(holder);
        SingleInstance second(lockPath());
        QVERIFY(!second.tryLock());
        holder.kill();
        holder.waitForFinished();
    }

    void lockOfAKilledInstanceDoesNotBlock() {
        QProcess holder;
        startHolder(holder);
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(lockPath())); // left behind by the killed process
        SingleInstance next(lockPath());
        QVERIFY(next.tryLock());
    }

    // A folder that cannot hold a lock (a file in the way, for root too) is
    // not another instance: the next folder is tried.
    void aFolderThatCannotHoldTheLockFallsBack() {
        QVERIFY(QFile(folder.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly));
        const QString blocked = folder.filePath(QStringLiteral("file/wormdrive.lock"));
        SingleInstance instance(QStringList{blocked, lockPath()});
        QCOMPARE(instance.lock(), SingleInstance::Outcome::Only);
        QCOMPARE(instance.lockPath(), lockPath());
        // A second start finds the first in the same folder.
        SingleInstance second(QStringList{blocked, lockPath()});
        QCOMPARE(second.lock(), SingleInstance::Outcome::AnotherRuns);
    }

    void noFolderAtAllStartsWithoutTheLock() {
        QVERIFY(QFile(folder.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly));
        const QStringList blocked{folder.filePath(QStringLiteral("file/a.lock")),
                                  folder.filePath(QStringLiteral("file/b.lock"))};
        SingleInstance instance(blocked);
        QCOMPARE(instance.lock(), SingleInstance::Outcome::NoLock);
        QVERIFY(instance.tryLock());
        QVERIFY2(instance.problem().contains(blocked.first()) &&
                     instance.problem().contains(blocked.last()),
                 qPrintable(instance.problem()));
    }

    // The runtime folder read-only (for root too: a read-only file system):
    // the default lock goes elsewhere, and a second start still finds it.
    void readOnlyRuntimeFolderFallsBack() {
        TinyFileSystem disk;
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.problem));
        }
        QVERIFY(disk.makeReadOnly());
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(disk.filePath(QString())));
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        SingleInstance first;
        SingleInstance second;
        const auto outcome = first.lock();
        const auto secondOutcome = second.lock();
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temporary);
        QCOMPARE(outcome, SingleInstance::Outcome::Only);
        QVERIFY2(first.lockPath().startsWith(folder.path()), qPrintable(first.lockPath()));
        QCOMPARE(secondOutcome, SingleInstance::Outcome::AnotherRuns);
    }

    // A second start hands its design file to the running instance.
    void aFileIsHandedToTheRunningInstance() {
        QProcess holder;
        startHolder(holder);
        SingleInstance second(lockPath());
        QCOMPARE(second.lock(), SingleInstance::Outcome::AnotherRuns);
        const QString design = folder.filePath(QStringLiteral("handed over.design"));
        QVERIFY(second.handOver(design));
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(QString::fromUtf8(holder.readLine()), QStringLiteral("open %1\n").arg(design));
        holder.kill();
        holder.waitForFinished();
    }

    // An instance that does not listen (or is gone): nothing is handed over.
    void noListenerTakesNothing() {
        SingleInstance first(lockPath());
        QVERIFY(first.tryLock());
        SingleInstance second(lockPath());
        QCOMPARE(second.lock(), SingleInstance::Outcome::AnotherRuns);
        QVERIFY(!second.handOver(folder.filePath(QStringLiteral("x.design"))));
    }

    void defaultLockIsInTheRuntimeFolder() {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            QSKIP("no runtime folder set");
        }
        QVERIFY(SingleInstance::defaultLockPath().startsWith(QString::fromLocal8Bit(runtime)));
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0) {
        SingleInstance instance(QString::fromLocal8Bit(argv[2]));
        if (!instance.tryLock()) {
            return 1;
        }
        // Each file handed over is named on standard output.
        instance.listen([](const QString& file) {
            std::printf("open %s\n", file.toUtf8().constData());
            std::fflush(stdout);
        });
        std::puts("locked");
        std::fflush(stdout);
        QTimer::singleShot(600000, &application, &QCoreApplication::quit);
        return QCoreApplication::exec();
    }
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
