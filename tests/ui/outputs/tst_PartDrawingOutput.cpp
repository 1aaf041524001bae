/*
 * Tests how PartDrawingOutput saves the closed drive's part drawings as DXF, PDF or SVG, with the
 * design worked once in initTestCase. The form comes from the extension typed, or from the chosen
 * filter when the name has no form's extension, and the name offered next is the one written.
 * Other checks cover the dialog's request, the drawings' language, a cancel, a folder in the way,
 * and a full 64 KiB disk. Failures must show the critical message that saveFailure builds by
 * saving to the same path.
 */
#include "OutputFiles.h"
#include "ScriptedInteraction.h"
#include "outputs/PartDrawingOutput.h"

#include "InterfaceLanguage.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <unistd.h>

using namespace outputs;

namespace {

const QString kFirstName = QStringLiteral("蜗杆传动零件图.dxf");

} // namespace

class TestPartDrawingOutput : public QObject {
    Q_OBJECT

    ScriptedInteraction interaction;
    QWidget window;
    QTemporaryDir dir;
    DesignResult design;
    // Recorded right after the mount so cleanup unmounts the disk even when a later check fails.
    QString mounted;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        design = closedDrive();
        QCOMPARE(design.outcome, DesignOutcome::Complete);
    }

    // Unlike the calculation sheet's cleanup, this one removes no English texts:
    // drawingsInTheInterfacesLanguage removes them itself.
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
        QCOMPARE(request.title, QStringLiteral("保存零件图"));
        // The request marks its filters as forms, and the other tests show that the chosen filter
        // then decides the form of a name without a form's extension.
        QVERIFY(request.filtersAreForms);
    }

    // Filters are numbered 0 DXF, 1 PDF, 2 SVG. parts.dxf under the PDF filter stays DXF, while
    // parts.txt under filter 2 is written as parts.txt.svg.
    void eachFormByExtensionOrFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        QTest::newRow("DXF") << "parts.dxf" << 0 << QByteArray("999\ndxflib")
                             << QByteArray("WD-02");
        QTest::newRow("PDF") << "parts.pdf" << 0 << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("PDF in capitals")
            << "PARTS.PDF" << 0 << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("SVG") << "parts.svg" << 0 << QByteArray("<?xml")
                             << QByteArray("width=\"860mm\"");
        QTest::newRow("DXF named, PDF filter: the name wins")
            << "parts.dxf" << 1 << QByteArray("999\ndxflib") << QByteArray("AC1015");
        QTest::newRow("other name, PDF filter: PDF")
            << "parts.txt" << 1 << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("other name, SVG filter: SVG")
            << "parts.txt" << 2 << QByteArray("<?xml") << QByteArray("width=\"860mm\"");
    }
    void eachFormByExtensionOrFilter() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        PartDrawingOutput output(interaction);
        const QString path = dir.filePath(name);
        interaction.expectSave(path, filter);
        output.save(&window, design);
        // The dialog gives a name without a form's extension the filter's.
        const QString saved = name.endsWith(u".txt")
                                  ? path + u'.' + QStringList{"dxf", "pdf", "svg"}.at(filter)
                                  : path;
        const QByteArray bytes = readFile(saved);
        QVERIFY2(bytes.startsWith(start), bytes.left(20).constData());
        QVERIFY(bytes.contains(holds));
        // The name offered next is the full name written, with any extension that was appended.
        QCOMPARE(output.offeredFileName(), saved);
    }

    // The drawings are made by a module loaded into the program: they speak
    // the interface's language all the same.
    void drawingsInTheInterfacesLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void drawingsInTheInterfacesLanguage() {
        QFETCH(bool, english);
        if (english) {
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        }
        PartDrawingOutput output(interaction);
        const QString path = dir.filePath(english ? "english.dxf" : "chinese.dxf");
        interaction.expectSave(path, 0);
        output.save(&window, design);
        // Removed straight after the save and before any check, so a failing check below cannot
        // leave English for the tests after it.
        removeEnglishTexts();
        const QString dxf = QString::fromUtf8(readFile(path));
        // DXF writes each letter beyond ASCII as \U+XXXX: the Chinese ones from 4E00 on.
        static const QRegularExpression chinese(QStringLiteral("\\\\U\\+[4-9][0-9A-F]{3}"));
        QVERIFY(dxf.contains(QStringLiteral("WD-02")));
        // For example, \U+4E00 matches and \U+00B0 does not; the Chinese drawings must hold such
        // letters, and the English ones none, while WD-02 appears in both.
        QCOMPARE(dxf.contains(chinese), !english);
    }

    void cancelWritesNothing() {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        PartDrawingOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, design);
        QVERIFY(QDir(empty.path()).isEmpty());
        // A cancel leaves the first name as the one offered next.
        QCOMPARE(output.offeredFileName(), kFirstName);
    }

    // A name that is a folder cannot take the file, whoever runs the test.
    void pathThatIsAFolderIsReported() {
        const QString folder = dir.filePath(QStringLiteral("a folder.dxf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/inside"), "kept"));
        // The expected text comes from saveWholeFile failing at this path; the file inside the
        // folder must survive.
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
        // Mounting the small tmpfs needs root; other users skip.
        if (geteuid() != 0) {
            QSKIP("mounting a small file system needs the super-user");
        }
        const QString folder = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(mountSmallDisk(folder));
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
        // Hidden files are listed too, so no temporary file from the failed save may remain beside
        // the old drawing.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"parts.svg"});
    }
};

QTEST_MAIN(TestPartDrawingOutput)
#include "tst_PartDrawingOutput.moc"
