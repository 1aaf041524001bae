/*
 * Checks the program's shown texts in both interface languages, and the translation file behind
 * them. Each Case pairs a function that produces a text through the real code (calculations,
 * design-file parsing, the candidate table, drawings, the calculation sheet, the model module)
 * with the Chinese and English it must give. keyTexts runs each case twice and installs the
 * English texts only for the English row; cleanup removes them after every row, so each row starts
 * in Chinese. everyTextTranslated reads the .ts file as XML and gathers every unfinished,
 * still-Chinese or placeholder-changed message before failing once with the whole list, and
 * englishTextsLoad checks that installing and removing the texts switches shownText back and
 * forth.
 */
#include "InterfaceLanguage.h"
#include "ShownText.h"
#include "calc/BendingCheck.h"
#include "calc/EfficiencyChecks.h"
#include "calc/ThreadsAndLoad.h"
#include "design/CalculationSheet.h"
#include "design/CandidateTable.h"
#include "design/Design.h"
#include "design/DesignRun.h"
#include "design/TableLookUps.h"
#include "modules/ModelModule.h"
#include "modules/ModelReport.h"
#include "record/ParameterList.h"
#include "report/DesignFileRead.h"
#include "report/DrawingFile.h"
#include "report/SheetText.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

// The texts that matter most in both languages, and the translation file
// itself: every marked text has a finished English translation.

namespace {

using Shown = std::function<QString()>;

// One checked text: its row name, the code that produces it now, and what it must read in each
// language.
struct Case {
    const char* name;
    Shown shown;
    QString chinese;
    QString english;
};

// The message of a design file that cannot be used.
QString designError(const char* bytes) {
    // The bytes are parsed as a file named drive.design, so the message that is set carries that
    // name and the offending line.
    Message error;
    Design::parse(bytes, "drive.design", nullptr, &error);
    return shownText(error);
}

DesignRecord bendingFailed() {
    DesignRecord r;
    // A stress of 49.79 above the allowable 48 fails the check; 48.0f appears as "48" in both
    // expected texts.
    r.sigmaF = 49.79f;
    r.sigmaFAllow = 48.0f;
    return r;
}

// A row of the candidate table whose run stopped in `step` at `where`.
Candidate stoppedCandidate(int step, const char* where, const char* text) {
    // The bracketed flag shows as d1=(140) in the candidate texts; the stop carries the step
    // number, the place and the reason.
    Candidate c;
    c.row.mText = "20";
    c.row.d1Text = "140";
    c.row.bracketed = true;
    c.result.outcome = DesignOutcome::Stopped;
    c.result.stop = {step, where, text, MessageStyle::Exclamation};
    return c;
}

// The calculation sheet of the closed drive, composed once.
const CalculationSheet& closedDriveSheet() {
    // The static is initialised once, so the file is read and the design run a single time for
    // every case and row that uses the sheet. If the file cannot be opened or parsed, the sheet is
    // empty and every section lookup gives the empty section.
    static const CalculationSheet sheet = [] {
        QFile file(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design"));
        std::string error;
        const auto design =
            file.open(QIODevice::ReadOnly)
                ? Design::parse(file.readAll().toStdString(), "closed_drive.design", &error)
                : std::nullopt;
        return design ? ComposeCalculationSheet(runDesign(*design), "") : CalculationSheet{};
    }();
    return sheet;
}

// The section of the closed drive's sheet numbered `number` (from 1).
const SheetSection& sheetSection(std::size_t number) {
    static const SheetSection none;
    const std::vector<SheetSection>& sections = closedDriveSheet().sections;
    // Example: number 3 gives sections[2]; 0, or a number past the last section, gives the empty
    // static section instead of indexing outside the vector.
    return number >= 1 && number <= sections.size() ? sections[number - 1] : none;
}

const std::vector<Case>& cases() {
    // Static, so the indices stored by keyTexts_data still name the same cases when keyTexts runs.
    static const std::vector<Case> all{
        {"refusal of a zero n1",
         [] {
             DesignRecord r;
             // The refusal is dereferenced directly; the expected text names n1 as 0.
             return shownText(*ComputeWheelTorque(r).refusal);
         },
         QStringLiteral("蜗杆转速n1为0，无法计算工作转矩T2！"),
         QStringLiteral("The worm speed n1 is 0: the torque T2 cannot be computed!")},
        {"failed bending check with its numbers",
         [] { return shownText(JudgeBendingStrength(bendingFailed()).message); },
         QStringLiteral("蜗轮实际弯曲应力σF=49.79MPa大于许用弯曲应力[σF]=48MPa，\r\n"
                        "验算不合格！请重新选择蜗轮材料。"),
         QStringLiteral("The bending stress of the wheel σF=49.79MPa exceeds the allowable "
                        "bending stress [σF]=48MPa:\r\nthe check fails! Please choose another "
                        "wheel material.")},
        {"wheel material with the material's name",
         [] {
             DesignRecord r;
             // A sliding speed of 6.17 above the limit of 2 makes the wheel material unusable, and
             // the message carries the material's name.
             r.vs = 6.17f;
             r.vsAllow = 2;
             return shownText(VerifyWheelMaterial(r, "HT150砂型").message);
         },
         QStringLiteral("由于Vs > 2m/s，蜗轮材料选择HT150砂型不可用！\r\n请重新选取蜗轮材料。"),
         QStringLiteral("As Vs > 2m/s, the wheel material HT150 sand cast is not suitable!\r\n"
                        "Please choose the wheel material again.")},
        {"hint with a range of numbers",
         [] {
             DesignRecord r;
             r.sigmaHLow = 140;
             r.sigmaHHigh = 168;
             return shownText(*ContactStressHint(1, r));
         },
         QStringLiteral("蜗轮许用接触应力[σH]应该在区间(140～168)MPa选取"),
         QStringLiteral("Allowable [σH]: choose within (140～168)MPa")},
        {"result caption with a symbol's digit",
         [] {
             DesignRecord r;
             r.d1 = 80;
             r.m = 8;
             r.z1 = 2;
             r.q = 10;
             r.z2 = 40;
             return shownText(ComputeMainGeometry(r).texts.d1);
         },
         QStringLiteral("蜗杆分度圆直径d1=80mm"), QStringLiteral("Ref. dia. d1=80mm")},
        {"list of step 1",
         [] {
             DesignRecord r;
             r.P1 = 5.5f;
             r.n1 = 1440;
             r.n2 = 72;
             r.ratio = 20;
             r.lifeYears = 10;
             r.hoursPerDay = 8;
             r.wormHardness = "(45～55)HRC";
             // The choices are passed in Chinese; the English row expects them translated as well,
             // so they go through the texts along with the labels.
             const StepOneChoiceTexts choices{"闭式传动", "载荷均匀", "CuSn10P1砂型",
                                              "40 45 40Cr 40CrNi 42SiMn 表面淬火"};
             return shownList(QString::fromStdString(ComposeListStep1(r, choices)));
         },
         QStringLiteral(
             "≡≡≡≡≡参数列表≡≡≡≡≡\r\n·输入功率P1=5.5kW\r\n·蜗杆转速n1=1440r/min\r\n"
             "·蜗轮转速n2=72r/min\r\n·蜗杆的传动比i=20\r\n·预计使用寿命：10年\r\n"
             "·每天工作时间：8小时\r\n·系统工作条件：闭式传动\r\n·系统载荷性质：载荷均匀\r\n"
             "·蜗轮材料：CuSn10P1砂型\r\n·蜗杆材料：40 45 40Cr 40CrNi 42SiMn 表面淬火\r\n"
             "·蜗杆表面硬度：(45～55)HRC\r\n"),
         QStringLiteral("≡≡≡≡≡Parameter list≡≡≡≡≡\r\n·Input power P1=5.5kW\r\n"
                        "·Worm speed n1=1440r/min\r\n·Wheel speed n2=72r/min\r\n·Ratio i=20\r\n"
                        "·Service life: 10 years\r\n·Hours per day: 8 h\r\n"
                        "·Drive type: Closed\r\n·Load type: Uniform\r\n"
                        "·Wheel material: CuSn10P1 sand cast\r\n"
                        "·Worm material: 40 45 40Cr 40CrNi 42SiMn hardened\r\n"
                        "·Worm surface hardness: (45～55)HRC\r\n")},
        {"question before choosing a stopped candidate",
         [] {
             return shownText(
                 StoppedCandidateQuestion(stoppedCandidate(4, "检验Kv", "Kv不可用！")));
         },
         QStringLiteral("m=20、d1=(140)的方案将在第4步停止（Kv不可用）。\r\n仍然选用吗？"),
         QStringLiteral("The row m=20, d1=(140) will stop in step 4 (Kv not usable).\r\n"
                        "Choose it all the same?")},
        {"verdict of a candidate whose materials have no ρ′ column",
         [] {
             // The reason is kNoFrictionAngleColumn, and the verdict shows it in its short table
             // form.
             return shownText(
                 CandidateVerdictText(stoppedCandidate(4, "ρ′", kNoFrictionAngleColumn)));
         },
         QStringLiteral("第4步 ρ′表中无此材料组合"),
         QStringLiteral("Step 4 materials not in the ρ′ table")},
        {"candidate table refused for a zero ZE",
         [] { return shownText(RequiredM3qEntriesStop("140", "0")->text); },
         QStringLiteral("弹性系数ZE为0，要求的m³q也为0，无法列出候选方案。"),
         QStringLiteral("The elasticity factor ZE is 0, so the required m³q is 0 too: no "
                        "candidates can be listed.")},
        {"design file: a value the entry cannot take, with file, line and key",
         [] { return designError("P1 = 5.5\nz1 = 2x\n"); },
         QStringLiteral("drive.design:2: 键“z1”：值“2x”不能输入该输入框：只能由数字和至多一个"
                        "小数点组成"),
         QStringLiteral("drive.design:2: Key \"z1\": the value \"2x\" cannot be typed into this "
                        "entry: digits and at most one decimal point only")},
        {"design file: a repeated key names the line that gave it first",
         [] { return designError("KA = 1\n\nKA = 1.1\n"); },
         QStringLiteral("drive.design:3: 键“KA”：重复的键，第1行已经给出"),
         QStringLiteral("drive.design:3: Key \"KA\": repeated, already given in line 1")},
        {"design file: a list value with the positions the list takes",
         [] { return designError("wormMaterial = 4\n"); },
         QStringLiteral("drive.design:1: 键“wormMaterial”：值“4”不是该列表的选项，应为选项文字"
                        "或其位置1～3"),
         QStringLiteral("drive.design:1: Key \"wormMaterial\": the value \"4\" is no item of "
                        "this list: give an item's text or its position 1～3")},
        {"design file: a key the design needs",
         [] {
             // Parsing a file that gives only P1 still yields a design, whose missingKey composes
             // the message for a key it lacks.
             return shownText(Design::parse("P1 = 1", "a/b.design", nullptr)->missingKey("rho"));
         },
         QStringLiteral("a/b.design: 缺少键“rho”（第4步需要）"),
         QStringLiteral("a/b.design: The key \"rho\" is missing (needed in step 4)")},
        {"design file that cannot be read",
         [] {
             QString error;
             readDesignFile(QStringLiteral("/nonexistent/drive.design"), &error);
             // The system's text after the first full-width bracket, or after an ASCII one when
             // there is none, is cut off, because it differs between systems. When neither bracket
             // is present, indexOf gives -1 and left returns the whole string.
             return error.left(error.indexOf(u'（') < 0 ? error.indexOf(u'(')
                                                        : error.indexOf(u'（'));
         },
         QStringLiteral("/nonexistent/drive.design: 无法读取：找不到该文件。"),
         QStringLiteral("/nonexistent/drive.design: cannot be read: No such file. ")},
        {"drawing: a technical requirement with its grade",
         [] {
             // %1 is filled with the grade "8" in both languages.
             return QString::fromStdString(
                 shownDrawingText("3. 精度等级%1级（GB/T 10089）。", {"8"}));
         },
         QStringLiteral("3. 精度等级8级（GB/T 10089）。"),
         QStringLiteral("3. Accuracy grade 8 (GB/T 10089).")},
        {"drawing: the title block's sheet count",
         [] { return QString::fromStdString(shownDrawingText("共 %1 张", {"2"})); },
         QStringLiteral("共 2 张"), QStringLiteral("Sheets 2")},
        {"look-up note: the column of the friction angle table",
         [] { return shownText(FrictionAngleColumnOf(1, 1).name); },
         QStringLiteral("锡青铜，蜗杆齿面硬度≥45HRC"),
         QStringLiteral("Tin bronze, worm flanks ≥45HRC")},
        {"solid model: the model's own reason with the part it concerns",
         [] {
             // The model's reason is given twice: the finished Chinese text, and its pattern with
             // the arguments, so the English can be rebuilt from the pattern.
             ModelStepResult model;
             model.error = "蜗杆螺纹的布尔运算失败";
             model.errorSource = "%1的布尔运算失败";
             model.errorArgs = {"蜗杆螺纹"};
             return modelErrorText(model);
         },
         QStringLiteral("蜗杆螺纹的布尔运算失败"),
         QStringLiteral("the boolean operation of the worm thread failed")},
        {"sheet heading of a section", [] { return sheetText(sheetSection(3).title); },
         QStringLiteral("三、按齿面接触疲劳强度设计"),
         QStringLiteral("3. Design for surface contact fatigue strength")},
        {"sheet verdict with its numbers", [] { return sheetText(sheetSection(3).verdicts.at(0)); },
         QStringLiteral("[σH]=140MPa在区间(126～151)MPa内，取值合理。"),
         QStringLiteral("[σH]=140MPa lies within (126～151)MPa: a sound choice.")},
        {"sheet verdict of self-locking", [] { return sheetText(sheetSection(7).verdicts.at(0)); },
         QStringLiteral("蜗杆导程角γ=11.31°＞当量摩擦角ρ′=1.176°，蜗杆传动不具有自锁性。"),
         QStringLiteral("The lead angle γ=11.31° > the equivalent friction angle ρ′=1.176°: the "
                        "drive is not self-locking.")},
        {"sheet source naming the wheel material",
         [] { return sheetText(sheetSection(1).lines.back().source); },
         QStringLiteral("由蜗轮材料CuSn10P1砂型查得"),
         QStringLiteral("from the wheel material CuSn10P1 sand cast")},
        {"solid model module not installed",
         [] {
             // An empty temporary folder is the only place searched, so loading the module fails
             // and its error is returned.
             const QTemporaryDir empty;
             QString error;
             ModelModule module;
             return module.load(&error, {empty.path()}) ? QString() : error;
         },
         QStringLiteral("未安装三维模型模块（软件包 wormdrive-model），无法生成三维模型。"),
         QStringLiteral("The 3D model module (package wormdrive-model) is not installed: no "
                        "3D model can be built.")},
    };
    return all;
}

// %1 ... %9 of a text, as a set.
QSet<QString> placeholders(const QString& text) {
    // Example: "%1 of %2, %1" gives {"%1", "%2"}; as a set, neither order nor repeats matter.
    // "%10" also counts as "%1".
    QSet<QString> found;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text);
    while (it.hasNext()) {
        found.insert(it.next().captured());
    }
    return found;
}

} // namespace

class EnglishTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row of every test, so an English install never reaches the next row.
    void cleanup() { removeEnglishTexts(); }

    void keyTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("english");
        // Two rows per case, named after the case, so a failure names both the text and the
        // language.
        for (int i = 0; i < static_cast<int>(cases().size()); ++i) {
            const char* name = cases()[static_cast<std::size_t>(i)].name;
            QTest::addRow("%s, Chinese", name) << i << false;
            QTest::addRow("%s, English", name) << i << true;
        }
    }
    void keyTexts() {
        QFETCH(int, index);
        QFETCH(bool, english);
        const Case& c = cases()[static_cast<std::size_t>(index)];
        if (english) {
            // English is installed only for the English row; the Chinese row runs with none.
            QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        }
        QCOMPARE(c.shown(), english ? c.english : c.chinese);
    }

    // Every marked text has an English translation that is finished, not
    // empty, no longer Chinese, and keeps the text's placeholders.
    void everyTextTranslated() {
        QFile file(QStringLiteral(WORMDRIVE_TS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        int messages = 0;
        QStringList faults;
        // The CJK Unified Ideographs block; any one of these characters left in a translation
        // counts as untranslated.
        const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                continue;
            }
            // A context's name comes before its messages, so each message is reported under the
            // context it belongs to.
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                // IncludeChildElements reads an element that has children whole, instead of
                // stopping the reader with an error.
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == u"translation") {
                // Each translation element is counted, whatever its state, for the total checked
                // below.
                ++messages;
                const bool unfinished =
                    xml.attributes().value(QStringLiteral("type")) == u"unfinished";
                const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                const QString where = context + QStringLiteral(": ") + source;
                // Only the first fault found is reported per message: missing, then Chinese, then
                // placeholders.
                if (unfinished || english.isEmpty()) {
                    faults << QStringLiteral("not translated: ") + where;
                } else if (english.contains(chinese)) {
                    faults << QStringLiteral("still Chinese: ") + where;
                } else if (placeholders(english) != placeholders(source)) {
                    faults << QStringLiteral("placeholders differ: ") + where;
                }
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Over 200 messages shows that the real translation file was read, not an empty or
        // truncated one.
        QVERIFY(messages > 200);
        // Every fault is listed at once, joined by newlines, instead of stopping at the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The compiled English texts are carried by the program itself.
    void englishTextsLoad() {
        // Starts in Chinese, which relies on cleanup having removed the texts after the earlier
        // tests.
        QVERIFY(!englishInterface());
        QVERIFY(installEnglishTexts(*QCoreApplication::instance()));
        QVERIFY(englishInterface());
        // The same source text shown before and after removal proves the switch works in both
        // directions.
        QCOMPARE(shownText("无效的参数！"), QStringLiteral("Invalid value!"));
        removeEnglishTexts();
        QCOMPARE(shownText("无效的参数！"), QStringLiteral("无效的参数！"));
    }
};

// GUILESS still makes a QCoreApplication, which installEnglishTexts is given.
QTEST_GUILESS_MAIN(EnglishTextsTest)
#include "tst_EnglishTexts.moc"
