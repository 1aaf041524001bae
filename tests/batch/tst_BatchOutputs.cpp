// The batch tool's outputs beyond the list: the calculation sheet, the part
// drawings and the solid model, which need no display, and the candidate
// table of the worm rows.

#include "BatchRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Runs the tool for each output format and checks leading bytes and key contents rather than whole
// goldens. The candidate cases check the structure of the table and the exit codes.
class TestBatchOutputs : public QObject {
    Q_OBJECT

private slots:
    // The sheet needs no display: the tool takes the offscreen platform itself.
    void sheet_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        // Each row gives the format, the bytes the output must start with, and bytes it must
        // contain somewhere. ODT is a zip archive, so it starts with "PK", and its stored mimetype
        // text appears in the raw bytes.
        QTest::newRow("HTML") << QStringLiteral("sheet-html") << QByteArray("<!DOCTYPE html>")
                              << QByteArray("蜗杆传动设计计算说明书");
        QTest::newRow("ODT") << QStringLiteral("sheet-odt") << QByteArray("PK")
                             << QByteArray("application/vnd.oasis.opendocument.text");
        QTest::newRow("PDF") << QStringLiteral("sheet-pdf") << QByteArray("%PDF-")
                             << QByteArray("%%EOF");
    }
    void sheet() {
        QFETCH(QString, format);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        // The last argument names DISPLAY and QT_QPA_PLATFORM, so that no display setting from the
        // test's environment is used in this run.
        const Run run =
            runBatch({QStringLiteral("--format"), format, QStringLiteral("closed_drive.design")},
                     {}, kData, {QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")});
        QVERIFY2(run.exitCode == 0, run.why().constData());
        QVERIFY2(run.out.startsWith(start), run.out.left(40).constData());
        QVERIFY(run.out.contains(holds));
    }
    // A design that stops gives no sheet: the run ends as it does for the list.
    void sheetOfStoppedDesign() {
        // Takes the first design file the refused folder lists; the folder must hold at least one,
        // or first() has nothing to return.
        const QString design =
            QStringLiteral("refused/") + QDir(kData + QStringLiteral("/refused"))
                                             .entryList({QStringLiteral("*.design")}, QDir::Files)
                                             .first();
        const Run plain = runBatch({design});
        const Run sheet = runBatch({QStringLiteral("--format=sheet-pdf"), design});
        // A stopped design exits 1 with an empty standard output, just as the plain list run does,
        // and with the same message on standard error.
        QCOMPARE(sheet.exitCode, 1);
        QCOMPARE(sheet.out, QByteArray());
        QCOMPARE(sheet.exitCode, plain.exitCode);
        QCOMPARE(sheet.err, plain.err);
    }

    // The drawings need no display either; a design that stops has none:
    // exit 2, the stop as for the list, then why there is no drawing.
    void drawings_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        // The holds column checks for the drawing label expected in each case: WD-02 when no part
        // is given, WD-01 for the wheel.
        QTest::newRow("DXF, both") << QStringList{"--format=drawing-dxf"}
                                   << QByteArray("999\ndxflib") << QByteArray("WD-02");
        QTest::newRow("DXF, the wheel") << QStringList{"--format=drawing-dxf", "--part", "wheel"}
                                        << QByteArray("999\ndxflib") << QByteArray("WD-01");
        // Uses the two-argument form of --format together with the "--part=worm" form, while the
        // row above uses "--part wheel", so both spellings of each option are covered.
        QTest::newRow("PDF, the worm") << QStringList{"--format", "drawing-pdf", "--part=worm"}
                                       << QByteArray("%PDF-") << QByteArray("%%EOF");
        QTest::newRow("SVG") << QStringList{"--format=drawing-svg"} << QByteArray("<?xml")
                             << QByteArray("</svg>");
    }
    void drawings() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        const Run run =
            runBatch(arguments + QStringList{QStringLiteral("closed_drive.design")}, {}, kData,
                     {QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")});
        QVERIFY2(run.exitCode == 0, run.why().constData());
        QVERIFY2(run.out.startsWith(start), run.out.left(40).constData());
        QVERIFY(run.out.contains(holds));
    }
    void drawingOfStoppedDesign() {
        const QString design =
            QStringLiteral("refused/") + QDir(kData + QStringLiteral("/refused"))
                                             .entryList({QStringLiteral("*.design")}, QDir::Files)
                                             .first();
        const Run plain = runBatch({design});
        const Run drawing = runBatch({QStringLiteral("--format=drawing-dxf"), design});
        // Unlike the sheet, a drawing of a stopped design exits 2. Standard error must be exactly
        // the plain run's stop followed by one more line.
        QCOMPARE(drawing.exitCode, 2);
        QCOMPARE(drawing.out, QByteArray());
        QCOMPARE(drawing.err, plain.err + QByteArray("设计未完成，无法绘制零件图。\n"));
    }
    void partNeedsADrawing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("unknown part") << QStringList{"--format=drawing-pdf", "--part=gear"}
                                      << QByteArray("未知的零件“gear”：应为wheel或worm\n");
        // Without a drawing or model format, --part is rejected even with a valid part name.
        QTest::newRow("part of a list") << QStringList{"--part=wheel"}
                                        << QByteArray("--part只用于零件图格式（drawing-dxf、"
                                                      "drawing-pdf、drawing-svg）和model-step\n");
    }
    void partNeedsADrawing() {
        QFETCH(QStringList, arguments);
        const Run run = runBatch(arguments + QStringList{QStringLiteral("closed_drive.design")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // Compares standard error with the error column of the current row.
        QTEST(run.err, "error");
    }

    // The worm alone as STEP, written whole into the file -o names, with its
    // volume and mass on standard error.
    void modelStepOfTheWorm() {
        // The temporary folder and the STEP file in it are removed when the folder object goes out
        // of scope at the end of the case.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("worm.step"));
        const Run run =
            runBatch({QStringLiteral("--format=model-step"), QStringLiteral("--part=worm"),
                      QStringLiteral("-o"), path, QStringLiteral("closed_drive.design")});
        QVERIFY2(run.exitCode == 0, run.why().constData());
        // With -o, standard output stays empty; the report goes to standard error, and it must
        // name only the worm, with no wheel line.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("蜗杆：体积 ") && run.err.contains(" mm³，质量 ") &&
                     run.err.contains(" kg\n用时：蜗杆 ") && !run.err.contains("蜗轮："),
                 run.err.constData());
        const QByteArray step = readFile(path);
        // Checks the STEP exchange-file header and the AP214 schema name, then that only the worm
        // appears as a product.
        QVERIFY(step.startsWith("ISO-10303-21;"));
        QVERIFY(step.contains("AUTOMOTIVE_DESIGN"));
        QVERIFY(step.contains("PRODUCT('蜗杆'"));
        QVERIFY(!step.contains("PRODUCT('蜗轮'"));
    }

    // The kernel is a module loaded for a model only: the tool itself does
    // not link it.
    void listFormatsNeedNoKernel() {
        // Relies on ldd to list the tool's shared libraries. Finding libQt6Core proves that the
        // listing worked, so the missing libTK entry really means the kernel is not linked.
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(WORMDRIVE_BATCH)});
        QVERIFY(ldd.waitForFinished(10000));
        const QByteArray libraries = ldd.readAllStandardOutput();
        QVERIFY(libraries.contains("libQt6Core"));
        QVERIFY(!libraries.contains("libTK"));
    }

    // Every row with its row values, a and outcome; a stopped row with where
    // and why, and only the values its run computed.
    void candidatesJson() {
        // The design path is relative to the data folder, which is the run's working folder.
        const Run run = runBatch({QStringLiteral("--candidates"), QStringLiteral("--format=json"),
                                  QStringLiteral("../design/candidates_closed.design")});
        QVERIFY2(run.exitCode == 0, run.why().constData());
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // QCOMPARE on doubles allows a small relative error rather than requiring exact equality.
        QCOMPARE(object.value(QStringLiteral("m3qMin")).toDouble(), 4044.81);
        const QJsonArray rows = object.value(QStringLiteral("candidates")).toArray();
        // The row m = auto takes: 6.3/112, the smallest m³q without brackets.
        const QJsonObject choice =
            rows.at(object.value(QStringLiteral("tableChoice")).toInt(-1)).toObject();
        // m³q is m² times d1: 6.3² × 112 = 4445.28, written as 4445 below, which is the smallest
        // unbracketed value at or above 4044.81.
        QCOMPARE(choice.value(QStringLiteral("m")).toDouble(), 6.3);
        QCOMPARE(choice.value(QStringLiteral("d1")).toDouble(), 112.0);
        // The table lists 24 rows, including rows that stop.
        QCOMPARE(rows.size(), 24);
        const QStringList rowKeys{"m", "d1", "q", "m3q", "bracketed", "a", "outcome"};
        const QStringList quantities{"v2", "gamma",  "vs",          "rho", "eta",   "Zv",
                                     "YF", "sigmaF", "sigmaFAllow", "A",   "deltaT"};
        double a = 0;
        for (const QJsonValue& value : rows) {
            const QJsonObject row = value.toObject();
            for (const QString& key : rowKeys) {
                QVERIFY2(row.contains(key), qPrintable(key));
            }
            // Rows must be sorted by center distance a, in non-decreasing order.
            QVERIFY(row.value(QStringLiteral("a")).toDouble() >= a);
            a = row.value(QStringLiteral("a")).toDouble();
            const bool stopped = row.value(QStringLiteral("outcome")).toString() == u"stopped";
            QVERIFY(stopped || row.value(QStringLiteral("outcome")).toString() == u"complete");
            // A stopped row has exactly the three keys step, where and message; a complete row has
            // none of them.
            for (const char* key : {"step", "where", "message"}) {
                QCOMPARE(row.contains(QLatin1String(key)), stopped);
            }
            const qsizetype count =
                std::count_if(quantities.begin(), quantities.end(),
                              [&](const QString& key) { return row.contains(key); });
            // The key count leaves no room for any key beyond the row keys, the stop keys and the
            // quantities found.
            QCOMPARE(row.size(), rowKeys.size() + (stopped ? 3 : 0) + count);
            // The values come in the order the steps compute them, none skipped.
            for (qsizetype i = 0; i < count; ++i) {
                QVERIFY2(row.contains(quantities[i]), qPrintable(quantities[i]));
            }
            // The row that stops at the Kv check (step 4) has computed only v2, gamma and vs.
            if (row.value(QStringLiteral("where")).toString() == u"检验Kv") {
                QCOMPARE(row.value(QStringLiteral("step")).toInt(), 4);
                QCOMPARE(count, 3);
                QVERIFY(row.value(QStringLiteral("message")).toString().contains(u"不可用"));
            }
        }
        // Numbers are written with the digits of the parameter list.
        QVERIFY(run.out.contains("\"m\": 6.3, \"d1\": 112, \"q\": 17.778, \"m3q\": 4445, "
                                 "\"bracketed\": false, \"a\": 153.65, "));
        // Here m³q = 8² × 100 = 6400 and q = 100/8 = 12.5, a bracketed row.
        QVERIFY(run.out.contains("\"m\": 8, \"d1\": 100, \"q\": 12.5, \"m3q\": 6400, "
                                 "\"bracketed\": true"));
    }

    // The text table: the heads, then the rows with their columns aligned
    // (a Chinese character takes two columns); a bracketed d1 in brackets.
    void candidatesText() {
        const Run run = runBatch(
            {QStringLiteral("--candidates"), QStringLiteral("../design/candidates_closed.design")});
        QVERIFY2(run.exitCode == 0, run.why().constData());
        // Empty lines are dropped, so the 26 lines expected are one summary line, one head line
        // and 24 rows.
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 1 + 24);
        QVERIFY(lines[1].contains(QStringLiteral("σF/[σF]")));
        QVERIFY(lines[1].endsWith(QStringLiteral("结论")));
        // Counts the display columns up to where the verdict begins, just after the last double
        // space. Characters at U+2E80 or above (CJK) count as two columns. For example, "ab  xy"
        // gives 4.
        const auto verdictColumn = [](const QString& line) {
            int column = 0;
            const qsizetype end = line.lastIndexOf(QStringLiteral("  ")) + 2;
            for (qsizetype i = 0; i < end; ++i) {
                column += line[i].unicode() >= 0x2E80 ? 2 : 1;
            }
            return column;
        };
        // Every row's verdict must start in the same display column as the head's verdict column.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            QCOMPARE(verdictColumn(lines[i]), verdictColumn(lines[1]));
        }
        // The third row shows its bracketed d1 as "(100)", the m = 8 row seen in the JSON.
        QVERIFY(lines[4].contains(QStringLiteral(" (100) ")));
        // The first row stops at step 5 and the last row stops at step 4.
        QVERIFY(lines[2].endsWith(QStringLiteral("第5步 温升不合格")));
        QVERIFY(lines.last().endsWith(QStringLiteral("第4步 Kv不可用")));
    }

    // No row meets the required m³q: the table says why, in the words m = auto
    // stops with; the JSON names it too.
    void candidatesNoRow() {
        // Checks that the text to be replaced is present, so that the replace really changes the
        // design; P1 = 900 pushes the required m³q past the worm parameter table.
        QByteArray design = readFile(kData + QStringLiteral("/../design/candidates_closed.design"));
        QVERIFY(design.contains("P1 = 4\n"));
        design.replace("P1 = 4\n", "P1 = 900\n");
        // The edited design is given as the second argument, with "-" naming standard input as the
        // design file.
        const Run plain = runBatch({QStringLiteral("-")}, design);
        QCOMPARE(plain.exitCode, 1);
        const QString why = QStringLiteral("超出蜗杆基本参数表的范围（Z1=1时m³q至多为250000），"
                                           "请自行选取蜗杆参数。");
        QVERIFY2(QString::fromUtf8(plain.err).contains(why), plain.err.constData());
        // The candidate table does not fail in this case: it exits 0 with a summary line showing
        // zero rows and a line giving the required m³q, which ends with the same reason as the
        // plain run's stop.
        const Run text = runBatch({QStringLiteral("--candidates"), QStringLiteral("-")}, design);
        QVERIFY2(text.exitCode == 0, text.why().constData());
        const QStringList lines = QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(QStringLiteral("共0行")));
        QVERIFY(lines[1].startsWith(QStringLiteral("要求的m³q≥")));
        QVERIFY(lines[1].endsWith(why));
        const Run json = runBatch(
            {QStringLiteral("--candidates"), QStringLiteral("--format=json"), QStringLiteral("-")},
            design);
        QVERIFY2(json.exitCode == 0, json.why().constData());
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        // The JSON's noRow text must be exactly the same as the text table's second line.
        QCOMPARE(object.value(QStringLiteral("noRow")).toString(), lines[1]);
        QVERIFY(!object.contains(QStringLiteral("tableChoice")));
        QVERIFY(object.value(QStringLiteral("candidates")).toArray().isEmpty());
    }

    // What cannot give a table: a fixed value a row fills in, the GBK form, a
    // design that lacks what a later step needs (exit 2); a stop before the
    // required m³q exits 1 as the plain run does.
    void candidatesRefused_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QStringList none;
        QTest::newRow("q fixed") << QByteArray("m = auto") << QByteArray("m = auto\nq = 10") << none
                                 << 2 << QStringLiteral("-:21: 键“q”：候选方案");
        QTest::newRow("m fixed") << QByteArray("m = auto") << QByteArray("m = 8") << none << 2
                                 << QStringLiteral("-:20: 键“m”：候选方案");
        QTest::newRow("rho fixed") << QByteArray("hHeat") << QByteArray("rho = 1.2\nhHeat") << none
                                   << 2 << QStringLiteral("-:21: 键“rho”");
        QTest::newRow("YF empty") << QByteArray("hHeat") << QByteArray("YF =\nhHeat") << none << 2
                                  << QStringLiteral("-:21: 键“YF”");
        // An empty from with an empty to leaves the design unchanged, so only the option is tested
        // here.
        QTest::newRow("GBK") << QByteArray() << QByteArray() << QStringList{"--format=gbk"} << 2
                             << QStringLiteral("text或json");
        // Removing the hHeat line leaves a key missing that a later step needs; this must be
        // reported as exit 2 before any table is made.
        QTest::newRow("no h for the thermal balance")
            << QByteArray("hHeat = 15") << QByteArray() << none << 2
            << QStringLiteral("-: 缺少键“hHeat”");
        // A stop that comes before the required m³q is known exits 1, just as the plain run does.
        QTest::newRow("[σH] out of range: the plain run's stop")
            << QByteArray("sigmaH = 150") << QByteArray("sigmaH = 300") << none << 1
            << QStringLiteral("第3步 [σH]: 蜗轮许用接触应力[σH]取值不在规定范围内！\n");
        QTest::newRow("auto values are fine for sigmaH and ZE")
            << QByteArray("sigmaH = 150") << QByteArray("sigmaH = auto\nrho = auto") << none << 0
            << QString();
    }
    void candidatesRefused() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QByteArray design = readFile(kData + QStringLiteral("/../design/candidates_closed.design"));
        // An empty from is allowed; any other from must be found, or the replace would leave the
        // design unchanged without notice.
        QVERIFY(from.isEmpty() || design.contains(from));
        design.replace(from, to);
        const Run run = runBatch(
            QStringList{QStringLiteral("--candidates")} + options + QStringList{"-"}, design);
        QCOMPARE(run.exitCode, exitCode);
        // A table that succeeds must also leave standard error empty; its output itself is not
        // checked.
        if (exitCode == 0) {
            QCOMPARE(run.err, QByteArray());
            return;
        }
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
        // For a stop, the candidate run's message must be exactly the same as the plain run's
        // message for the same edited design.
        if (exitCode == 1) {
            const Run plain = runBatch({QStringLiteral("-")}, design);
            QCOMPARE(plain.exitCode, 1);
            QCOMPARE(run.err, plain.err);
        }
    }
};

// Creates no application object; each run of the tool is a child process that needs no event loop
// here.
QTEST_APPLESS_MAIN(TestBatchOutputs)
#include "tst_BatchOutputs.moc"
