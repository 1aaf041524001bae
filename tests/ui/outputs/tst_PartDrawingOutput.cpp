#include "ScriptedInteraction.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "outputs/PartDrawingOutput.h"
#include "report/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <unistd.h>

namespace {

const QString kFirstName = QStringLiteral("蜗杆传动零件图.dxf");

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

DesignResult closedDrive() {
    const QByteArray bytes =
        readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design"));
    std::string error;
    const auto design = Design::parse(bytes.toStdString(), "closed_drive.design", &error);
    return design ? runDesign(*design) : DesignResult{};
}

// The critical message of a save of whole drawings that fails at `path`.
QString saveFailure(const QString& path) {
    QString error;
    if (saveWholeFile(path, QByteArray(200000, 'x'), &error)) {
        return {};
    }
    return QStringLiteral("无法保存文件：\r\n") + error;
}

} // namespace

class TestPartDrawingOutput : public QObject {
    Q_OBJECT

    ScriptedInteraction interaction;
    QWidget window;
    QTemporaryDir dir;
    DesignResult design;
    QString mounted;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        design = closedDrive();
        QCOMPARE(design.outcome, DesignOutcome::Complete);
    }

    void cleanup() {
        if (!mounted.isEmpty()) {
            QProcess::execute(QStringLiteral("umount"), {mounted});
            mounted.clear();
        }
        VERIFY_INTERACTION_DONE(interaction);
    }

    void saveDialogOffersTheThreeForms() {
        PartDrawingOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, design);
        QCOMPARE(interaction.calls.size(), 1);
        const Interaction::SaveRequest& request = interaction.calls.first().request;
        QCOMPARE(request.initialName, kFirstName);
        QCOMPARE(request.filters,
                 QStringList({"DXF 图形 (*.dxf)", "PDF 文件 (*.pdf)", "SVG 图形 (*.svg)"}));
        QCOMPARE(request.selectedFilter, 0);
        QCOMPARE(request.defaultSuffix, QStringLiteral("dxf"));
    }

    void eachFormByItsExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        QTest::newRow("DXF") << "parts.dxf" << QByteArray("999\ndxflib") << QByteArray("WD-02");
        QTest::newRow("PDF") << "parts.pdf" << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("PDF in capitals")
            << "PARTS.PDF" << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("SVG") << "parts.svg" << QByteArray("<?xml") << QByteArray("width=\"860mm\"");
        QTest::newRow("other name: DXF")
            << "parts.txt" << QByteArray("999\ndxflib") << QByteArray("AC1015");
    }
    void eachFormByItsExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        PartDrawingOutput output(interaction);
        const QString path = dir.filePath(name);
        interaction.expectSave(path);
        output.save(&window, design);
        const QByteArray bytes = readFile(path);
        QVERIFY2(bytes.startsWith(start), bytes.left(20).constData());
        QVERIFY(bytes.contains(holds));
        QCOMPARE(output.offeredFileName(), path);
    }

    void cancelWritesNothing() {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        PartDrawingOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, design);
        QVERIFY(QDir(empty.path()).isEmpty());
        QCOMPARE(output.offeredFileName(), kFirstName);
    }

    // A name that is a folder cannot take the file, whoever runs the test.
    void pathThatIsAFolderIsReported() {
        const QString folder = dir.filePath(QStringLiteral("a folder.dxf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/inside"), "kept"));
        const QString failure = saveFailure(folder);
        QVERIFY2(failure.contains(folder), qPrintable(failure));
        PartDrawingOutput output(interaction);
        interaction.expectSave(folder);
        interaction.expectMessage(MessageStyle::Critical, failure);
        output.save(&window, design);
        QCOMPARE(readFile(folder + QStringLiteral("/inside")), QByteArray("kept"));
    }

    // A disk too full for the new drawings leaves the old file as it was.
    void fullDiskLeavesTheOldFile() {
        if (geteuid() != 0) {
            QSKIP("mounting a small file system needs the super-user");
        }
        const QString folder = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}),
            0);
        mounted = folder;
        const QString path = folder + QStringLiteral("/parts.svg");
        QVERIFY(writeFile(path, "old drawing"));
        const QString failure = saveFailure(path);
        QVERIFY(!failure.isEmpty());
        PartDrawingOutput output(interaction);
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Critical, failure);
        output.save(&window, design);
        QCOMPARE(readFile(path), QByteArray("old drawing"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"parts.svg"});
    }
};

QTEST_MAIN(TestPartDrawingOutput)
#include "tst_PartDrawingOutput.moc"
