// What step 5 gives from its finished list: the list saved in GBK, on a full disk and printed,
// the calculation sheet, the part drawings and the solid model's button.

#include "FormSigmaFFixture.h"
#include "tests/TinyFileSystem.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Each test first reaches a shown list through acceptRise or passBendingCheck followed by cmdCan,
// because the output buttons stay off until 显示参数 has shown the list.
class TestFormSigmaFOutputs : public QObject, private FormSigmaFFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareOnce(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void savedFileHoldsTheListInGbk() {
        // The closed drive needs an accepted rise before 显示参数 composes the full list that is then
        // saved.
        acceptRise();
        click("cmdCan");
        const QString path = dir.filePath(QStringLiteral("closed drive.Txt"));
        interaction.expectSave(path);
        click("cmdSave");
        const QByteArray golden =
            readFile(QStringLiteral(WORMDRIVE_TEST_DATA "/ui/step5_closed_drive_list.gbk"));
        // readFile returns an empty array when a file cannot be opened, so without this check two
        // failed reads would compare equal.
        QVERIFY(!golden.isEmpty());
        QCOMPARE(readFile(path), golden);
        QVERIFY(navigator.moves.contains(QStringLiteral("kept"))); // nothing left to lose
        QCOMPARE(interaction.calls.size(), 3); // the two verdicts, then the save dialog
        // The dialog offers this default name, while the test answers with its own path in the
        // temporary folder.
        QCOMPARE(interaction.calls.last().request.initialName,
                 QStringLiteral("圆柱蜗杆传动设计计算参数表.Txt"));
    }

    // "计算说明书" is enabled with "保存参数" and "打印参数" and stays so; the
    // sheet it saves takes its form from the name's extension.
    void sheetButtonFollowsSaveAndPrint() {
        arrive(Drive::Closed);
        QVERIFY(!button("cmdSheet")->isEnabled());
        QVERIFY(!button("cmdSheet")->toolTip().isEmpty());
        acceptRise();
        // Accepting the rise is not enough; the sheet also needs the list shown by 显示参数.
        QVERIFY(!button("cmdSheet")->isEnabled());
        click("cmdCan");
        QVERIFY(button("cmdSheet")->isEnabled());
        // A new h withdraws the accepted rise, and with it every finishing button, the sheet and
        // the drawing, until the rise is accepted and the list is shown again.
        retype(entry("Texth"), QStringLiteral("16"));
        QCOMPARE(finishingButtons(), QList<bool>({false, false, false, false}));
        QVERIFY(!button("cmdSheet")->isEnabled());
        QVERIFY(!button("cmdDrawing")->isEnabled());
        acceptRise();
        click("cmdCan");
        QVERIFY(button("cmdSheet")->isEnabled());

        const QString path = dir.filePath(QStringLiteral("closed drive.pdf"));
        interaction.expectSave(path);
        click("cmdSheet");
        // The .pdf name selects the PDF form, which the file's header confirms.
        QVERIFY(readFile(path).startsWith("%PDF-"));
        QVERIFY(navigator.moves.contains(QStringLiteral("kept")));
        QCOMPARE(
            interaction.calls.last().request.filters,
            QStringList({"计算说明书 (*.html)", "OpenDocument 文本 (*.odt)", "PDF 文件 (*.pdf)"}));
    }

    // "零件图" is enabled with "计算说明书"; it writes both parts in the form the
    // name's extension asks for.
    void drawingButtonFollowsTheSheet() {
        arrive(Drive::Closed);
        QVERIFY(!button("cmdDrawing")->isEnabled());
        acceptRise();
        QVERIFY(!button("cmdDrawing")->isEnabled());
        click("cmdCan");
        QVERIFY(button("cmdDrawing")->isEnabled());
        // The same top edge puts the drawing button in the sheet button's row.
        QCOMPARE(button("cmdDrawing")->geometry().top(), button("cmdSheet")->geometry().top());

        const QString dxf = dir.filePath(QStringLiteral("drive.dxf"));
        interaction.expectSave(dxf);
        click("cmdDrawing");
        const QByteArray drawn = readFile(dxf);
        // Only markers are checked: a SECTION, the string AC1015 and the two part labels WD-01 and
        // WD-02.
        QVERIFY(drawn.contains("SECTION"));
        QVERIFY(drawn.contains("AC1015"));
        QVERIFY(drawn.contains("WD-01"));
        QVERIFY(drawn.contains("WD-02"));
        QCOMPARE(interaction.calls.last().request.filters,
                 QStringList({"DXF 图形 (*.dxf)", "PDF 文件 (*.pdf)", "SVG 图形 (*.svg)"}));
        QCOMPARE(interaction.calls.last().request.initialName,
                 QStringLiteral("蜗杆传动零件图.dxf"));

        const QString pdf = dir.filePath(QStringLiteral("drive.pdf"));
        interaction.expectSave(pdf);
        click("cmdDrawing");
        QVERIFY(readFile(pdf).startsWith("%PDF-"));
        // The second dialog starts from the file chosen the first time rather than from the
        // default name.
        QCOMPARE(interaction.calls.last().request.initialName, dxf);
        const QString svg = dir.filePath(QStringLiteral("drive.svg"));
        interaction.expectSave(svg);
        click("cmdDrawing");
        QVERIFY(readFile(svg).contains("<svg"));
    }

    // "三维模型" sits under "零件图" and is enabled and withdrawn with it.
    void modelButtonFollowsTheDrawing() {
        arrive(Drive::Closed);
        const QRect drawing = button("cmdDrawing")->geometry();
        const QRect model = button("cmdModel")->geometry();
        // The same left edge and width, with the model button placed below, make the two buttons a
        // column.
        QCOMPARE(model.left(), drawing.left());
        QCOMPARE(model.width(), drawing.width());
        QVERIFY(model.top() > drawing.bottom());
        QVERIFY(!button("cmdModel")->toolTip().isEmpty());
        QVERIFY(!button("cmdModel")->isEnabled());
        acceptRise();
        QVERIFY(!button("cmdModel")->isEnabled());
        click("cmdCan");
        QVERIFY(button("cmdDrawing")->isEnabled());
        QVERIFY(button("cmdModel")->isEnabled());
        // A new YF withdraws the verdict, and both buttons go off with it.
        retype(entry("TextYF"), QStringLiteral("2"));
        QVERIFY(!button("cmdDrawing")->isEnabled());
        QVERIFY(!button("cmdModel")->isEnabled());
    }

    // A disk that fills up while the list is saved: the list saved before stays
    // whole and the window says the save failed.
    void saveOnAFullDiskIsReported() {
        TinyFileSystem disk;
        // If the small file system cannot be mounted, the test is skipped with the reason it gives
        // rather than failed.
        if (!disk.mounted()) {
            QSKIP(qPrintable(disk.problem));
        }
        QVERIFY(disk.write(QStringLiteral("list.Txt"), "the list saved before\r\n"));
        QVERIFY(disk.fill());
        acceptRise();
        click("cmdCan");
        const QString path = disk.filePath(QStringLiteral("list.Txt"));
        interaction.expectSave(path);
        // The message carries the path and the system's own wording for a full device.
        interaction.expectMessage(MessageStyle::Critical,
                                  QStringLiteral("无法保存文件：\r\n%1: 磁盘空间不足。"
                                                 "（No space left on device）")
                                      .arg(path));
        click("cmdSave");
        // The old content and a single file show that the failed save neither cut the earlier list
        // short nor left another file behind.
        QCOMPARE(disk.read(QStringLiteral("list.Txt")), QByteArray("the list saved before\r\n"));
        QCOMPARE(disk.files(), QStringList{QStringLiteral("list.Txt")});
    }

    void printedListTwiceInOneJob() {
        passBendingCheck(Drive::Open);
        click("cmdCan");
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        // Two copies go to a PDF file in one print job.
        interaction.expectPrint(2, pdf);
        click("cmdPrint");

        QProcess tool;
        // pdftotext -layout writes the text to standard output, which the trailing - selects. If
        // the tool does not finish within 30 s or fails, the test fails with its error output.
        tool.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(tool.waitForFinished(30000) && tool.exitCode() == 0,
                 qPrintable(tool.errorString() + tool.readAllStandardError()));
        QStringList printed;
        const QString text = QString::fromUtf8(tool.readAllStandardOutput());
        // Lines are split on newlines and on form feeds, which pdftotext places between pages.
        // Blank lines are dropped, to match listLines, which removes the empty lines of the CRLF
        // list.
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
            if (!line.trimmed().isEmpty()) {
                printed << line.trimmed();
            }
        }
        const QStringList list = listLines(window->listText());
        // The printout must hold the list's lines exactly twice in order, with nothing else.
        QCOMPARE(printed, list + list);
    }
};

// Runs each slot of TestFormSigmaFOutputs between init and cleanup within one application object.
QTEST_MAIN(TestFormSigmaFOutputs)
#include "tst_FormSigmaFOutputs.moc"
