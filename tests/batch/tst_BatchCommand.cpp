// The batch front end run as a process on the designs in the test data:
// exit code, standard output and standard error, compared whole.

#include "BatchRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// Every design of a folder with the standard error it must give.
void addDesignRows(const QString& folder) {
    // Each row is named after its design without the seven characters of ".design". Its expected
    // standard error comes from the ".stderr" file of that name. A missing file reads as empty,
    // and the tests then reject it.
    QTest::addColumn<QString>("design");
    QTest::addColumn<QByteArray>("expectedError");
    const QDir dir(kData + u'/' + folder);
    const QStringList designs = dir.entryList({QStringLiteral("*.design")}, QDir::Files);
    // With no rows the test would pass without checking anything. QVERIFY2 returns only from this
    // helper, after marking the failure.
    QVERIFY2(designs.size() > 10, qPrintable(dir.path()));
    for (const QString& design : designs) {
        const QString name = design.chopped(7);
        QTest::newRow(qPrintable(name))
            << folder + u'/' + design << readFile(dir.filePath(name + QStringLiteral(".stderr")));
    }
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the rows, and the slot of
// the same name without that ending runs once for each row.
class TestBatchCommand : public QObject {
    Q_OBJECT

private slots:
    void completedDesign_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("golden");
        // One design gives one golden per format. The rows with no --format share the golden of
        // --format text, so text is the default.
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
        // This design types the values the other has looked up, and it must give the same bytes,
        // so looking up and typing agree.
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
        // --lang=zh must give exactly the bytes of a run with no --lang at all.
        QTest::newRow("candidates, Chinese text asked for")
            << QStringList{QStringLiteral("--lang=zh"), QStringLiteral("--candidates"), design}
            << QStringLiteral("candidates/closed.txt");
        QTest::newRow("candidates, JSON in English")
            << QStringList{QStringLiteral("--lang=en"), QStringLiteral("--format=json"),
                           QStringLiteral("--candidates"), design}
            << QStringLiteral("candidates/closed.json");
    }
    // Standard error is compared first, so a failure shows what the tool printed. An empty golden
    // would make the output comparison empty too, which is why isEmpty is checked.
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

    // Two runs of one design are compared. The text has no carriage return, and the JSON's list
    // field, with each CRLF turned into LF, is that text byte for byte.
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
        // QJsonObject::keys returns the names sorted, so each expected list here is written in
        // sorted order; a field that is missing or extra fails the check.
        QCOMPARE(forces.keys(),
                 (QStringList{"Fa1", "Fa2", "Fr1", "Fr2", "Ft1", "Ft2", "T1", "T2"}));
        // These are the pairs of equal and opposite forces between worm and wheel: the worm's
        // axial force is the wheel's tangential force and the reverse, and the radial forces
        // match.
        QCOMPARE(forces.value(QStringLiteral("Fa1")), forces.value(QStringLiteral("Ft2")));
        QCOMPARE(forces.value(QStringLiteral("Fa2")), forces.value(QStringLiteral("Ft1")));
        QCOMPARE(forces.value(QStringLiteral("Fr2")), forces.value(QStringLiteral("Fr1")));
        QVERIFY(object.value(QStringLiteral("selfLocking")).isBool());
        const QJsonObject deflection = object.value(QStringLiteral("wormDeflection")).toObject();
        QCOMPARE(deflection.keys(), (QStringList{"I", "L", "df1", "passed", "y", "yAllow"}));
        // passed must agree with y ≤ yAllow, recomputed from the JSON numbers.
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

    void refusedDesign_data() { addDesignRows(QStringLiteral("refused")); }
    // A refused design exits with 1 and prints nothing on standard output. Its whole standard
    // error must equal the golden.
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
    // The row holds "unusable/x.design". section(u'/', 1) gives "x.design", the name the golden
    // quotes. An unusable design exits with 2, where a refused one exits with 1.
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

    // The argument "-" makes the tool read the design from standard input, which runBatch writes
    // and then closes. The output must equal the golden of the same file read by name.
    void standardInput() {
        const Run run =
            runBatch({QStringLiteral("-")}, readFile(kData + QStringLiteral("/open_drive.design")));
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, readFile(kData + QStringLiteral("/open_drive.txt")));
    }

    // A result that cannot be written is reported, with its own exit code.
    void unwritableStandardOutput_data() {
        // The arguments are one string and not a list, because they are pasted into a shell
        // command line.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("cause");
        const QString design = QStringLiteral("closed_drive.design");
        QTest::newRow("full disk") << design << QStringLiteral(">/dev/full")
                                   << QStringLiteral("磁盘空间不足。（No space left on device）");
        // ">&-" closes the tool's standard output, so its write fails with whatever error the
        // system gives; only the shape of the message is checked.
        QTest::newRow("closed") << design << QStringLiteral(">&-")
                                << QString(); // the reason varies
        QTest::newRow("candidate table, full disk")
            << QStringLiteral("--candidates ../design/candidates_closed.design")
            << QStringLiteral(">/dev/full")
            << QStringLiteral("磁盘空间不足。（No space left on device）");
    }
    // /bin/sh applies the redirection, and exec replaces the shell with the tool, whose path
    // arrives as $0. For example, the command becomes: exec "$0" closed_drive.design >/dev/full.
    // Without /dev/full the row is skipped, and an unwritable output must exit with 3.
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
            // With no fixed cause, the message must still carry the prefix and be a single line
            // that ends in a line feed.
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
        // The step 151 is odd, so (i·151+7) mod 256 passes through all 256 byte values in each run
        // of 256. The same bytes come every run.
        for (int i = 0; i < 4096; ++i) {
            binary += static_cast<char>((i * 151 + 7) % 256);
        }
        QTest::newRow("binary") << binary << QStringLiteral("-:");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("-: 文件中没有任何");
        QTest::newRow("invalid UTF-8")
            << QByteArray(design).replace("5.5", "5\xff") << QStringLiteral("-: 文件不是UTF-8文本");
        // "ratio = 2\0" with length 10 replaces "ratio = 20" byte for byte, putting a NUL where
        // the 0 was. Without the length, the literal would stop at the NUL.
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
        // The escape byte comes back as "?" in the quoted value, so the error text carries no
        // control character to the terminal.
        QTest::newRow("control characters")
            << QByteArray("P1 = 5\x1b[2J\n") << QStringLiteral("-:1: 键“P1”：值“5?[2J”不能输入");
    }
    // Each row goes in as standard input. Even for the inputs of about a mebibyte, the error must
    // start as given, stay under 300 characters and end with a line feed.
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

    // An empty outputContains means standard output must be empty. An empty errorContains leaves
    // standard error unchecked.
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
        // A folder given as the design file fails with exit code 2, and the error names the
        // folder.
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

// QTEST_APPLESS_MAIN creates no application object; the tests only make blocking QProcess waits.
QTEST_APPLESS_MAIN(TestBatchCommand)
#include "tst_BatchCommand.moc"
