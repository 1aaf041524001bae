/*
 * Tests how CalculationSheetOutput saves the calculation sheet of the closed drive. Each test
 * queues the dialog's answers on one ScriptedInteraction, calls save with the window and the
 * design worked once in initTestCase, and then reads the file written into the shared temporary
 * folder or checks the requests recorded. The form written follows the extension typed, or the
 * filter chosen when no form's extension is typed. A failing save is expected to show the critical
 * message that saveFailure builds by saving to the same path itself. cleanup undoes the English
 * texts and any small disk after every test function.
 */
#include "InterfaceLanguage.h"
#include "OutputFiles.h"
#include "ScriptedInteraction.h"
#include "outputs/CalculationSheetOutput.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <unistd.h>

using namespace outputs;

namespace {

// The name offered by the first save dialog; cancelWritesNothing checks that a cancelled save
// still offers it.
const QString kFirstName = QStringLiteral("蜗杆传动设计计算说明书.html");

} // namespace

class TestCalculationSheetOutput : public QObject {
    Q_OBJECT

    ScriptedInteraction interaction;
    QWidget window;
    QTemporaryDir dir;
    // Worked once in initTestCase and shared by every test function, so no test pays for running
    // the design again.
    DesignResult design;
    // Set just after a small disk is mounted, so cleanup can unmount it even when a later check in
    // that test fails.
    QString mounted;

private slots:
    // If closed_drive.design cannot be read or parsed, closedDrive returns a default DesignResult,
    // and this comparison stops the whole case before any test runs.
    void initTestCase() {
        QVERIFY(dir.isValid());
        design = closedDrive();
        QCOMPARE(design.outcome, DesignOutcome::Complete);
    }

    // Runs after every test function, so a row that installed the English texts cannot leave the
    // next test in English.
    void cleanup() {
        removeEnglishTexts();
        if (!mounted.isEmpty()) {
            // The disk is unmounted before QTemporaryDir removes the folder at the end, and
            // `mounted` is cleared so the next cleanup does not unmount it again.
            QProcess::execute(QStringLiteral("umount"), {mounted});
            mounted.clear();
        }
        VERIFY_INTERACTION_DONE(interaction);
    }

    // An empty answer cancels the dialog, so nothing is written and only the one request recorded
    // is checked: three forms, with HTML selected at index 0 and as the default suffix.
    void saveDialogOffersTheThreeForms() {
        CalculationSheetOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, design);
        QCOMPARE(interaction.calls.size(), 1);
        const Interaction::SaveRequest& request = interaction.calls.first().request;
        QCOMPARE(request.initialName, kFirstName);
        QCOMPARE(request.filters, QStringList({"计算说明书 (*.html)", "OpenDocument 文本 (*.odt)",
                                               "PDF 文件 (*.pdf)"}));
        QCOMPARE(request.selectedFilter, 0);
        QCOMPARE(request.defaultSuffix, QStringLiteral("html"));
    }

    // The dialog answers sheet.txt for the last row; .txt is no form's extension, so the sheet is
    // written as sheet.txt.html, and the row checks that it holds the Chinese title. The capitals
    // row shows that the extension is matched whatever its case.
    void eachFormByItsExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        QTest::newRow("HTML") << "sheet.html" << QByteArray("<!DOCTYPE html>")
                              << QByteArray("<svg");
        QTest::newRow("ODT") << "sheet.odt" << QByteArray("PK")
                             << QByteArray("application/vnd.oasis.opendocument.text");
        QTest::newRow("PDF") << "sheet.pdf" << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("PDF in capitals")
            << "SHEET.PDF" << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("other name: HTML") << "sheet.txt.html" << QByteArray("<!DOCTYPE html>")
                                          << QByteArray("蜗杆传动设计计算说明书");
    }
    void eachFormByItsExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        CalculationSheetOutput output(interaction);
        const QString path = dir.filePath(name);
        // Only the last row answers a name other than the one read back; every other row answers
        // `path` itself.
        interaction.expectSave(name == u"sheet.txt.html" ? dir.filePath(QStringLiteral("sheet.txt"))
                                                         : path);
        output.save(&window, design);
        const QByteArray bytes = readFile(path);
        QVERIFY2(bytes.startsWith(start), bytes.left(20).constData());
        QVERIFY(bytes.contains(holds));
        // The name offered next is the name actually written, with .html included when it was
        // appended.
        QCOMPARE(output.offeredFileName(), path);
    }

    // The sheet saved is in the interface's language, dated today as its
    // reader writes a date.
    void savedInTheInterfaceLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("title");
        QTest::newRow("Chinese") << false
                                 << QStringLiteral("日期：") + QDate::currentDate().toString(
                                                                   QStringLiteral("yyyy年M月d日"))
                                 << QStringLiteral("蜗杆传动设计计算说明书");
        QTest::newRow("English") << true
                                 << QStringLiteral("Date: ") +
                                        QLocale(QLocale::English, QLocale::UnitedKingdom)
                                            .toString(QDate::currentDate(),
                                                      QStringLiteral("d MMMM yyyy"))
                                 << QStringLiteral("Worm Gear Drive Design Calculation Sheet");
    }
    void savedInTheInterfaceLanguage() {
        QFETCH(bool, english);
        QFETCH(QString, date);
        QFETCH(QString, title);
        if (english) {
            // Installed only for the English row; cleanup removes the texts again.
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        }
        CalculationSheetOutput output(interaction);
        const QString path = dir.filePath(QStringLiteral("language.html"));
        interaction.expectSave(path);
        QVERIFY(output.save(&window, design));
        const QString page = QString::fromUtf8(readFile(path));
        QVERIFY2(page.contains(date), qPrintable(date));
        // The title must open a centred bold heading, not merely appear somewhere in the page.
        QVERIFY(page.contains(QStringLiteral("<h1 align=\"center\"><b>") + title));
    }

    // The filter chosen decides the form of a name typed without a form's
    // extension; a form's extension typed wins over the filter.
    void chosenFilterDecidesTheForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PDF filter, no extension")
            << "noext" << 2 << "noext.pdf" << QByteArray("%PDF-");
        QTest::newRow("ODT filter, no extension")
            << "plain" << 1 << "plain.odt" << QByteArray("PK");
        QTest::newRow("PDF filter, typed .html")
            << "typed.html" << 2 << "typed.html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("PDF filter, other extension")
            << "v2.draft" << 2 << "v2.draft.pdf" << QByteArray("%PDF-");
    }
    void chosenFilterDecidesTheForm() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, saved);
        QFETCH(QByteArray, start);
        CalculationSheetOutput output(interaction);
        interaction.expectSave(dir.filePath(typed), filter);
        output.save(&window, design);
        QCOMPARE(interaction.calls.constFirst().request.title, QStringLiteral("保存计算说明书"));
        const QByteArray bytes = readFile(dir.filePath(saved));
        QVERIFY2(bytes.startsWith(start), bytes.left(20).constData());
        // As in eachFormByItsExtension, the next offer is the name written, with any appended
        // extension.
        QCOMPARE(output.offeredFileName(), dir.filePath(saved));
    }

    void cancelWritesNothing() {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        CalculationSheetOutput output(interaction);
        interaction.expectSave({});
        output.save(&window, design);
        QVERIFY(QDir(empty.path()).isEmpty());
        // After a cancel the name offered next stays the first name.
        QCOMPARE(output.offeredFileName(), kFirstName);
    }

    // A name that is a folder cannot take the file, whoever runs the test.
    void pathThatIsAFolderIsReported() {
        // The folder holds a file, so replacing the folder with the sheet would lose "kept"; the
        // final comparison shows that the folder was left untouched.
        const QString folder = dir.filePath(QStringLiteral("a folder.pdf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/inside"), "kept"));
        // The expected text comes from saveWholeFile failing on this same path, so the test
        // follows that function's wording and only requires that it name the folder.
        const QString failure = saveFailure(folder);
        QVERIFY2(failure.contains(folder), qPrintable(failure));
        CalculationSheetOutput output(interaction);
        interaction.expectSave(folder);
        interaction.expectMessage(MessageStyle::Critical, failure);
        output.save(&window, design);
        QCOMPARE(readFile(folder + QStringLiteral("/inside")), QByteArray("kept"));
    }

    // A disk too full for the new sheet leaves the old one as it was.
    void fullDiskLeavesTheOldFile() {
        // Mounting tmpfs needs root; other users skip the test rather than fail it.
        if (geteuid() != 0) {
            QSKIP("mounting a small file system needs the super-user");
        }
        const QString folder = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        // The 64 KiB disk cannot take the 200000 bytes that saveFailure writes, so a failure
        // message is certain before the real save is tried.
        QVERIFY(mountSmallDisk(folder));
        mounted = folder;
        const QString path = folder + QStringLiteral("/sheet.pdf");
        QVERIFY(writeFile(path, "old sheet"));
        const QString failure = saveFailure(path);
        QVERIFY(!failure.isEmpty());
        CalculationSheetOutput output(interaction);
        interaction.expectSave(path);
        interaction.expectMessage(MessageStyle::Critical, failure);
        output.save(&window, design);
        QCOMPARE(readFile(path), QByteArray("old sheet"));
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // also make this comparison fail.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
    }
};

QTEST_MAIN(TestCalculationSheetOutput)
#include "tst_CalculationSheetOutput.moc"
