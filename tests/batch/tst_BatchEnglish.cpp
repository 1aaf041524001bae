/*
 * Checks that the batch tool writes English when asked, either by --lang or by the system's locale
 * variables, and that it keeps its stored forms unchanged. Every case starts the tool through
 * runBatch with an explicit locale, so the test machine's own language has no effect. The outputs
 * are compared byte for byte against golden files in the data folder. Only the sheet case first
 * passes the page through withPlotTextsOnly and puts the golden's fixed date in place of today's.
 * The message cases run each argument list twice, once with a Chinese LANG and once with an
 * English LANG, and compare only the exit code and standard error.
 */
#include "tests/SheetPage.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTest>

// The batch tool in English: --lang en and the system's language choose it;
// the gbk form and the JSON keys stay as they are.

namespace {

// Folder holding the design files and golden outputs; the tool runs inside it, so the file names
// in the arguments are relative to it.
const QString kData = QStringLiteral(WORMDRIVE_TEST_DATA "/batch");

// Result of one run of the tool. The defaults (exit code -1 and empty streams) are what a run that
// times out or crashes returns, so every later comparison with a golden fails.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The tool in the data folder with the locale variables given (all others
// unset), so that the machine's own language plays no part.
Run runBatch(const QStringList& arguments, const QStringList& locale = {}) {
    // Each entry in locale must have the form "NAME=value"; it is split at its first '=', so a
    // value may itself contain '='.
    QProcess process;
    process.setWorkingDirectory(kData);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Clears every variable that could pick the language, so that only the entries given below
    // decide it.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : locale) {
        const qsizetype equals = setting.indexOf(u'=');
        environment.insert(setting.first(equals), setting.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WORMDRIVE_BATCH), arguments);
    // Waits up to 30 seconds; a timeout or crash gives the default Run, not a partial one.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A missing or unreadable golden reads as empty bytes, so the comparison fails unless the tool
// also wrote nothing.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class BatchEnglishTest : public QObject {
    Q_OBJECT

private slots:
    // The closed drive's list in English, line for line as a person reads it.
    void englishList() {
        // Gives no locale, so only --lang can make this run English.
        const Run run =
            runBatch({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--format"),
                      QStringLiteral("text"), QStringLiteral("closed_drive.design")});
        QCOMPARE(run.exitCode, 0);
        // Requires an empty standard error as well, so a warning printed next to a correct list
        // still fails the case.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, readFile(kData + QStringLiteral("/closed_drive_en.txt")));
    }

    // Which language the system's locale variables choose.
    void systemLanguage_data() {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<bool>("english");
        // With no locale variable at all, the tool falls back to Chinese.
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << true;
        // The C locales count as not English, even though their messages are in English.
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << false;
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << false;
        QTest::newRow("LANG=zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"} << false;
        QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << false;
        // LC_ALL outranks LANG.
        QTest::newRow("LC_ALL=en_GB.UTF-8 over LANG")
            << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=zh_CN.UTF-8"} << true;
        // LANGUAGE outranks LANG, and the first entry of its colon list decides: zh_CN here gives
        // Chinese, even though "en" appears later and LANG is English.
        QTest::newRow("LANGUAGE=zh_CN:en over LANG")
            << QStringList{"LANGUAGE=zh_CN:en", "LANG=en_US.UTF-8"} << false;
        QTest::newRow("LANGUAGE=en:zh_CN") << QStringList{"LANGUAGE=en:zh_CN"} << true;
    }
    void systemLanguage() {
        QFETCH(QStringList, locale);
        QFETCH(bool, english);
        // Gives no --format, so the tool's default output must match the same golden as --format
        // text in englishList.
        const Run run = runBatch({QStringLiteral("closed_drive.design")}, locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, readFile(kData + (english ? QStringLiteral("/closed_drive_en.txt")
                                                    : QStringLiteral("/closed_drive.txt"))));
    }

    // --lang wins over the system's language.
    void langWins() {
        // Uses the "--lang=zh" form with an equals sign, while LANG asks for English; the Chinese
        // golden must win.
        const Run run =
            runBatch({QStringLiteral("--lang=zh"), QStringLiteral("closed_drive.design")},
                     {QStringLiteral("LANG=en_US.UTF-8")});
        QCOMPARE(run.out, readFile(kData + QStringLiteral("/closed_drive.txt")));
    }

    // Stored forms do not change with the language: the gbk form is the
    // Chinese list's bytes, the JSON keeps its keys and values.
    void storedFormsStay_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("golden");
        // The gbk golden holds the Chinese list's bytes, so an English request must not change
        // them.
        QTest::newRow("gbk") << QStringLiteral("gbk") << QStringLiteral("closed_drive.gbk");
        QTest::newRow("json") << QStringLiteral("json") << QStringLiteral("closed_drive.json");
    }
    void storedFormsStay() {
        QFETCH(QString, format);
        QFETCH(QString, golden);
        // --lang=en is given explicitly, so any translated text would show up as a mismatch with
        // the golden.
        const Run run = runBatch({QStringLiteral("--lang=en"), QStringLiteral("--format"), format,
                                  QStringLiteral("closed_drive.design")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, readFile(kData + u'/' + golden));
    }

    // The closed drive's calculation sheet from the sheet module, in English
    // when --lang or the system's language asks for it: the page of the
    // golden, dated today.
    void englishSheet_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("locale");
        // One row asks through the option and one through the locale; both must give the same
        // English page.
        QTest::newRow("--lang en") << QStringList{"--lang=en"} << QStringList();
        QTest::newRow("LANG=en_GB.UTF-8") << QStringList() << QStringList{"LANG=en_GB.UTF-8"};
    }
    void englishSheet() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, locale);
        // Formats today's date the way the English sheet writes it: day without a leading zero,
        // full month name, four-digit year.
        const QString today = QLocale(QStringLiteral("en-GB"))
                                  .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
        const Run run = runBatch(arguments + QStringList{QStringLiteral("--format=sheet-html"),
                                                         QStringLiteral("closed_drive.design")},
                                 locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        // The comparisons below see the page only after withPlotTextsOnly has been applied, both
        // the date check and the golden check.
        const QString page = withPlotTextsOnly(QString::fromUtf8(run.out));
        // Confirms that today's date is really on the page before it is replaced; on failure, the
        // first 600 characters of the page are printed.
        QVERIFY2(page.contains(QStringLiteral("Date: ") + today), qPrintable(page.left(600)));
        // A copy is made because replace changes the string in place and page is const. Putting
        // the golden's fixed date in place of today's keeps the comparison independent of the day
        // the test runs.
        QCOMPARE(QString(page).replace(QStringLiteral("Date: ") + today,
                                       QStringLiteral("Date: 13 December 2026")),
                 QString::fromUtf8(readFile(
                     QStringLiteral(WORMDRIVE_TEST_DATA "/report/closed_drive_sheet_en.html"))));
    }

    // The tool's errors and a design's stop in both languages.
    void messages_data() {
        // Each row gives the arguments, the exit code expected in both languages, and the exact
        // standard error for each language.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("chinese");
        QTest::addColumn<QByteArray>("english");
        // Exit code 2 marks a usage or design-file error and exit code 1 marks a design that stops
        // at a step; each row is checked against the same code in both languages.
        QTest::newRow("unknown part")
            << QStringList{"--format=drawing-svg", "--part=gear", "closed_drive.design"} << 2
            << QByteArray("未知的零件“gear”：应为wheel或worm\n")
            << QByteArray("Unknown part \"gear\": use wheel or worm\n");
        QTest::newRow("no design file") << QStringList() << 2
                                        << QByteArray("应给出一个设计文件（- 表示标准输入）；"
                                                      "用法见 --help\n")
                                        << QByteArray("Give one design file (- for standard "
                                                      "input); see --help\n");
        QTest::newRow("unknown language") << QStringList{"--lang=fr", "closed_drive.design"} << 2
                                          << QByteArray("未知的语言“fr”：应为zh或en\n")
                                          << QByteArray("Unknown language \"fr\": use zh or en\n");
        QTest::newRow("bending check failed")
            << QStringList{"refused/bending_failed.design"} << 1
            << QByteArray("第5步 计算[σF]: 蜗轮实际弯曲应力σF=49.79MPa大于许用弯曲应力"
                          "[σF]=48MPa，\n验算不合格！请重新选择蜗轮材料。\n")
            << QByteArray("Step 5 Calc [σF]: The bending stress of the wheel σF=49.79MPa "
                          "exceeds the allowable bending stress [σF]=48MPa:\nthe check fails! "
                          "Please choose another wheel material.\n");
        QTest::newRow("wheel material unusable")
            << QStringList{"refused/material_unusable.design"} << 1
            << QByteArray("第4步 检验材料: 由于Vs > 2m/s，蜗轮材料选择HT150砂型不可用！\n"
                          "请重新选取蜗轮材料。\n")
            << QByteArray("Step 4 Material: As Vs > 2m/s, the wheel material HT150 sand cast is "
                          "not suitable!\nPlease choose the wheel material again.\n");
        // The Chinese expectations for the longer stops are read from .stderr files in the data
        // folder rather than written inline.
        QTest::newRow("temperature rise with the advice")
            << QStringList{"refused/temperature_above.design"} << 1
            << readFile(kData + QStringLiteral("/refused/temperature_above.stderr"))
            << QByteArray("Step 5 Calc Δt: The oil temperature rise Δt=143.69℃ is above "
                          "55～70℃: the drive does not run normally!\nPlease choose the heat "
                          "transfer coefficient h again.\nTo dissipate more heat:\n\n> add "
                          "cooling fins to the outside of the housing;\n> fit a fan on the worm "
                          "shaft end; with a fan h=18～35,\n  the larger for a fast worm, else "
                          "the smaller;\n> lay a cooling water coil in the oil sump;\n> use "
                          "forced circulation lubrication by oil jets.\n");
        QTest::newRow("look-up beyond its table")
            << QStringList{"refused/auto_rho_above_table.design"} << 1
            << readFile(kData + QStringLiteral("/refused/auto_rho_above_table.stderr"))
            << QByteArray("Step 4 ρ′: The sliding speed Vs=16.01m/s is beyond the table of the "
                          "equivalent friction angle (0.25～15m/s): please choose ρ′ "
                          "yourself.\n");
        QTest::newRow("entry left empty")
            << QStringList{"refused/life_empty.design"} << 1
            << readFile(kData + QStringLiteral("/refused/life_empty.stderr"))
            << QByteArray("Step 1 Show: Please enter the service life.\n");
        QTest::newRow("candidate table with a zero ZE")
            << QStringList{"--candidates", "candidates/ZE_zero.design"} << 1
            << QByteArray("第3步 ZE: 弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。\n")
            << QByteArray("Step 3 ZE: The elasticity factor ZE is 0, so the required m³q is 0 "
                          "too: no candidates can be listed.\n");
        // Errors in a design file start with the file name and line number, just as the path was
        // given on the command line.
        QTest::newRow("candidate table with a fixed module")
            << QStringList{"--candidates", "candidates/m_fixed.design"} << 2
            << QByteArray("candidates/m_fixed.design:18: 键“m”：候选方案逐行填入m3q、q、d1、m"
                          "并查表取rho、YF，该键须省略或写auto\n")
            << QByteArray("candidates/m_fixed.design:18: Key \"m\": the candidate rows fill in "
                          "m3q, q, d1 and m and look up rho and YF themselves: leave the key out "
                          "or write auto\n");
        QTest::newRow("design file: repeated key with file and lines")
            << QStringList{"unusable/repeated_key.design"} << 2
            << QByteArray("unusable/repeated_key.design:25: 键“P1”：重复的键，第2行已经给出\n")
            << QByteArray("unusable/repeated_key.design:25: Key \"P1\": repeated, already given "
                          "in line 2\n");
        QTest::newRow("design file: line without equals sign")
            << QStringList{"unusable/no_equals.design"} << 2
            << QByteArray("unusable/no_equals.design:3: 行“ratio 20”没有“=”，应写作“键 = 值”\n")
            << QByteArray("unusable/no_equals.design:3: The line \"ratio 20\" has no \"=\": write "
                          "\"key = value\"\n");
        // A missing key has no line to point to, so this message carries only the file name.
        QTest::newRow("design file: missing key with its step")
            << QStringList{"unusable/missing_key.design"} << 2
            << QByteArray("unusable/missing_key.design: 缺少键“KA”（第2步需要）\n")
            << QByteArray("unusable/missing_key.design: The key \"KA\" is missing (needed in "
                          "step 2)\n");
        QTest::newRow("design file: auto without m = auto")
            << QStringList{"unusable/auto_q_without_m.design"} << 2
            << QByteArray(
                   "unusable/auto_q_without_m.design:23: 键“q”：值“auto”只能与m = auto一起给出："
                   "m3q、q、d1、m取自蜗杆基本参数表的同一行\n")
            << QByteArray("unusable/auto_q_without_m.design:23: Key \"q\": \"auto\" only goes "
                          "with m = auto: m3q, q, d1 and m come from the same row of the worm "
                          "parameter table\n");
        QTest::newRow("zero n1") << QStringList{"refused/n1_zero.design"} << 1
                                 << QByteArray("第1步 n1: 无效的参数！\n")
                                 << QByteArray("Step 1 n1: Invalid value!\n");
    }
    void messages() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, chinese);
        QFETCH(QByteArray, english);
        // Standard output is not compared here; only the exit code and the message differ between
        // the two runs.
        const Run zh = runBatch(arguments, {QStringLiteral("LANG=zh_CN.UTF-8")});
        QCOMPARE(zh.exitCode, exitCode);
        QCOMPARE(zh.err, chinese);
        const Run en = runBatch(arguments, {QStringLiteral("LANG=en_US.UTF-8")});
        QCOMPARE(en.exitCode, exitCode);
        QCOMPARE(en.err, english);
    }
};

// Creates a non-GUI application object for the test process; the tool runs as a separate child
// process.
QTEST_GUILESS_MAIN(BatchEnglishTest)
#include "tst_BatchEnglish.moc"
