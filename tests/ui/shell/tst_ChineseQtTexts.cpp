// Qt's own dialogs speak Chinese: their buttons, and the dates and sizes of
// the file dialog's columns.

#include "shell/ChineseQtTexts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <langinfo.h>

class TestChineseQtTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installChineseQtTexts(*qApp)); }

    void localeIsChineseChina() {
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(QLocale().territory(), QLocale::China);
        QCOMPARE(QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat),
                 QStringLiteral("2026年12月13日星期日"));
    }

    // The model behind the file dialog's list: "Date Modified" the Chinese way.
    void fileDialogColumnsReadChinese() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("a.Txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();

        QFileSystemModel model;
        QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
        const QModelIndex folder = model.setRootPath(dir.path());
        QVERIFY(loaded.wait(5000) || model.rowCount(folder) == 1);
        QTRY_COMPARE(model.rowCount(folder), 1);
        const QModelIndex row = model.index(0, 3, folder);
        const QDateTime modified = QFileInfo(file).lastModified();
        QCOMPARE(
            model.data(row).toString(),
            QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("修改日期"));
    }

    // What Qt's translation leaves English in the list: a folder's type (the
    // size of a small file: tst_SaveFileDialog).
    void folderAndBytesReadChinese() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("子文件夹")));
        QFile file(dir.filePath(QStringLiteral("a.Txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("xyz");
        file.close();

        QFileSystemModel model;
        QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
        const QModelIndex folder = model.setRootPath(dir.path());
        QVERIFY(loaded.wait(5000) || model.rowCount(folder) == 2);
        QTRY_COMPARE(model.rowCount(folder), 2);
        QStringList types;
        for (int row = 0; row < 2; ++row) {
            types << model.data(model.index(row, 2, folder)).toString();
        }
        QVERIFY2(types.contains(QStringLiteral("文件夹")), qPrintable(types.join(u'|')));
    }

    // Chinese dates must not cost the characters of the environment's locale:
    // where zh_CN.UTF-8 is not generated, the application object's own
    // setlocale(LC_ALL, "") fails, and window titles would be sent as ASCII.
    void characterTypesStayTheEnvironments() {
        QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    }
};

int main(int argc, char* argv[]) {
    qputenv("LANG", "C.UTF-8"); // a UTF-8 locale every Debian system has
    qunsetenv("LC_CTYPE");
    useChineseTimeFormats();
    QApplication application(argc, argv);
    TestChineseQtTexts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ChineseQtTexts.moc"
