// The calculation sheet of the closed drive in both languages: the Chinese
// sheet as it always was, the English one as a whole page, and every form of
// the English sheet read back in its reader without a Chinese character left.

#include "InterfaceLanguage.h"
#include "ReaderTools.h"
#include "design/CalculationSheet.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "report/SheetFile.h"
#include "report/SheetText.h"
#include "tests/SheetPage.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace readers;

namespace {

// What a reader reads of an HTML page or an XML part: its texts without the
// tags, and without the style sheet (whose font names are no text).
QString textOfMarkup(QString markup) {
    markup.remove(QRegularExpression(QStringLiteral("<style>.*?</style>"),
                                     QRegularExpression::DotMatchesEverythingOption));
    return markup.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

// The first Chinese character or full-width sign of Chinese writing in
// `text` with what stands around it; empty when there is none. The
// full-width tilde of ranges (12～18) is a sign the English texts keep.
QString chineseIn(const QString& text) {
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff1d}]"));
    const QRegularExpressionMatch found = chinese.match(text);
    return found.hasMatch() ? text.mid(qMax<qsizetype>(0, found.capturedStart() - 30), 60)
                            : QString();
}

} // namespace

class TestSheetLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    DesignResult design;

    static void useLanguage(bool english) {
        removeEnglishTexts();
        if (english) {
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        }
    }

    // The closed drive's sheet, dated 13 December 2026 in its language.
    CalculationSheet sheet() const {
        return ComposeCalculationSheet(design, sheetDate(QDate(2026, 12, 13)).toStdString());
    }

    // The pages of a PDF file as pdftotext lays them out.
    static QStringList pages(const QString& pdf) {
        QStringList pages =
            QString::fromUtf8(output(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
                .split(u'\f');
        if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) {
            pages.removeLast();
        }
        return pages;
    }

    // The ODT as LibreOffice lays it out, converted to PDF; empty on failure.
    QString inLibreOffice(const QString& odt) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("office-home")));
        const QString converted = dir.filePath(QStringLiteral("converted"));
        output(QStringLiteral("soffice"),
               {QStringLiteral("-env:UserInstallation=") +
                    QUrl::fromLocalFile(dir.filePath(QStringLiteral("office-profile"))).toString(),
                QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                QStringLiteral("--outdir"), converted, odt},
               environment);
        const QString pdf =
            converted + u'/' + QFileInfo(odt).completeBaseName() + QStringLiteral(".pdf");
        return QFile::exists(pdf) ? pdf : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        std::string error;
        const auto parsed =
            Design::parse(readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design"))
                              .toStdString(),
                          "closed_drive.design", &error);
        QVERIFY2(parsed, error.c_str());
        design = runDesign(*parsed);
        QCOMPARE(design.outcome, DesignOutcome::Complete);
    }

    void cleanup() { removeEnglishTexts(); }

    // The date as the sheet's reader writes one.
    void date_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("Chinese") << false << QDate(2026, 12, 13)
                                 << QStringLiteral("2026年12月13日");
        QTest::newRow("Chinese, one digit")
            << false << QDate(2027, 1, 5) << QStringLiteral("2027年1月5日");
        QTest::newRow("English") << true << QDate(2026, 12, 13)
                                 << QStringLiteral("13 December 2026");
        QTest::newRow("English, one digit")
            << true << QDate(2027, 1, 5) << QStringLiteral("5 January 2027");
    }
    void date() {
        QFETCH(bool, english);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        useLanguage(english);
        QCOMPARE(sheetDate(date), text);
    }

    // The whole page in each language: the Chinese one as it was before the
    // sheet learnt English, the English one as an engineer reads it.
    void wholePage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("golden");
        QTest::newRow("Chinese") << false << QStringLiteral("closed_drive_sheet.html");
        QTest::newRow("English") << true << QStringLiteral("closed_drive_sheet_en.html");
    }
    void wholePage() {
        QFETCH(bool, english);
        QFETCH(QString, golden);
        useLanguage(english);
        const QString page =
            withPlotTextsOnly(QString::fromUtf8(sheetBytes(sheet(), SheetForm::Html)));
        const QString expected =
            QString::fromUtf8(readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/report/") + golden));
        if (page != expected) {
            const QString written = dir.filePath(golden);
            writeFile(written, page.toUtf8());
            dir.setAutoRemove(false);
            QFAIL(qPrintable(
                QStringLiteral("the page differs from %1: see %2").arg(golden, written)));
        }
    }

    // The language the documents declare, for spelling, hyphenation and fonts.
    void languageTags_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("odt");
        QTest::newRow("Chinese") << false << QByteArray("<html lang=\"zh-CN\">")
                                 << QByteArray("fo:language=\"zh\" fo:country=\"CN\"");
        QTest::newRow("English") << true << QByteArray("<html lang=\"en-GB\">")
                                 << QByteArray("fo:language=\"en\" fo:country=\"GB\"");
    }
    void languageTags() {
        QFETCH(bool, english);
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, odt);
        useLanguage(english);
        QVERIFY(sheetBytes(sheet(), SheetForm::Html).contains(html));
        const QString path = dir.filePath(QStringLiteral("tags.odt"));
        QVERIFY(writeFile(path, sheetBytes(sheet(), SheetForm::Odt)));
        for (const QString& part : {QStringLiteral("content.xml"), QStringLiteral("styles.xml")}) {
            const QByteArray xml =
                output(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
            QVERIFY2(xml.contains(odt), qPrintable(part));
            QVERIFY2(xml.contains("style:language-asian=\"zh\" style:country-asian=\"CN\""),
                     qPrintable(part));
        }
    }

    // The English sheet in each form, read as its reader shows it: no Chinese
    // character, and the texts an English engineer looks for.
    void englishInItsReader_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("reader");
        QTest::newRow("HTML") << int(SheetForm::Html) << QStringLiteral("markup");
        QTest::newRow("PDF through pdftotext")
            << int(SheetForm::Pdf) << QStringLiteral("pdftotext");
        QTest::newRow("ODT's content and meta") << int(SheetForm::Odt) << QStringLiteral("unzip");
        QTest::newRow("ODT in LibreOffice") << int(SheetForm::Odt) << QStringLiteral("soffice");
    }
    void englishInItsReader() {
        QFETCH(int, form);
        QFETCH(QString, reader);
        useLanguage(true);
        const QByteArray bytes = sheetBytes(sheet(), SheetForm(form));
        const QString path = dir.filePath(reader + QStringLiteral(".sheet"));
        QVERIFY(writeFile(path, bytes));
        QString text;
        if (reader == u"markup") {
            text = textOfMarkup(QString::fromUtf8(bytes));
        } else if (reader == u"pdftotext") {
            text = pages(path).join(u'\n');
            const QString info = QString::fromUtf8(output(QStringLiteral("pdfinfo"), {path}));
            QVERIFY2(info.contains(QStringLiteral("Worm Gear Drive Design Calculation Sheet")),
                     qPrintable(info));
        } else if (reader == u"unzip") {
            for (const QString& part :
                 {QStringLiteral("content.xml"), QStringLiteral("meta.xml")}) {
                text += textOfMarkup(QString::fromUtf8(
                    output(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part})));
            }
        } else {
            const QString odt = dir.filePath(QStringLiteral("office.odt"));
            QVERIFY(writeFile(odt, bytes));
            const QString pdf = inLibreOffice(odt);
            QVERIFY2(!pdf.isEmpty(), "LibreOffice made no PDF");
            text = pages(pdf).join(u'\n');
        }
        QVERIFY2(chineseIn(text).isEmpty(), qPrintable(chineseIn(text)));
        const QString flat = text.simplified();
        for (const QString& needle :
             {QStringLiteral("Worm Gear Drive Design Calculation Sheet"),
              QStringLiteral("Date: 13 December 2026"), QStringLiteral("Calculation and notes"),
              QStringLiteral("3. Design for surface contact fatigue strength"),
              QStringLiteral("Centre distance a"), QStringLiteral("Load distribution factor Kβ"),
              QStringLiteral("the drive is not self-locking."), QStringLiteral("Main Dimensions"),
              QStringLiteral("Wheel throat diameter")}) {
            QVERIFY2(flat.contains(needle), qPrintable(needle));
        }
        if (form != int(SheetForm::Pdf)) {
            // The plots' captions (the PDF's plots are pictures).
            QVERIFY(flat.contains(QStringLiteral("Figure 1 Mesh efficiency η1 against the lead "
                                                 "angle γ (ρ′=1.176°)")));
        }
    }

    // The longer English texts fill the pages as the Chinese ones do: no page
    // holds a lone row that a later heading's move left behind.
    void englishPagesFilled() {
        useLanguage(true);
        const QString path = dir.filePath(QStringLiteral("pages.pdf"));
        QVERIFY(writeFile(path, sheetBytes(sheet(), SheetForm::Pdf)));
        const QStringList all = pages(path);
        QVERIFY2(all.size() >= 5 && all.size() <= 7, qPrintable(QString::number(all.size())));
        for (qsizetype page = 0; page + 1 < all.size(); ++page) {
            const qsizetype lines = all[page].split(u'\n', Qt::SkipEmptyParts).size();
            QVERIFY2(lines >= 20,
                     qPrintable(QStringLiteral("page %1 holds %2 lines").arg(page + 1).arg(lines)));
        }
    }
};

QTEST_MAIN(TestSheetLanguage)
#include "tst_SheetLanguage.moc"
