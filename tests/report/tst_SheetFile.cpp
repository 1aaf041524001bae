// The calculation sheet of the closed-drive design in its three forms, read
// back the way a reader meets them: the HTML in a real browser, the PDF
// through pdftotext, the ODT's content.xml out of its archive and the ODT as
// LibreOffice lays it out.

#include "ReaderTools.h"
#include "design/CalculationSheet.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "report/SheetFile.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>

using namespace readers;

namespace {

int pageCount(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(output(QStringLiteral("pdfinfo"), {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString withoutBlanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class TestSheetFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    DesignResult design;
    CalculationSheet sheet;
    // What the sheet must show: every value line of the list by its label and
    // its value text, and every force with its text.
    QStringList expected;

    // Every expected text is in `text`, blanks and line breaks aside, and no
    // text is UTF-8 read as Latin-1 (that gives letters such as å, æ, è, ï).
    void verifyHoldsEverything(const QString& text, const char* form) {
        verifyNoMojibake(text, form);
        const QString flat = withoutBlanks(text);
        for (const QString& needle : expected) {
            QVERIFY2(
                flat.contains(withoutBlanks(needle)),
                qPrintable(QStringLiteral("%1 lacks %2").arg(QString::fromLatin1(form), needle)));
        }
    }

    static void verifyNoMojibake(const QString& text, const char* form) {
        for (const QChar c : text) {
            QVERIFY2(c.unicode() < 0xc0 || c.unicode() > 0xff || c == u'×' || c == u'÷',
                     qPrintable(QStringLiteral("%1 has a mis-decoded text: %2")
                                    .arg(QString::fromLatin1(form))
                                    .arg(text.mid(qMax(0, text.indexOf(c) - 20), 40))));
        }
    }

    QStringList browser(const QString& path, const QStringList& task) {
        return QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                           QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                           QStringLiteral("--user-data-dir=") +
                               dir.filePath(QStringLiteral("profile"))} +
               task + QStringList{QUrl::fromLocalFile(path).toString()};
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        const QByteArray bytes =
            readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design"));
        std::string error;
        const auto parsed = Design::parse(bytes.toStdString(), "closed_drive.design", &error);
        QVERIFY2(parsed, error.c_str());
        design = runDesign(*parsed);
        QCOMPARE(design.outcome, DesignOutcome::Complete);
        sheet = ComposeCalculationSheet(design, "2026年12月13日");

        const QStringList lines =
            QString::fromStdString(design.list).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const qsizetype split = line.indexOf(QRegularExpression(QStringLiteral("[=：]")));
            if (line.startsWith(u'·') && split > 0) {
                expected << line.mid(1, split - 1) << line.mid(split + 1);
            }
        }
        QCOMPARE(expected.size(), 2 * 46); // the list's 46 value lines
        // The sheet writes the list's areas in square metres.
        expected.replaceInStrings(QStringLiteral("[W/(m·m·K)]"), QStringLiteral("W/(m²·K)"));
        expected.replaceInStrings(QStringLiteral("m·m"), QStringLiteral("m²"));
        expected << QStringLiteral("T1=36480N·mm") << QStringLiteral("T2=623700N·mm")
                 << QStringLiteral("Ft1=911.9N") << QStringLiteral("Fa1=3898N")
                 << QStringLiteral("Fr1=1419N") << QStringLiteral("Ft2=3898N")
                 << QStringLiteral("Fa2=911.9N") << QStringLiteral("Fr2=1419N")
                 << QStringLiteral("y=0.006074mm") << QStringLiteral("蜗杆传动设计计算说明书")
                 << QStringLiteral("计算与说明") << QStringLiteral("2026年12月13日")
                 << QStringLiteral("图1 啮合效率η1与导程角γ的关系（ρ′=1.176°）")
                 << QStringLiteral("ZE = 160")
                 << QStringLiteral(
                        "蜗杆导程角γ=11.31°＞当量摩擦角ρ′=1.176°，蜗杆传动不具有自锁性。");
    }

    void htmlInABrowser() {
        const QString path = dir.filePath(QStringLiteral("sheet.html"));
        const QByteArray html = sheetBytes(sheet, SheetForm::Html);
        QVERIFY(writeFile(path, html));
        // Self-contained: nothing is loaded from elsewhere.
        QVERIFY(!html.contains("<link") && !html.contains("<script") && !html.contains("<img") &&
                !html.contains("url("));
        QCOMPARE(html.count("<svg"), 2);
        QVERIFY(html.contains("@page { size: A4"));
        // The style sheet names the Song face by its own name, in UTF-8 as the page.
        verifyNoMojibake(QString::fromUtf8(html), "the HTML");
        QVERIFY(html.contains("font-family: SimSun, \"宋体\""));

        const QByteArray dom =
            output(QStringLiteral("chromium"), browser(path, {QStringLiteral("--dump-dom")}));
        QVERIFY(!dom.isEmpty());
        verifyHoldsEverything(QTextDocumentFragment::fromHtml(QString::fromUtf8(dom)).toPlainText(),
                              "the browser's DOM");

        const QString shot = dir.filePath(QStringLiteral("sheet.png"));
        output(QStringLiteral("chromium"),
               browser(path, {QStringLiteral("--screenshot=") + shot,
                              QStringLiteral("--window-size=900,1400")}));
        const QImage image(shot);
        QVERIFY2(!image.isNull(), "the browser took no screenshot");
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                dark += qGray(image.pixel(x, y)) < 128;
            }
        }
        // Text and table rules: far more than nothing, far less than everything.
        const int samples = (image.width() / 2) * (image.height() / 2);
        QVERIFY2(dark > samples / 200 && dark < samples / 2, qPrintable(QString::number(dark)));
    }

    void pdfReadBack() {
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        const QByteArray pdf = sheetBytes(sheet, SheetForm::Pdf);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(writeFile(path, pdf));
        const QString info = QString::fromUtf8(output(QStringLiteral("pdfinfo"), {path}));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        QCOMPARE(info.contains(QStringLiteral("Title:           蜗杆传动设计计算说明书")), true);
        // Every face embedded, the Song face among them.
        const QStringList fonts = QString::fromUtf8(output(QStringLiteral("pdffonts"), {path}))
                                      .split(u'\n', Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY(!fonts.isEmpty());
        bool song = false;
        for (const QString& font : fonts) {
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\byes\\s+\\w+\\s+yes\\b"))),
                     qPrintable(font));
            song = song || font.contains(QStringLiteral("Ming")) ||
                   font.contains(QStringLiteral("SimSun")) || font.contains(QStringLiteral("Song"));
        }
        QVERIFY2(song, qPrintable(fonts.join(u'\n')));
        verifyHoldsEverything(
            QString::fromUtf8(output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})),
            "the PDF's text");

        // The closed drive on six pages or fewer, no heading alone at a page's foot.
        const int pages = pageCount(path);
        QVERIFY2(pages > 0 && pages <= 6, qPrintable(QString::number(pages)));
        QStringList headings{QStringLiteral("设计任务与原始数据"), QStringLiteral("设计计算"),
                             QStringLiteral("主要几何尺寸"), QStringLiteral("曲线图")};
        for (const SheetSection& section : sheet.sections) {
            headings << QString::fromStdString(section.title.text);
        }
        for (int page = 1; page <= pages; ++page) {
            QStringList lines =
                QString::fromUtf8(
                    output(QStringLiteral("pdftotext"),
                           {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                            QString::number(page), path, QStringLiteral("-")}))
                    .split(u'\n', Qt::SkipEmptyParts);
            while (!lines.isEmpty() && lines.constLast().trimmed().remove(u'\f').isEmpty()) {
                lines.removeLast();
            }
            QVERIFY(!lines.isEmpty());
            QVERIFY2(
                !headings.contains(lines.constLast().trimmed()),
                qPrintable(QStringLiteral("page %1 ends in %2").arg(page).arg(lines.constLast())));
        }
        // No row broken over two pages: each formula begins and ends on one
        // page (pdftotext may put the result between its lines).
        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page) {
            pageTexts << withoutBlanks(QString::fromUtf8(
                output(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                        QString::number(page), path, QStringLiteral("-")})));
        }
        for (const SheetSection& section : sheet.sections) {
            for (const SheetLine& line : section.lines) {
                const QString label = withoutBlanks(QString::fromStdString(line.label.text));
                const QString result = withoutBlanks(QString::fromStdString(line.resultText()));
                const QString formula = withoutBlanks(QString::fromStdString(
                    line.symbol + "=" + line.formula.text + "=" + line.substituted));
                const bool whole =
                    std::any_of(pageTexts.begin(), pageTexts.end(), [&](const QString& text) {
                        return text.contains(label) && text.contains(result) &&
                               (line.substituted.empty() || (text.contains(formula.left(8)) &&
                                                             text.contains(formula.right(8))));
                    });
                QVERIFY2(whole, qPrintable(QStringLiteral("%1 broken over two pages")
                                               .arg(QString::fromStdString(line.label.text))));
            }
        }
        // The plots whole inside the text width (178 mm): each picture is
        // shown at most that wide.
        const QStringList images =
            QString::fromUtf8(output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}))
                .split(u'\n', Qt::SkipEmptyParts)
                .mid(2);
        QCOMPARE(images.size(), 2);
        for (const QString& image : images) {
            const QStringList columns = image.simplified().split(u' ');
            QVERIFY(columns.size() > 13);
            const double shownMm = columns.at(3).toDouble() / columns.at(12).toDouble() * 25.4;
            QVERIFY2(shownMm > 100 && shownMm < 178, qPrintable(image));
        }
    }

    void odtContent() {
        const QString path = dir.filePath(QStringLiteral("sheet.odt"));
        QVERIFY(writeFile(path, sheetBytes(sheet, SheetForm::Odt)));
        QCOMPARE(output(QStringLiteral("unzip"),
                        {QStringLiteral("-p"), path, QStringLiteral("mimetype")}),
                 QByteArray("application/vnd.oasis.opendocument.text"));
        const QByteArray content = output(
            QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("content.xml")});
        QVERIFY(content.contains("office:document-content"));
        // The text without its markup, entities resolved.
        QString text = QString::fromUtf8(content);
        text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
        verifyHoldsEverything(QTextDocumentFragment::fromHtml(text).toPlainText(), "content.xml");
        // The two plots are PNG pictures of the archive, listed in its manifest.
        const QString listing =
            QString::fromUtf8(output(QStringLiteral("unzip"), {QStringLiteral("-l"), path}));
        QCOMPARE(listing.count(QStringLiteral("Pictures/")), 2);
        const QByteArray manifest =
            output(QStringLiteral("unzip"),
                   {QStringLiteral("-p"), path, QStringLiteral("META-INF/manifest.xml")});
        QCOMPARE(manifest.count("manifest:media-type=\"image/png\""), 2);
        // Every script is set in the Song face, and no text is spaced out.
        const QByteArray styles = output(
            QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("styles.xml")});
        for (const QByteArray& part : {content, styles}) {
            QVERIFY(!part.contains("letter-spacing=\"") ||
                    part.count("letter-spacing=\"") == part.count("letter-spacing=\"normal\""));
            QCOMPARE(part.count("style:font-name-asian=\""), part.count("style:font-name=\""));
        }
        QVERIFY(styles.contains("style:font-name-asian=\"Song\""));
    }

    // The ODT as LibreOffice lays it out: converted to PDF, it reads like the
    // sheet's own PDF.
    void odtInLibreOffice() {
        const QString path = dir.filePath(QStringLiteral("office.odt"));
        QVERIFY(writeFile(path, sheetBytes(sheet, SheetForm::Odt)));
        const QString own = dir.filePath(QStringLiteral("own.pdf"));
        QVERIFY(writeFile(own, sheetBytes(sheet, SheetForm::Pdf)));

        // LibreOffice keeps its profile in a private home, away from the user's.
        QProcess office;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("office-home")));
        office.setProcessEnvironment(environment);
        const QString converted = dir.filePath(QStringLiteral("converted"));
        office.start(
            QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=") +
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("office-profile"))).toString(),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), converted, path});
        QVERIFY2(office.waitForFinished(180000), "LibreOffice did not finish");
        const QString pdf = converted + QStringLiteral("/office.pdf");
        QVERIFY2(QFile::exists(pdf), office.readAllStandardError().constData());

        verifyHoldsEverything(
            QString::fromUtf8(output(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})),
            "the ODT's text in LibreOffice");
        // The title on one line of the first page, as written.
        const QStringList firstPage =
            QString::fromUtf8(
                output(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                        QStringLiteral("1"), pdf, QStringLiteral("-")}))
                .split(u'\n');
        QVERIFY2(firstPage.contains(QStringLiteral("蜗杆传动设计计算说明书")),
                 qPrintable(firstPage.mid(0, 8).join(u'|')));
        // The Song face set the text: the Chinese face embedded is the sheet's.
        const QString fonts = QString::fromUtf8(output(QStringLiteral("pdffonts"), {pdf}));
        QVERIFY2(fonts.contains(QStringLiteral("Ming")) ||
                     fonts.contains(QStringLiteral("SimSun")) ||
                     fonts.contains(QStringLiteral("Song")),
                 qPrintable(fonts));
        QVERIFY2(!fonts.contains(QStringLiteral("Sans")), qPrintable(fonts));
        // About as many pages as the sheet's own PDF.
        const int pages = pageCount(pdf);
        const int ownPages = pageCount(own);
        QVERIFY2(
            pages > 0 && qAbs(pages - ownPages) <= 1,
            qPrintable(QStringLiteral("LibreOffice %1 pages, PDF %2").arg(pages).arg(ownPages)));
    }
};

QTEST_MAIN(TestSheetFile)
#include "tst_SheetFile.moc"
