/*
 * Tests printParameterList by printing a parameter list to PDF and reading the text back with
 * pdftotext. printToPdf asks the printer for several copies and then requires its copy count to be
 * one after printing, so every copy must come from the list being repeated. It then splits the
 * extracted text into trimmed non-empty lines and counts pages by form feeds. The slots compare
 * those lines with the list's lines repeated once per copy, check page breaks, and check that an
 * output path that cannot be written makes printing fail.
 */
#include "report/ParameterListPrinter.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty string when the file cannot be opened, which callers catch with isEmpty.
QString goldenList() {
    QFile file(QStringLiteral(WORMDRIVE_TEST_DATA "/report/closed_drive_list.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The lines of the list, without their line ends.
QStringList listLines(const QString& list) {
    QStringList lines = list.split(QStringLiteral("\r\n"));
    // The list ends in a line end, so splitting leaves a trailing empty entry: "a\r\nb\r\n" gives
    // a, b and an empty string, and only a and b are kept.
    lines.removeAll(QString());
    return lines;
}

struct PrintedText {
    QStringList lines; // non-empty lines, blanks trimmed
    int pages = 0;
};

PrintedText printToPdf(const QString& pdf, const QString& list, int copies) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setCopyCount(copies); // the list's own copies replace the printer's
    if (!printParameterList(printer, list, copies)) {
        return {};
    }
    // A copy count above one would make the printer repeat the output on top of the list's own
    // copies.
    if (printer.copyCount() != 1) {
        return {};
    }
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        return {};
    }
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    PrintedText printed;
    // pdftotext ends each page with a form feed, so "p1\fp2\f" counts 2 + 0 = 2 pages, while text
    // without the final one gets one page added.
    printed.pages = text.count(QChar(u'\f')) + (text.endsWith(QChar(u'\f')) ? 0 : 1);
    for (QString line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
        line = line.trimmed();
        if (!line.isEmpty()) {
            printed.lines << line;
        }
    }
    return printed;
}

} // namespace

class TestParameterListPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void copiesFollowEachOther_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        QTest::newRow("two copies") << 2;
        QTest::newRow("three copies") << 3;
    }
    void copiesFollowEachOther() {
        QFETCH(int, copies);
        QVERIFY(dir.isValid());
        const QString list = goldenList();
        QVERIFY(!list.isEmpty());
        const PrintedText printed =
            printToPdf(dir.filePath(QStringLiteral("copies%1.pdf").arg(copies)), list, copies);
        QStringList expected;
        for (int copy = 0; copy < copies; ++copy) {
            expected << listLines(list);
        }
        QCOMPARE(printed.lines, expected);
    }

    void secondCopyContinuesOnThePage() {
        // A short list: both copies fit on the first page, one after the other.
        const QString list = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=7.5kW\r\n");
        const PrintedText printed = printToPdf(dir.filePath(QStringLiteral("short.pdf")), list, 2);
        QCOMPARE(printed.lines, listLines(list) + listLines(list));
        QCOMPARE(printed.pages, 1);
    }

    void newPageOnlyWhenFull() {
        QString list;
        for (int line = 1; line <= 300; ++line) {
            list += QStringLiteral("·line %1\r\n").arg(line);
        }
        const PrintedText printed = printToPdf(dir.filePath(QStringLiteral("long.pdf")), list, 1);
        QCOMPARE(printed.lines, listLines(list));
        // Three hundred lines must spill past one page, but fewer than 20 pages rules out a new
        // page for every line.
        QVERIFY2(printed.pages > 1 && printed.pages < 20,
                 qPrintable(QString::number(printed.pages)));
    }

    void printerThatCannotStart() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/deeper/out.pdf"));
        QVERIFY(!printParameterList(printer, goldenList(), 1));
    }
};

QTEST_MAIN(TestParameterListPrinter)
#include "tst_ParameterListPrinter.moc"
