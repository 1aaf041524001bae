// The batch front end run as a process on the designs in the test data:
// exit code, standard output and standard error, compared whole.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kData = QStringLiteral(WORMDRIVE_TEST_DATA "/batch");

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runBatch(const QStringList& arguments, const QByteArray& input = {},
             const QString& directory = kData, const QStringList& unset = {}) {
    QProcess process;
    process.setWorkingDirectory(directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) {
        environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WORMDRIVE_BATCH), arguments);
    if (!process.waitForStarted(10000)) {
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every design of a folder with the standard error it must give.
void addDesignRows(const QString& folder) {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QByteArray>("expectedError");
    const QDir dir(kData + u'/' + folder);
    const QStringList designs = dir.entryList({QStringLiteral("*.design")}, QDir::Files);
    QVERIFY2(designs.size() > 10, qPrintable(dir.path()));
    for (const QString& design : designs) {
        const QString name = design.chopped(7);
        QTest::newRow(qPrintable(name))
            << folder + u'/' + design << readFile(dir.filePath(name + QStringLiteral(".stderr")));
    }
}

} // namespace

class TestBatchCommand : public QObject {
    Q_OBJECT

private slots:
    void completedDesign_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("golden");
        QTest::newRow("closed drive, text") << QStringList{QStringLiteral("closed_drive.design")}
                                            << QStringLiteral("closed_drive.txt");
        QTest::newRow("closed drive, named text")
            << QStringList{QStringLiteral("--format"), QStringLiteral("text"),
                           QStringLiteral("closed_drive.design")}
            << QStringLiteral("closed_drive.txt");
        QTest::newRow("closed drive, GBK")
            << QStringList{QStringLiteral("--format=gbk"), QStringLiteral("closed_drive.design")}
            << QStringLiteral("closed_drive.gbk");
        QTest::newRow("closed drive, JSON")
            << QStringList{QStringLiteral("--format"), QStringLiteral("json"),
                           QStringLiteral("closed_drive.design")}
            << QStringLiteral("closed_drive.json");
        QTest::newRow("closed drive, rise within the band accepted")
            << QStringList{QStringLiteral("closed_drive_within_limits.design")}
            << QStringLiteral("closed_drive_within_limits.txt");
        QTest::newRow("open drive")
            << QStringList{QStringLiteral("open_drive.design")} << QStringLiteral("open_drive.txt");
        QTest::newRow("closed drive, every table value looked up")
            << QStringList{QStringLiteral("auto_closed_drive.design")}
            << QStringLiteral("auto_closed_drive.txt");
        QTest::newRow("the looked-up values typed give the same list")
            << QStringList{QStringLiteral("auto_closed_drive_typed.design")}
            << QStringLiteral("auto_closed_drive.txt");
        QTest::newRow("looked up, JSON") << QStringList{QStringLiteral("--format=json"),
                                                        QStringLiteral("auto_closed_drive.design")}
                                         << QStringLiteral("auto_closed_drive.json");
        // The candidate table of a design, as text and as JSON.
        const QString design = QStringLiteral("../design/candidates_closed.design");
        QTest::newRow("candidates, text") << QStringList{QStringLiteral("--candidates"), design}
                                          << QStringLiteral("candidates/closed.txt");
        QTest::newRow("candidates, named text")
            << QStringList{QStringLiteral("--candidates"), QStringLiteral("--format=text"), design}
            << QStringLiteral("candidates/closed.txt");
        QTest::newRow("candidates, JSON")
            << QStringList{QStringLiteral("--format"), QStringLiteral("json"),
                           QStringLiteral("--candidates"), design}
            << QStringLiteral("candidates/closed.json");
        // In English its text, and its JSON as in Chinese.
        QTest::newRow("candidates, English text")
            << QStringList{QStringLiteral("--lang=en"), QStringLiteral("--candidates"), design}
            << QStringLiteral("candidates/closed_en.txt");
        QTest::newRow("candidates, Chinese text asked for")
            << QStringList{QStringLiteral("--lang=zh"), QStringLiteral("--candidates"), design}
            << QStringLiteral("candidates/closed.txt");
        QTest::newRow("candidates, JSON in English")
            << QStringList{QStringLiteral("--lang=en"), QStringLiteral("--format=json"),
                           QStringLiteral("--candidates"), design}
            << QStringLiteral("candidates/closed.json");
    }
    void completedDesign() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, golden);
        const Run run = runBatch(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QByteArray expected = readFile(kData + u'/' + golden);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(run.out, expected);
    }

    void textIsTheListWithLineFeeds() {
        const Run text = runBatch({QStringLiteral("closed_drive.design")});
        const Run json =
            runBatch({QStringLiteral("--format=json"), QStringLiteral("closed_drive.design")});
        QCOMPARE(text.exitCode, 0);
        QVERIFY(!text.out.contains('\r'));
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(object.value(QStringLiteral("list"))
                     .toString()
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                 QString::fromUtf8(text.out));
    }

    void jsonHoldsEveryField() {
        const Run run =
            runBatch({QStringLiteral("--format=json"), QStringLiteral("open_drive.design")});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // 51 record fields, the four choice texts, the looked-up values, the
        // forces, self-locking and worm stiffness, the geometry and the list.
        QCOMPARE(object.size(), 51 + 4 + 1 + 3 + 1 + 1);
        QCOMPARE(object.value(QStringLiteral("lookedUp")).toObject(), QJsonObject());
        const QJsonObject forces = object.value(QStringLiteral("forces")).toObject();
        QCOMPARE(forces.keys(),
                 (QStringList{"Fa1", "Fa2", "Fr1", "Fr2", "Ft1", "Ft2", "T1", "T2"}));
        QCOMPARE(forces.value(QStringLiteral("Fa1")), forces.value(QStringLiteral("Ft2")));
        QCOMPARE(forces.value(QStringLiteral("Fa2")), forces.value(QStringLiteral("Ft1")));
        QCOMPARE(forces.value(QStringLiteral("Fr2")), forces.value(QStringLiteral("Fr1")));
        QVERIFY(object.value(QStringLiteral("selfLocking")).isBool());
        const QJsonObject deflection = object.value(QStringLiteral("wormDeflection")).toObject();
        QCOMPARE(deflection.keys(), (QStringList{"I", "L", "df1", "passed", "y", "yAllow"}));
        QCOMPARE(deflection.value(QStringLiteral("passed")).toBool(),
                 deflection.value(QStringLiteral("y")).toDouble() <=
                     deflection.value(QStringLiteral("yAllow")).toDouble());
        QCOMPARE(object.value(QStringLiteral("wheelMaterial")).toString(),
                 QStringLiteral("HT200砂型"));
        QCOMPARE(object.value(QStringLiteral("wormMaterial")).toString(),
                 QStringLiteral("45 调质处理"));
        QCOMPARE(object.value(QStringLiteral("workingCondition")).toString(),
                 QStringLiteral("开式传动"));
        QCOMPARE(object.value(QStringLiteral("loadCharacter")).toString(),
                 QStringLiteral("中等冲击"));
        QCOMPARE(object.value(QStringLiteral("wormHardness")).toString(),
                 QStringLiteral("≤270HBS"));
        // The open drive has no thermal balance.
        QCOMPARE(object.value(QStringLiteral("deltaT")).toDouble(-1), 0.0);
        QCOMPARE(object.value(QStringLiteral("cycles")).toDouble(), 14400000.0);
        QCOMPARE(object.value(QStringLiteral("z2")).toInt(), 40);
        const QJsonObject geometry = object.value(QStringLiteral("geometry")).toObject();
        QCOMPARE(geometry.keys(),
                 (QStringList{
                     "a",   "alphaN", "b1",    "b2",         "c",         "d2",       "da1", "da2",
                     "de2", "df1",    "df2",   "gammaExact", "gammaText", "grade",    "h1",  "h2",
                     "ha1", "ha2",    "hf1",   "hf2",        "mn",        "px",       "pz",  "rg2",
                     "sn1", "sx1",    "theta", "wheelBore",  "wheelKey",  "wormShaft"}));
        // The centre distance is the list's.
        QCOMPARE(geometry.value(QStringLiteral("a")).toDouble(),
                 object.value(QStringLiteral("a")).toDouble());
        QCOMPARE(geometry.value(QStringLiteral("wheelKey")).toObject().keys(),
                 (QStringList{"b", "h", "t2"}));
    }

    // The sheet needs no display: the tool takes the offscreen platform itself.
    void sheet_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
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
        const Run run =
            runBatch({QStringLiteral("--format"), format, QStringLiteral("closed_drive.design")},
                     {}, kData, {QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(start), run.out.left(40).constData());
        QVERIFY(run.out.contains(holds));
    }
    // A design that stops gives no sheet: the run ends as it does for the list.
    void sheetOfStoppedDesign() {
        const QString design =
            QStringLiteral("refused/") + QDir(kData + QStringLiteral("/refused"))
                                             .entryList({QStringLiteral("*.design")}, QDir::Files)
                                             .first();
        const Run plain = runBatch({design});
        const Run sheet = runBatch({QStringLiteral("--format=sheet-pdf"), design});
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
        QTest::newRow("DXF, both") << QStringList{"--format=drawing-dxf"}
                                   << QByteArray("999\ndxflib") << QByteArray("WD-02");
        QTest::newRow("DXF, the wheel") << QStringList{"--format=drawing-dxf", "--part", "wheel"}
                                        << QByteArray("999\ndxflib") << QByteArray("WD-01");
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
        QCOMPARE(run.exitCode, 0);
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
        QCOMPARE(drawing.exitCode, 2);
        QCOMPARE(drawing.out, QByteArray());
        QCOMPARE(drawing.err, plain.err + QByteArray("设计未完成，无法绘制零件图。\n"));
    }
    void partNeedsADrawing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("unknown part") << QStringList{"--format=drawing-pdf", "--part=gear"}
                                      << QByteArray("未知的零件“gear”：应为wheel或worm\n");
        QTest::newRow("part of a list") << QStringList{"--part=wheel"}
                                        << QByteArray("--part只用于零件图格式（drawing-dxf、"
                                                      "drawing-pdf、drawing-svg）和model-step\n");
    }
    void partNeedsADrawing() {
        QFETCH(QStringList, arguments);
        const Run run = runBatch(arguments + QStringList{QStringLiteral("closed_drive.design")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QTEST(run.err, "error");
    }

    // The worm alone as STEP, written whole into the file -o names, with its
    // volume and mass on standard error.
    void modelStepOfTheWorm() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("worm.step"));
        const Run run =
            runBatch({QStringLiteral("--format=model-step"), QStringLiteral("--part=worm"),
                      QStringLiteral("-o"), path, QStringLiteral("closed_drive.design")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("蜗杆：体积 ") && run.err.contains(" mm³，质量 ") &&
                     run.err.contains(" kg\n用时：蜗杆 ") && !run.err.contains("蜗轮："),
                 run.err.constData());
        const QByteArray step = readFile(path);
        QVERIFY(step.startsWith("ISO-10303-21;"));
        QVERIFY(step.contains("AUTOMOTIVE_DESIGN"));
        QVERIFY(step.contains("PRODUCT('蜗杆'"));
        QVERIFY(!step.contains("PRODUCT('蜗轮'"));
    }

    // The kernel is a module loaded for a model only: the tool itself does
    // not link it.
    void listFormatsNeedNoKernel() {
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
        const Run run = runBatch({QStringLiteral("--candidates"), QStringLiteral("--format=json"),
                                  QStringLiteral("../design/candidates_closed.design")});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value(QStringLiteral("m3qMin")).toDouble(), 4044.81);
        const QJsonArray rows = object.value(QStringLiteral("candidates")).toArray();
        // The row m = auto takes: 6.3/112, the smallest m³q without brackets.
        const QJsonObject choice =
            rows.at(object.value(QStringLiteral("tableChoice")).toInt(-1)).toObject();
        QCOMPARE(choice.value(QStringLiteral("m")).toDouble(), 6.3);
        QCOMPARE(choice.value(QStringLiteral("d1")).toDouble(), 112.0);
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
            QVERIFY(row.value(QStringLiteral("a")).toDouble() >= a);
            a = row.value(QStringLiteral("a")).toDouble();
            const bool stopped = row.value(QStringLiteral("outcome")).toString() == u"stopped";
            QVERIFY(stopped || row.value(QStringLiteral("outcome")).toString() == u"complete");
            for (const char* key : {"step", "where", "message"}) {
                QCOMPARE(row.contains(QLatin1String(key)), stopped);
            }
            const qsizetype count =
                std::count_if(quantities.begin(), quantities.end(),
                              [&](const QString& key) { return row.contains(key); });
            QCOMPARE(row.size(), rowKeys.size() + (stopped ? 3 : 0) + count);
            // The values come in the order the steps compute them, none skipped.
            for (qsizetype i = 0; i < count; ++i) {
                QVERIFY2(row.contains(quantities[i]), qPrintable(quantities[i]));
            }
            if (row.value(QStringLiteral("where")).toString() == u"检验Kv") {
                QCOMPARE(row.value(QStringLiteral("step")).toInt(), 4);
                QCOMPARE(count, 3);
                QVERIFY(row.value(QStringLiteral("message")).toString().contains(u"不可用"));
            }
        }
        // Numbers are written with the digits of the parameter list.
        QVERIFY(run.out.contains("\"m\": 6.3, \"d1\": 112, \"q\": 17.778, \"m3q\": 4445, "
                                 "\"bracketed\": false, \"a\": 153.65, "));
        QVERIFY(run.out.contains("\"m\": 8, \"d1\": 100, \"q\": 12.5, \"m3q\": 6400, "
                                 "\"bracketed\": true"));
    }

    // The text table: the heads, then the rows with their columns aligned
    // (a Chinese character takes two columns); a bracketed d1 in brackets.
    void candidatesText() {
        const Run run = runBatch(
            {QStringLiteral("--candidates"), QStringLiteral("../design/candidates_closed.design")});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 1 + 24);
        QVERIFY(lines[1].contains(QStringLiteral("σF/[σF]")));
        QVERIFY(lines[1].endsWith(QStringLiteral("结论")));
        const auto verdictColumn = [](const QString& line) {
            int column = 0;
            const qsizetype end = line.lastIndexOf(QStringLiteral("  ")) + 2;
            for (qsizetype i = 0; i < end; ++i) {
                column += line[i].unicode() >= 0x2E80 ? 2 : 1;
            }
            return column;
        };
        for (qsizetype i = 2; i < lines.size(); ++i) {
            QCOMPARE(verdictColumn(lines[i]), verdictColumn(lines[1]));
        }
        QVERIFY(lines[4].contains(QStringLiteral(" (100) ")));
        QVERIFY(lines[2].endsWith(QStringLiteral("第5步 温升不合格")));
        QVERIFY(lines.last().endsWith(QStringLiteral("第4步 Kv不可用")));
    }

    // No row meets the required m³q: the table says why, in the words m = auto
    // stops with; the JSON names it too.
    void candidatesNoRow() {
        QByteArray design = readFile(kData + QStringLiteral("/../design/candidates_closed.design"));
        QVERIFY(design.contains("P1 = 4\n"));
        design.replace("P1 = 4\n", "P1 = 900\n");
        const Run plain = runBatch({QStringLiteral("-")}, design);
        QCOMPARE(plain.exitCode, 1);
        const QString why = QStringLiteral("超出蜗杆基本参数表的范围（Z1=1时m³q至多为250000），"
                                           "请自行选取蜗杆参数。");
        QVERIFY2(QString::fromUtf8(plain.err).contains(why), plain.err.constData());
        const Run text = runBatch({QStringLiteral("--candidates"), QStringLiteral("-")}, design);
        QCOMPARE(text.exitCode, 0);
        const QStringList lines = QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(QStringLiteral("共0行")));
        QVERIFY(lines[1].startsWith(QStringLiteral("要求的m³q≥")));
        QVERIFY(lines[1].endsWith(why));
        const Run json = runBatch(
            {QStringLiteral("--candidates"), QStringLiteral("--format=json"), QStringLiteral("-")},
            design);
        QCOMPARE(json.exitCode, 0);
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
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
        QTest::newRow("GBK") << QByteArray() << QByteArray() << QStringList{"--format=gbk"} << 2
                             << QStringLiteral("text或json");
        QTest::newRow("no h for the thermal balance")
            << QByteArray("hHeat = 15") << QByteArray() << none << 2
            << QStringLiteral("-: 缺少键“hHeat”");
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
        QVERIFY(from.isEmpty() || design.contains(from));
        design.replace(from, to);
        const Run run = runBatch(
            QStringList{QStringLiteral("--candidates")} + options + QStringList{"-"}, design);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            QCOMPARE(run.err, QByteArray());
            return;
        }
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
        if (exitCode == 1) {
            const Run plain = runBatch({QStringLiteral("-")}, design);
            QCOMPARE(plain.exitCode, 1);
            QCOMPARE(run.err, plain.err);
        }
    }

    void refusedDesign_data() { addDesignRows(QStringLiteral("refused")); }
    void refusedDesign() {
        QFETCH(QString, design);
        QFETCH(QByteArray, expectedError);
        QVERIFY(!expectedError.isEmpty());
        const Run run = runBatch({design});
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), QString::fromUtf8(expectedError));
        QCOMPARE(run.exitCode, 1);
    }

    void unusableDesign_data() { addDesignRows(QStringLiteral("unusable")); }
    void unusableDesign() {
        QFETCH(QString, design);
        QFETCH(QByteArray, expectedError);
        QVERIFY(!expectedError.isEmpty());
        // Run inside the folder so that the file is named as given.
        const Run run =
            runBatch({design.section(u'/', 1)}, {}, kData + QStringLiteral("/unusable"));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), QString::fromUtf8(expectedError));
        QCOMPARE(run.exitCode, 2);
    }

    void standardInput() {
        const Run run =
            runBatch({QStringLiteral("-")}, readFile(kData + QStringLiteral("/open_drive.design")));
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, readFile(kData + QStringLiteral("/open_drive.txt")));
    }

    // A result that cannot be written is reported, with its own exit code.
    void unwritableStandardOutput_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("cause");
        const QString design = QStringLiteral("closed_drive.design");
        QTest::newRow("full disk") << design << QStringLiteral(">/dev/full")
                                   << QStringLiteral("磁盘空间不足。（No space left on device）");
        QTest::newRow("closed") << design << QStringLiteral(">&-")
                                << QString(); // the reason varies
        QTest::newRow("candidate table, full disk")
            << QStringLiteral("--candidates ../design/candidates_closed.design")
            << QStringLiteral(">/dev/full")
            << QStringLiteral("磁盘空间不足。（No space left on device）");
    }
    void unwritableStandardOutput() {
        QFETCH(QString, arguments);
        QFETCH(QString, redirection);
        QFETCH(QString, cause);
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP("this system has no /dev/full");
        }
        QProcess shell;
        shell.setWorkingDirectory(kData);
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" %1 ").arg(arguments) + redirection,
                     QStringLiteral(WORMDRIVE_BATCH)});
        QVERIFY(shell.waitForFinished(30000));
        const QString error = QString::fromUtf8(shell.readAllStandardError());
        if (cause.isEmpty()) {
            QVERIFY2(error.startsWith(QStringLiteral("无法写入标准输出：")) &&
                         error.endsWith(u'\n') && error.count(u'\n') == 1,
                     qPrintable(error));
        } else {
            QCOMPARE(error, QStringLiteral("无法写入标准输出：%1\n").arg(cause));
        }
        QCOMPARE(shell.exitCode(), 3);
    }

    void hostileInput_data() {
        // Just within the largest design file read.
        constexpr int kLongLine = (1 << 20) - 4096;
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("errorStart");
        const QByteArray design = readFile(kData + QStringLiteral("/closed_drive.design"));
        QByteArray binary;
        for (int i = 0; i < 4096; ++i) {
            binary += static_cast<char>((i * 151 + 7) % 256);
        }
        QTest::newRow("binary") << binary << QStringLiteral("-:");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("-: 文件中没有任何");
        QTest::newRow("invalid UTF-8")
            << QByteArray(design).replace("5.5", "5\xff") << QStringLiteral("-: 文件不是UTF-8文本");
        QTest::newRow("NUL byte") << QByteArray(design).replace("ratio = 20",
                                                                QByteArray("ratio = 2\0", 10))
                                  << QStringLiteral("-:4: 文件含有空字符");
        QTest::newRow("very long line")
            << QByteArray(design).replace("P1 = 5.5", "P1 = " + QByteArray(kLongLine, '5'))
            << QStringLiteral("-:3: 键“P1”：值“5555");
        QTest::newRow("very long key") << QByteArray(kLongLine, 'k') + " = 1\n"
                                       << QStringLiteral("-:1: 键“kkkk");
        QByteArray manyKeys;
        for (int i = 0; i < 10000; ++i) {
            manyKeys += "P1 = " + QByteArray::number(i % 10) + '\n';
        }
        QTest::newRow("10000 keys") << manyKeys << QStringLiteral("-:2: 键“P1”：重复的键");
        QTest::newRow("1e39") << QByteArray(design).replace("n1 = 1440", "n1 = 1e39")
                              << QStringLiteral("-:5: 键“n1”：值“1e39”不能输入");
        QTest::newRow("control characters")
            << QByteArray("P1 = 5\x1b[2J\n") << QStringLiteral("-:1: 键“P1”：值“5?[2J”不能输入");
    }
    void hostileInput() {
        QFETCH(QByteArray, input);
        QFETCH(QString, errorStart);
        const Run run = runBatch({QStringLiteral("-")}, input);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        const QString error = QString::fromUtf8(run.err);
        QVERIFY2(error.startsWith(errorStart), qPrintable(error));
        QVERIFY2(error.size() < 300, qPrintable(error)); // the error quotes the input only briefly
        QVERIFY(error.endsWith(u'\n'));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outputContains");
        QTest::addColumn<QString>("errorContains");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("--format") << QString();
        QTest::newRow("help names every exit code")
            << QStringList{QStringLiteral("--help")} << 0
            << QStringLiteral("3 standard output could not be written") << QString();
        QTest::newRow("help with Qt options") << QStringList{QStringLiteral("--help-all")} << 0
                                              << QStringLiteral("DESIGN_FILE") << QString();
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                                 << QStringLiteral("wormdrive-batch 1.") << QString();
        QTest::newRow("unknown format")
            << QStringList{QStringLiteral("--format=xml"), QStringLiteral("closed_drive.design")}
            << 2 << QString() << QStringLiteral("xml");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--fast"), QStringLiteral("closed_drive.design")} << 2
            << QString() << QStringLiteral("fast");
        QTest::newRow("no design file")
            << QStringList{} << 2 << QString() << QStringLiteral("--help");
        QTest::newRow("two design files") << QStringList{QStringLiteral("closed_drive.design"),
                                                         QStringLiteral("open_drive.design")}
                                          << 2 << QString() << QStringLiteral("--help");
        QTest::newRow("file that does not exist")
            << QStringList{QStringLiteral("no_such_design.design")} << 2 << QString()
            << QStringLiteral("no_such_design.design: 无法读取");
        QTest::newRow("folder") << QStringList{QStringLiteral("refused")} << 2 << QString()
                                << QStringLiteral("refused");
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outputContains);
        QFETCH(QString, errorContains);
        const Run run = runBatch(arguments);
        QCOMPARE(run.exitCode, exitCode);
        if (outputContains.isEmpty()) {
            QCOMPARE(run.out, QByteArray());
        } else {
            QVERIFY2(QString::fromUtf8(run.out).contains(outputContains), run.out.constData());
        }
        if (!errorContains.isEmpty()) {
            QVERIFY2(QString::fromUtf8(run.err).contains(errorContains), run.err.constData());
        }
    }
};

QTEST_APPLESS_MAIN(TestBatchCommand)
#include "tst_BatchCommand.moc"
