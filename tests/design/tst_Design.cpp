// Reading a design file: what a key's value becomes, and which input is unusable;
// a design built by code.

#include "design/Design.h"

#include <QTest>

// Data-driven QtTest cases for design files: values checks what a well-formed entry parses to,
// unusable checks the exact message for refused input, and the remaining slots check set, remove
// and missingKey on a Design.
class TestDesign : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the raw file bytes, the key to look up, the trimmed text expected, the
    // expected list position, and the 1-based line the entry sits on. Every key that is not a list
    // expects position -1.
    void values_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("line");
        QTest::newRow("entry") << QByteArray("P1 = 5.5\n") << "P1"
                               << "5.5" << -1 << 1;
        // Spaces and tabs around both key and value are dropped, so "  ratio\t=   20  " reads as
        // key ratio with text 20.
        QTest::newRow("blanks trimmed") << QByteArray("  ratio\t=   20  \n") << "ratio"
                                        << "20" << -1 << 1;
        // An empty value is kept as an empty text rather than refused.
        QTest::newRow("empty value") << QByteArray("Kv =\n") << "Kv"
                                     << "" << -1 << 1;
        // A lone point may open or close a number, so ".98" and "8." are both accepted as typed.
        QTest::newRow("leading point") << QByteArray("eta2d = .98") << "eta2d"
                                       << ".98" << -1 << 1;
        QTest::newRow("trailing point") << QByteArray("m = 8.") << "m"
                                        << "8." << -1 << 1;
        QTest::newRow("longest entry") << QByteArray("m3q = 250000.5") << "m3q"
                                       << "250000.5" << -1 << 1;
        QTest::newRow("comments and blank lines")
            << QByteArray("# design\n\n   # indented comment\nz1 = 2\n") << "z1"
            << "2" << -1 << 4;
        QTest::newRow("CR LF line ends") << QByteArray("P1 = 1\r\nn1 = 1440\r\n") << "n1"
                                         << "1440" << -1 << 2;
        QTest::newRow("CR line ends of old Mac files")
            << QByteArray("P1 = 1\rratio = 20\r\rn1 = 1440\r") << "n1"
            << "1440" << -1 << 4;
        QTest::newRow("mixed line ends")
            << QByteArray("P1 = 1\r\nratio = 20\rz1 = 2\nn1 = 1440") << "n1"
            << "1440" << -1 << 4;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFP1 = 7.5\n") << "P1"
                                         << "7.5" << -1 << 1;
        // A list key accepts either an item's text or its position, and both give the same
        // position: the text HT150砂型 and the digits 10 both land on position 10.
        QTest::newRow("list item text")
            << QByteArray("wheelMaterial = HT150砂型") << "wheelMaterial"
            << "HT150砂型" << 10 << 1;
        QTest::newRow("list position") << QByteArray("wheelMaterial = 10") << "wheelMaterial"
                                       << "10" << 10 << 1;
        // Positions of wheelMaterial start at 1 (its range is 1～10 in the unusable rows), so 1 is
        // its first item.
        QTest::newRow("first wheel material") << QByteArray("wheelMaterial = 1") << "wheelMaterial"
                                              << "1" << 1 << 1;
        // Item text is matched whole, inner spaces included.
        QTest::newRow("worm material text")
            << QByteArray("wormMaterial = 20Cr 20CrMnTi 12CrNi3A表面渗碳淬火") << "wormMaterial"
            << "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火" << 2 << 1;
        // workingCondition counts its items from 0, unlike wheelMaterial and wormMaterial, which
        // count from 1.
        QTest::newRow("open drive by position")
            << QByteArray("workingCondition = 0") << "workingCondition"
            << "0" << 0 << 1;
        QTest::newRow("closed drive by text")
            << QByteArray("workingCondition = 闭式传动") << "workingCondition"
            << "闭式传动" << 1 << 1;
        QTest::newRow("heavy shock can be written")
            << QByteArray("loadCharacter = 严重冲击") << "loadCharacter"
            << "严重冲击" << 2 << 1;
        // A yes/no answer is not a list, so its position stays -1.
        QTest::newRow("answer") << QByteArray("efficiencyClose = no") << "efficiencyClose"
                                << "no" << -1 << 1;
        // Ideographic and other non-ASCII spaces are trimmed around both key and value, just like
        // ASCII blanks.
        QTest::newRow("ideographic spaces trimmed") << QByteArray("\xE3\x80\x80"
                                                                  "KA\xE3\x80\x80=\xC2\xA0"
                                                                  "1.25\xE3\x80\x80")
                                                    << "KA"
                                                    << "1.25" << -1 << 1;
        // "auto" is kept as text for the keys that allow it. Both rho and m3q are on the list
        // named in the "auto where no table serves the entry" row.
        QTest::newRow("auto where a table serves the entry") << QByteArray("rho = auto") << "rho"
                                                             << "auto" << -1 << 1;
        QTest::newRow("auto for the worm row") << QByteArray("z1 = 2\nm3q = auto") << "m3q"
                                               << "auto" << -1 << 2;
        QTest::newRow("last worm material") << QByteArray("wormMaterial = 3") << "wormMaterial"
                                            << "3" << 3 << 1;
    }
    // Parses each row under the name "d.design" and compares text, position and line. It finally
    // checks that hHeat, a known key absent from every input, gives null rather than a default
    // value.
    void values() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, line);
        std::string error;
        // On failure the message goes into error, and QVERIFY2 prints it.
        const auto design = Design::parse(input.toStdString(), "d.design", &error);
        QVERIFY2(design, error.c_str());
        const DesignValue* value = design->value(key.toStdString());
        QVERIFY(value);
        QCOMPARE(QString::fromStdString(value->text), text);
        QCOMPARE(value->position, position);
        QCOMPARE(value->line, line);
        QVERIFY(!design->value("hHeat"));
    }

    // Messages have the form "file:line: key“…”：reason". Faults of the whole file (no entries, bad
    // UTF-8) carry no line number. A NUL byte carries the line but no key.
    void unusable_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("error");
        QTest::newRow("no equals sign") << QByteArray("P1 = 1\nratio 20\n")
                                        << "d.design:2: 行“ratio 20”没有“=”，应写作“键 = 值”";
        QTest::newRow("unknown key")
            << QByteArray("\n\nP2 = 1\n") << "d.design:3: 键“P2”：未知的键";
        // Keys are matched case-sensitively, and an empty key is reported as an unknown key with
        // an empty name.
        QTest::newRow("key case matters") << QByteArray("p1 = 1") << "d.design:1: 键“p1”：未知的键";
        QTest::newRow("empty key") << QByteArray("= 1") << "d.design:1: 键“”：未知的键";
        // The second occurrence is the one refused, and its message names the line of the first.
        QTest::newRow("repeated key") << QByteArray("KA = 1\nKv = 1\nKA = 1.1")
                                      << "d.design:3: 键“KA”：重复的键，第1行已经给出";
        // Only the first "=" splits key from value, so "10 = 11" becomes the value and then fails
        // the digits-and-one-point rule.
        QTest::newRow("second equals sign") << QByteArray("q = 10 = 11")
                                            << "d.design:1: 键“q”：值“10 = 11”不能输入该输入框："
                                               "只能由数字和至多一个小数点组成";
        // Numeric entries allow digits and at most one point only, so a sign or an exponent is
        // refused.
        QTest::newRow("minus sign") << QByteArray("P1 = -1")
                                    << "d.design:1: 键“P1”：值“-1”不能输入该输入框："
                                       "只能由数字和至多一个小数点组成";
        QTest::newRow("exponent") << QByteArray("P1 = 1e3")
                                  << "d.design:1: 键“P1”：值“1e3”不能输入该输入框："
                                     "只能由数字和至多一个小数点组成";
        // Each key has its own maximum length: z1 takes at most 2 characters and hHeat at most 4.
        QTest::newRow("one character too long")
            << QByteArray("z1 = 124") << "d.design:1: 键“z1”：值“124”超过该输入框的最大长度2个字符";
        QTest::newRow("h of step 5 holds four") << QByteArray("hHeat = 12.55")
                                                << "d.design:1: 键“hHeat”：值“12.55”超过该输入框的"
                                                   "最大长度4个字符";
        // List text must equal an item exactly; a heading of the list is not an item. The message
        // gives the valid position range for that list.
        QTest::newRow("list text not quite") << QByteArray("loadCharacter = 载荷 均匀")
                                             << "d.design:1: 键“loadCharacter”：值“载荷 "
                                                "均匀”不是该列表的选项，应为选项文字或其位置0～2";
        QTest::newRow("list heading text")
            << QByteArray("wheelMaterial = 常用蜗轮材料")
            << "d.design:1: 键“wheelMaterial”：值“常用蜗轮材料”不是该"
               "列表的选项，应为选项文字或其位置1～10";
        QTest::newRow("negative position") << QByteArray("workingCondition = -1")
                                           << "d.design:1: 键“workingCondition”：值“-1”不是该列表"
                                              "的选项，应为选项文字或其位置0～1";
        // The answer is case-sensitive: only lowercase yes or no is accepted.
        QTest::newRow("answer in capitals")
            << QByteArray("temperatureAccepted = YES")
            << "d.design:1: 键“temperatureAccepted”：值“YES”不是yes或no";
        QTest::newRow("only comments")
            << QByteArray("# nothing\n\n") << "d.design: 文件中没有任何“键 = 值”行";
        QTest::newRow("invalid UTF-8")
            << QByteArray("P1 = 1\n\xC3\x28 = 2\n") << "d.design: 文件不是UTF-8文本";
        QTest::newRow("overlong UTF-8")
            << QByteArray("P1 = \xC0\xB1") << "d.design: 文件不是UTF-8文本";
        // The explicit length of 15 keeps the NUL byte in the array; without it the literal would
        // stop at the NUL. The NUL is reported on the line it sits in.
        QTest::newRow("NUL byte") << QByteArray("P1 = 1\nKA = 1\0\n", 15)
                                  << "d.design:2: 文件含有空字符（NUL），不是设计文本";
        QTest::newRow("invisible characters are shown as ?")
            << QByteArray("P1 = 5\xE2\x80\x8B\xEE\x80\x80\xC2\x85x")
            << "d.design:1: 键“P1”：值“5???x”不能输入该输入框：只能由数字和至多一个小数点组成";
        // "auto" for a key off the allowed list gets its own message. "Auto" in capitals is not
        // recognised as auto and falls through to the number rule. For an answer key it falls to
        // the yes/no message.
        QTest::newRow("auto where no table serves the entry")
            << QByteArray("KA = auto")
            << "d.design:1: 键“KA”：值“auto”只能用于sigmaH、ZE、m3q、q、d1、m、rho、YF，"
               "该输入框须输入数字";
        QTest::newRow("Auto in capitals")
            << QByteArray("YF = Auto")
            << "d.design:1: 键“YF”：值“Auto”不能输入该输入框：只能由数字和至多一个小数点组成";
        QTest::newRow("auto for an answer")
            << QByteArray("efficiencyClose = auto")
            << "d.design:1: 键“efficiencyClose”：值“auto”不是yes或no";
        QTest::newRow("UTF-8 surrogate")
            << QByteArray("P1 = \xED\xA0\x80") << "d.design: 文件不是UTF-8文本";
        QTest::newRow("beyond U+10FFFF")
            << QByteArray("P1 = \xF4\x90\x80\x80") << "d.design: 文件不是UTF-8文本";
        QTest::newRow("cut in the middle of a character")
            << QByteArray("P1 = 5\xE6\x96") << "d.design: 文件不是UTF-8文本";
        // Values longer than 40 characters are shown as their first 40 characters and an ellipsis.
        // The count is in characters, not UTF-8 bytes.
        QTest::newRow("long Chinese value is cut after 40 characters")
            << QByteArray("P1 = ") + QString(41, u'蜗').toUtf8()
            << "d.design:1: 键“P1”：值“" + QString(40, u'蜗') +
                   "…”不能输入该输入框：只能由数字和至多一个小数点组成";
        // A list position must be bare digits. A plus sign and a number too large for any integer
        // are refused with the range message rather than being read.
        QTest::newRow("list position with a sign")
            << QByteArray("wormMaterial = +1")
            << "d.design:1: 键“wormMaterial”：值“+1”不是该列表的选项，应为选项文字或其位置1～3";
        QTest::newRow("list position beyond every integer")
            << QByteArray("wormMaterial = 99999999999999999999")
            << "d.design:1: 键“wormMaterial”：值“99999999999999999999”不是该列表的选项，"
               "应为选项文字或其位置1～3";
        // The error line is counted over CR endings, empty line included: P1 1, KA 2, empty 3, Kv
        // 4, z1 5.
        QTest::newRow("error line counted over CR line ends")
            << QByteArray("P1 = 1\rKA = 1\r\rKv = 2\rz1 = x\r")
            << "d.design:5: 键“z1”：值“x”不能输入该输入框：只能由数字和至多一个小数点组成";
        QTest::newRow("NUL byte after CR line ends")
            << QByteArray("P1 = 1\rKA = 1\0\r", 15)
            << "d.design:2: 文件含有空字符（NUL），不是设计文本";
        // Long keys are cut to 40 characters with an ellipsis, just like long values.
        QTest::newRow("long key is shown short")
            << QByteArray(100, 'x') + " = 1"
            << "d.design:1: 键“" + QString(40, u'x') + "…”：未知的键";
    }
    // parse must return an empty result and fill actual with exactly the expected message.
    void unusable() {
        QFETCH(QByteArray, input);
        QFETCH(QString, error);
        std::string actual;
        QVERIFY(!Design::parse(input.toStdString(), "d.design", &actual));
        QCOMPARE(QString::fromStdString(actual), error);
    }

    // A design built by code: set gives or replaces a key's value under the
    // same rules as the file, and a refused value changes nothing.
    void builtByCode() {
        // The name given here takes the place of a file name in missingKey messages.
        Design design("by code");
        std::string error;
        QVERIFY(design.set("wheelMaterial", "HT200砂型", &error));
        QCOMPARE(design.value("wheelMaterial")->position, 9);
        QCOMPARE(design.value("wheelMaterial")->line, 0);
        // The error pointer may be omitted. Replacing a value by its position updates both
        // position and text.
        QVERIFY(design.set("wheelMaterial", "2"));
        QCOMPARE(design.value("wheelMaterial")->position, 2);
        QCOMPARE(design.value("wheelMaterial")->text, std::string("2"));

        QVERIFY(design.set("m", "8"));
        // A refused set leaves the previous "8" in place. Its message carries no file or line
        // prefix.
        QVERIFY(!design.set("m", "8.0.0", &error));
        QCOMPARE(QString::fromStdString(error),
                 QStringLiteral("值“8.0.0”不能输入该输入框：只能由数字和至多一个小数点组成"));
        QCOMPARE(design.value("m")->text, std::string("8"));
        // An unknown key is refused and not added.
        QVERIFY(!design.set("module", "8", &error));
        QCOMPARE(QString::fromStdString(error), QStringLiteral("未知的键"));
        QVERIFY(!design.value("module"));

        design.remove("m");
        QVERIFY(!design.value("m"));
        // The missing-key message names the design and the step needing the key: step 3 for m.
        QCOMPARE(QString::fromStdString(design.missingKey("m").text),
                 QStringLiteral("by code: 缺少键“m”（第3步需要）"));
    }

    // A key read from a file and then replaced by code no longer names a line.
    void replacedKeyForgetsItsLine() {
        // A null error pointer is allowed when no message is wanted.
        auto design = Design::parse("P1 = 1\nn1 = 1440\n", "d.design", nullptr);
        QVERIFY(design);
        QCOMPARE(design->value("n1")->line, 2);
        QVERIFY(design->set("n1", "960"));
        QCOMPARE(design->value("n1")->line, 0);
        QCOMPARE(design->value("n1")->text, std::string("960"));
    }

    void missingKeyNamesFileAndStep() {
        // The file name is used as given, directory included. rho is reported as needed by step 4.
        const auto design = Design::parse("P1 = 1", "a/b.design", nullptr);
        QVERIFY(design);
        QCOMPARE(QString::fromStdString(design->missingKey("rho").text),
                 QStringLiteral("a/b.design: 缺少键“rho”（第4步需要）"));
    }
};

// No QApplication is created for these tests.
QTEST_APPLESS_MAIN(TestDesign)
#include "tst_Design.moc"
