/*
 * Tests saveWholeFile and saveFailureCause. A failed save must return false, leave any old file
 * byte for byte as it was with no other file beside it, and set the error to the path, a colon, a
 * Chinese cause and then the system's own text in full-width brackets. The full-disk and read-only
 * cases run on a TinyFileSystem and are skipped, giving its stated problem, when it cannot be
 * mounted. The other file-system causes are produced for real in a QTemporaryDir, while
 * causesByTheSystemText hands saveFailureCause system texts directly.
 */
#include "report/WholeFile.h"
#include "tests/TinyFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file simply compares unequal
// instead of stopping the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The contents the old file holds before each save; comparing against it afterwards shows whether
// a failed save touched the file.
const QByteArray kOld = "the list saved before\r\n";

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    // However much is written, a disk that fills up leaves the old file as it was
    // and nothing else behind, and the failure is reported.
    void fullDiskKeepsTheOldFile_data() {
        // Two sizes, so the failure is met both when the data is small and when it cannot fit on
        // the disk at all.
        QTest::addColumn<int>("size");
        QTest::newRow("shorter than the write buffer") << 200;
        QTest::newRow("longer than the disk") << 200000;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, size);
        TinyFileSystem disk;
        if (!disk.mounted()) {
            // QSKIP needs a C string, so the reason is converted with qPrintable.
            QSKIP(qPrintable(disk.problem));
        }
        QVERIFY(disk.write(QStringLiteral("list.Txt"), kOld));
        // The old file is written before the disk is filled, so it exists with its contents when
        // the save runs out of space.
        QVERIFY(disk.fill());
        QString error;
        QVERIFY(!saveWholeFile(disk.filePath(QStringLiteral("list.Txt")), QByteArray(size, 'n'),
                               &error));
        QCOMPARE(disk.read(QStringLiteral("list.Txt")), kOld);
        // Only the original name may remain: anything the save created on the way must be gone
        // again.
        QCOMPARE(disk.files(), QStringList{QStringLiteral("list.Txt")});
        // The full message is the path, a colon and space, the Chinese cause and the system text
        // in full-width brackets.
        QCOMPARE(error, disk.filePath(QStringLiteral("list.Txt")) +
                            QStringLiteral(": 磁盘空间不足。（No space left on device）"));
    }

    // The causes the engineer meets most, each made for real, in Chinese with the
    // system's text after it.
    void commonCausesInChinese_data() {
        // The column holds the last part of the path: each row points into the folder, the plain
        // file or a missing folder made below.
        QTest::addColumn<QString>("where"); // the path below a temporary folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("no such folder")
            << QStringLiteral("missing/list.Txt")
            << QStringLiteral("找不到该文件夹。（No such file or directory）");
        QTest::newRow("a folder") << QStringLiteral("folder")
                                  << QStringLiteral("该名称是一个文件夹，不能作为文件保存。"
                                                    "（Filename refers to a directory）");
        QTest::newRow("below a file")
            << QStringLiteral("plain/list.Txt")
            << QStringLiteral("路径中有一部分不是文件夹。（Not a directory）");
        // 300 characters is one path component longer than the usual file-name limit of 255 bytes
        // on Linux.
        QTest::newRow("name too long") << QString(300, QLatin1Char('n'))
                                       << QStringLiteral("文件名太长。（File name too long）");
    }
    void commonCausesInChinese() {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder and the plain file are made for every row, because the rows "a folder" and
        // "below a file" rely on them.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = dir.filePath(where);
        QString error;
        QVERIFY(!saveWholeFile(path, "list\r\n", &error));
        QCOMPARE(error, path + QStringLiteral(": ") + expected);
    }

    void readOnlyFileSystem_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }
    void readOnlyFileSystem() {
        QFETCH(bool, existing);
        TinyFileSystem disk;
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.problem));
        }
        if (existing) {
            QVERIFY(disk.write(QStringLiteral("list.Txt"), kOld));
        }
        QVERIFY(disk.makeReadOnly());
        const QString path = disk.filePath(QStringLiteral("list.Txt"));
        QString error;
        QVERIFY(!saveWholeFile(path, "list\r\n", &error));
        // Only the part up to the opening bracket is fixed; the system's text after it is not
        // compared.
        QVERIFY2(error.startsWith(path + QStringLiteral(": 该位置只读，不能写入。（")),
                 qPrintable(error));
        // For a new file the expected read is an empty array; for an existing one it is the old
        // contents unchanged.
        QCOMPARE(disk.read(QStringLiteral("list.Txt")), existing ? kOld : QByteArray());
    }

    // What root cannot be refused here: the system's text as Qt words it.
    void causesByTheSystemText_data() {
        // qt_error_string gives the same text Qt itself reports for an errno, so these rows match
        // what a real failure would show.
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("permission")
            << qt_error_string(EACCES)
            << QStringLiteral("没有写入该位置的权限。（Permission denied）");
        QTest::newRow("not permitted")
            << qt_error_string(EPERM)
            << QStringLiteral("没有写入该位置的权限。（Operation not permitted）");
        QTest::newRow("quota") << qt_error_string(EDQUOT)
                               << QStringLiteral("磁盘配额已用完。（Disk quota exceeded）");
        // This text is not an errno text, and it is recognised by its wording alone; the path
        // inside it is kept as given.
        QTest::newRow("existing file not writable")
            << QStringLiteral("Existing file /tmp/list.Txt is not writable")
            << QStringLiteral(
                   "没有写入该位置的权限。（Existing file /tmp/list.Txt is not writable）");
        // A cause with no Chinese wording is passed through unchanged, with no brackets added.
        QTest::newRow("other causes stay as they are")
            << qt_error_string(EIO) << qt_error_string(EIO);
    }
    void causesByTheSystemText() {
        QFETCH(QString, systemText);
        QFETCH(QString, expected);
        QCOMPARE(saveFailureCause(QStringLiteral("/tmp/list.Txt"), systemText), expected);
    }

    // The old file (50000 bytes) is far longer than the new contents, so any old bytes left past
    // the new end would make the read-back differ.
    void writesTheWholeFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("list.Txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(50000, 'o'));
        old.close();
        QString error;
        QVERIFY(saveWholeFile(path, kOld, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(readAll(path), kOld);
        // Hidden is included so that dot-named files left beside the target would also be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("list.Txt")});
    }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_WholeFile.moc"
