/*
 * Checks parameterListBytes and saveParameterList. parameterListBytes turns the list text into GBK
 * bytes with no byte-order mark and leaves CR LF as it is. saveParameterList writes those bytes to
 * a path and replaces any shorter or longer file completely, leaving no other file beside it. When
 * it cannot write, it returns false and leaves the blocking file or folder as it was. When given
 * an error string, it fills it with the file name followed by a cause. The expected bytes come
 * from golden files in the test data folder.
 */
#include "report/ParameterListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns empty bytes when the file cannot be opened. For the golden files, that failure is caught
// in initTestCase.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QString dataPath(const char* name) {
    // WORMDRIVE_TEST_DATA has to be defined at build time as a string literal so that it can join
    // the path literal.
    return QStringLiteral(WORMDRIVE_TEST_DATA "/report/") + QLatin1String(name);
}

// A whole parameter list of a closed drive (UTF-8) and the same list as GBK bytes.
QString goldenList() {
    return QString::fromUtf8(readAll(dataPath("closed_drive_list.txt")));
}
QByteArray goldenBytes() {
    return readAll(dataPath("closed_drive_list.gbk"));
}

} // namespace

class TestParameterListFile : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so missing golden data fails once and up front rather than as a
    // mismatch in each test.
    void initTestCase() {
        QVERIFY(!goldenList().isEmpty());
        QVERIFY(!goldenBytes().isEmpty());
    }

    void wholeListAsGbk() {
        const QByteArray bytes = parameterListBytes(goldenList());
        // The saved list must not begin with the UTF-8 byte-order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, goldenBytes());
    }

    void signsOfTheList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("middle dot") << QStringLiteral("·") << QByteArray("\xA1\xA4");
        QTest::newRow("identical to") << QStringLiteral("≡") << QByteArray("\xA1\xD4");
        QTest::newRow("degree Celsius") << QStringLiteral("℃") << QByteArray("\xA1\xE6");
        QTest::newRow("wave dash") << QStringLiteral("～") << QByteArray("\xA1\xAB");
        QTest::newRow("full-width greater") << QStringLiteral("＞") << QByteArray("\xA3\xBE");
        // Line ends pass through unchanged, with no conversion to another newline form.
        QTest::newRow("line end stays CR LF") << QStringLiteral("A\r\n") << QByteArray("A\r\n");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void signsOfTheList() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(parameterListBytes(text), bytes);
    }

    void saveWritesTheGbkBytes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("list.Txt"));
        QString error;
        QVERIFY(saveParameterList(path, goldenList(), &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(readAll(path), goldenBytes());
    }

    void saveReplacesAnExistingFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("list.Txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Longer than the new list: a file merely overwritten would keep its tail.
            old.write(QByteArray(20000, 'x'));
        }
        QVERIFY(saveParameterList(path, goldenList()));
        QCOMPARE(readAll(path), goldenBytes());
        // The folder holds only the target afterwards, so no temporary or backup file is left
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.Txt")});
    }

    void failedSaveKeepsTheOldFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A regular file where the folder should be: not even root can create files in it.
        const QString blocker = dir.filePath(QStringLiteral("notAFolder"));
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old content\r\n");
        }
        const QString path = blocker + QStringLiteral("/list.Txt");
        QString error;
        QVERIFY(!saveParameterList(path, goldenList(), &error));
        QVERIFY2(error.contains(QStringLiteral("list.Txt")), qPrintable(error));
        // The error has to be longer than the path plus two characters, which means a cause
        // follows the name.
        QVERIFY2(error.size() > path.size() + 2, qPrintable(error)); // a cause follows the name
        QCOMPARE(readAll(blocker), QByteArray("old content\r\n"));
    }

    void failedSaveWithoutErrorText() {
        // Leaving out the error pointer must still give a plain false.
        QVERIFY(!saveParameterList(QStringLiteral("/nonexistent-folder/deeper/list.Txt"),
                                   goldenList()));
    }

    void failedReplaceKeepsTheOldFile() {
        // The target is a folder: nothing can replace it, and it stays as it was.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("list.Txt"));
        // A folder occupies the target path, so saving must fail rather than replace it.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("list.Txt")));
        QFile inside(path + QStringLiteral("/keep"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.close();
        QString error;
        QVERIFY(!saveParameterList(path, goldenList(), &error));
        QVERIFY2(error.contains(path), qPrintable(error));
        // The folder's contents survive the failed save.
        QVERIFY(QFile::exists(path + QStringLiteral("/keep")));
    }
};

QTEST_APPLESS_MAIN(TestParameterListFile)
#include "tst_ParameterListFile.moc"
