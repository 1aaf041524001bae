// The list printed to a file: made whole first, then saved as every file is,
// so a full disk or a folder in the way is reported, an old file stays as it
// was, and the next print works as if nothing had failed.

#include "../../TinyFileSystem.h"
#include "ScriptedInteraction.h"
#include "outputs/ParameterListOutput.h"
#include "report/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

const QString kList = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=4kW\r\n"
                                     "·润滑油的温度升高Δt=63.16℃\r\n");

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The message of a print whose file cannot be written at `path`.
QString printFailure(const QString& path) {
    QString error;
    if (saveWholeFile(path, "%PDF-", &error)) {
        return {};
    }
    return QStringLiteral("无法打印参数表：\r\n") + error;
}

} // namespace

class TestParameterListPrintToFile : public QObject {
    Q_OBJECT

    ScriptedInteraction interaction;
    QWidget window;
    QTemporaryDir dir;

private slots:
    void cleanup() {
        VERIFY_INTERACTION_DONE(interaction);
        interaction.reset();
    }

    void fullDiskIsReportedAndLeavesTheOldFile() {
        TinyFileSystem disk;
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.problem));
        }
        QVERIFY(disk.write(QStringLiteral("list.pdf"), "%PDF- the list printed before"));
        QVERIFY(disk.fill());
        const QString path = disk.filePath(QStringLiteral("list.pdf"));
        ParameterListOutput output(interaction);
        interaction.expectPrint(1, path);
        interaction.expectMessage(
            MessageStyle::Critical,
            QStringLiteral("无法打印参数表：\r\n%1: 磁盘空间不足。（No space left on device）")
                .arg(QFileInfo(path).absoluteFilePath()));
        output.print(&window, kList);
        QCOMPARE(disk.read(QStringLiteral("list.pdf")),
                 QByteArray("%PDF- the list printed before"));
        QCOMPARE(disk.files(), QStringList{QStringLiteral("list.pdf")});

        // Nothing of the failure stays: the next print to a sound disk is whole.
        const QString sound = dir.filePath(QStringLiteral("after.pdf"));
        interaction.expectPrint(1, sound);
        output.print(&window, kList);
        const QByteArray pdf = readFile(sound);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("%%EOF"));
    }

    void folderInTheWayIsReported() {
        const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        ParameterListOutput output(interaction);
        interaction.expectPrint(1, folder);
        interaction.expectMessage(MessageStyle::Critical, printFailure(folder));
        output.print(&window, kList);
        QVERIFY(QFileInfo(folder).isDir());
    }

    // What is printed to a file is the list, as pdftotext reads it.
    void printedFileHoldsTheList() {
        const QString path = dir.filePath(QStringLiteral("twice.pdf"));
        ParameterListOutput output(interaction);
        interaction.expectPrint(2, path);
        output.print(&window, kList);
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!text.waitForFinished(20000) || text.exitStatus() != QProcess::NormalExit) {
            QSKIP("pdftotext is not installed");
        }
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QCOMPARE(shown.count(QStringLiteral("参数列表")), 2);
        QVERIFY2(shown.contains(QStringLiteral("63.16")), qPrintable(shown));
    }
};

QTEST_MAIN(TestParameterListPrintToFile)
#include "tst_ParameterListPrintToFile.moc"
