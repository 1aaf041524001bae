#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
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
        std::puts("locked");
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    }
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
