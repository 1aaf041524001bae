// The batch tool with unlucky standard streams and inputs that are not design
// files: closed descriptors, a reader that has gone, /dev/full, FIFOs and
// devices, names the system refuses. Each run goes through /bin/sh so that the
// streams can be set up as a user's shell would.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A bound on the tool's memory, so that reading an endless file fails the
// test instead of the machine. AddressSanitizer reserves terabytes of address
// space, so under it the bound is left to the plain build.
#ifdef __SANITIZE_ADDRESS__
const QString kMemoryBound;
#else
const QString kMemoryBound = QStringLiteral("ulimit -v 1000000; ");
#endif

const QString kData = QStringLiteral(WORMDRIVE_TEST_DATA "/batch");

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `script` runs with "$0" the batch tool, in the batch test data folder.
Run runShell(const QString& script, const QString& directory = kData) {
    QProcess shell;
    shell.setWorkingDirectory(directory);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), script, QStringLiteral(WORMDRIVE_BATCH)});
    if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit) {
        shell.kill();
        shell.waitForFinished();
        return {};
    }
    return {shell.exitCode(), shell.readAllStandardOutput(), shell.readAllStandardError()};
}

} // namespace

class TestBatchStreams : public QObject {
    Q_OBJECT

private slots:
    // A closed stream is found before Qt opens anything that could take its number.
    void closedStream_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("closed output") << QStringLiteral("exec \"$0\" closed_drive.design >&-") << 3
                                       << QStringLiteral("无法写入标准输出：标准输出已关闭\n");
        QTest::newRow("closed output, help")
            << QStringLiteral("exec \"$0\" --help >&-") << 3
            << QStringLiteral("无法写入标准输出：标准输出已关闭\n");
        QTest::newRow("closed input read as -") << QStringLiteral("exec \"$0\" - <&-") << 2
                                                << QStringLiteral("-: 无法读取：标准输入已关闭\n");
    }
    void closedStream() {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const Run run = runShell(script);
        QCOMPARE(QString::fromUtf8(run.err), error);
        QCOMPARE(run.exitCode, exitCode);
    }

    // A closed standard input does not matter to a design read from a file.
    void closedInputWithAFile() {
        const Run run = runShell(QStringLiteral("exec \"$0\" closed_drive.design <&-"));
        QCOMPARE(run.exitCode, 0);
        QFile list(kData + QStringLiteral("/closed_drive.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(run.out, list.readAll());
    }

    // A closed standard error leaves no way to explain a stop: the tool says so and ends.
    void closedError() {
        const Run run = runShell(QStringLiteral("exec \"$0\" closed_drive.design 2>&-"));
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("无法写入标准错误输出：标准错误输出已关闭\n"));
    }

    // A reader that has gone is a failed write, not a death by signal.
    void readerGone() {
        // The reader ends at once; the list is written after it went.
        const Run run = runShell(
            QStringLiteral("(sleep 1; \"$0\" closed_drive.design; echo \"exit $?\" >&2) | true"));
        const QString error = QString::fromUtf8(run.err);
        QVERIFY2(error.startsWith(QStringLiteral("无法写入标准输出：标准输出已断开")),
                 qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral("exit 3\n")), qPrintable(error));
    }

    // --help and --version fail on a full disk as any other output does.
    void helpToFullDisk_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("help") << QStringLiteral("--help");
        QTest::newRow("help-all") << QStringLiteral("--help-all");
        QTest::newRow("version") << QStringLiteral("--version");
    }
    void helpToFullDisk() {
        QFETCH(QString, option);
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP("this system has no /dev/full");
        }
        const Run run = runShell(QStringLiteral("exec \"$0\" %1 >/dev/full").arg(option));
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("无法写入标准输出：磁盘空间不足。（No space left on device）\n"));
        QCOMPARE(run.exitCode, 3);
    }

    // Only a regular file is read: a FIFO without a writer or an endless device
    // neither holds the tool nor fills its memory.
    void notARegularFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("FIFO") << QStringLiteral("fifo.design")
                              << QStringLiteral(
                                     "fifo.design: 无法读取：这不是普通文件（管道、设备等）\n");
        QTest::newRow("/dev/zero")
            << QStringLiteral("/dev/zero")
            << QStringLiteral("/dev/zero: 无法读取：这不是普通文件（管道、设备等）\n");
    }
    void notARegularFile() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.design"))), 0600) ==
                0);
        const Run run =
            runShell(kMemoryBound + QStringLiteral("exec \"$0\" %1").arg(name), folder.path());
        QCOMPARE(QString::fromUtf8(run.err), error);
        QCOMPARE(run.exitCode, 2);
    }

    // An endless standard input is read up to the one limit of a design file.
    void endlessStandardInput() {
        const Run run = runShell(kMemoryBound + QStringLiteral("exec \"$0\" - </dev/zero"));
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("-: 文件过大，不是设计文件\n"));
        QCOMPARE(run.exitCode, 2);
    }

    // Standard input that arrives in pieces is read to its end.
    void standardInputInPieces() {
        const Run run = runShell(QStringLiteral(
            "{ head -c 100 closed_drive.design; sleep 0.5; tail -c +101 closed_drive.design; } | "
            "\"$0\" -"));
        QCOMPARE(QString::fromUtf8(run.err), QString());
        QCOMPARE(run.exitCode, 0);
        QFile list(kData + QStringLiteral("/closed_drive.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(run.out, list.readAll());
    }

    // The application's limit: a design of 2 MiB is refused by both.
    void largeFile() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("large.design")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile design(kData + QStringLiteral("/closed_drive.design"));
        QVERIFY(design.open(QIODevice::ReadOnly));
        file.write(design.readAll());
        file.write(QByteArray(2 << 20, '\n'));
        file.close();
        const Run run = runShell(QStringLiteral("exec \"$0\" large.design"), folder.path());
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("large.design: 文件过大，不是设计文件\n"));
        QCOMPARE(run.exitCode, 2);
    }

    // The common causes in Chinese, the system's text after them.
    void openFailure_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        const QString longName(300, u'a');
        QTest::newRow("symbolic link loop")
            << QStringLiteral("ln -s loop.design loop.design") << QStringLiteral("loop.design")
            << QStringLiteral("loop.design: 无法读取：符号链接的层数过多。（Too many levels of "
                              "symbolic links）\n");
        QTest::newRow("name too long")
            << QStringLiteral("true") << longName
            << longName + QStringLiteral(": 无法读取：文件名太长。（File name too long）\n");
        QTest::newRow("folder") << QStringLiteral("mkdir folder.design")
                                << QStringLiteral("folder.design")
                                << QStringLiteral("folder.design: 无法读取：这是一个文件夹\n");
        QTest::newRow("missing") << QStringLiteral("true") << QStringLiteral("none.design")
                                 << QStringLiteral("none.design: 无法读取：找不到该文件。（No such "
                                                   "file or directory）\n");
    }
    void openFailure() {
        QFETCH(QString, setUp);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const Run run =
            runShell(QStringLiteral("%1 && exec \"$0\" %2").arg(setUp, name), folder.path());
        QCOMPARE(QString::fromUtf8(run.err), error);
        QCOMPARE(run.exitCode, 2);
    }

    void unknownOption() {
        const Run run = runShell(QStringLiteral("exec \"$0\" --fast closed_drive.design"));
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("未知的选项“--fast”；用法见 --help（Unknown option 'fast'.）\n"));
        QCOMPARE(run.exitCode, 2);
    }
};

QTEST_APPLESS_MAIN(TestBatchStreams)
#include "tst_BatchStreams.moc"
