/*
 * Checks the five ComposeListStep functions. Each one appends its own section to the list text it
 * is given, so the full list comes from chaining them in order with one design record. Every line
 * ends in CR LF. The first section opens with the title and each later one with the separator.
 * Step 5 appends the thermal lines, which have no separator, only when its flag is set. Given the
 * same earlier text, a step always returns the same text with exactly one copy of its section.
 * Composing step 5 again with a changed value changes only what it appends.
 */
#include "record/ParameterList.h"
#include "tests/CoreCheck.h"

namespace {

const QString kTitle = QStringLiteral("≡≡≡≡≡参数列表≡≡≡≡≡");
const QString kSeparator = QStringLiteral("≡≡≡≡≡≡≡≡≡≡≡≡≡≡");

// Lines as they must appear, each closed by CR LF.
QString lines(const QStringList& list) {
    QString text;
    for (const QString& line : list) {
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

// A design with a distinct value in every listed field.
DesignRecord listedDesign() {
    DesignRecord r;
    r.P1 = 5.5f;
    r.n1 = 1440;
    r.n2 = 72;
    r.ratio = 20;
    r.lifeYears = 10;
    r.hoursPerDay = 8;
    r.wormHardness = "(45～55)HRC";
    r.z1 = 2;
    r.z2 = 41;
    r.eta1d = 0.89f;
    r.eta2d = 0.99f;
    r.eta3d = 0.96f;
    // The torque has seven significant digits, so it stays in plain form.
    r.T2 = 617063.7f;
    r.KA = 1.25f;
    r.Kv = 1.15f;
    r.Kbeta = 1.1f;
    r.K = 1.58125f;
    r.sigmaH = 140;
    r.ZE = 160;
    r.q = 10;
    r.d1 = 80;
    r.m = 8;
    r.v2 = 1.21f;
    r.gamma = 11.31f;
    r.vs = 6.17f;
    r.rho = 1.176f;
    r.eta1 = 0.9f;
    r.eta2 = 0.99f;
    r.eta3 = 0.96f;
    r.eta = 0.855f;
    r.d2 = 320;
    r.da1 = 96;
    r.da2 = 336;
    r.a = 200;
    r.Zv = 42.42f;
    r.Ygamma = 0.92f;
    r.YF = 1.955f;
    r.sigmaF = 19.53f;
    r.sigmaFAllow = 32.05f;
    r.hHeat = 15;
    r.A = 1.11f;
    r.deltaT = 63.16f;
    return r;
}

// The four choice texts fill the condition, load, wheel material and worm material lines of step
// 1, in that order.
const StepOneChoiceTexts kChoices{"闭式传动", "载荷均匀", "CuSn10P1砂型",
                                  "40 45 40Cr 40CrNi 42SiMn 表面淬火"};

// Step 1 prints P1, n1, n2, i, the life and the daily hours from the record. The four choices
// follow, and the worm's hardness text comes last.
const QString kStep1 =
    lines({kTitle, "·输入功率P1=5.5kW", "·蜗杆转速n1=1440r/min", "·蜗轮转速n2=72r/min",
           "·蜗杆的传动比i=20", "·预计使用寿命：10年", "·每天工作时间：8小时",
           "·系统工作条件：闭式传动", "·系统载荷性质：载荷均匀", "·蜗轮材料：CuSn10P1砂型",
           "·蜗杆材料：40 45 40Cr 40CrNi 42SiMn 表面淬火", "·蜗杆表面硬度：(45～55)HRC"});
const QString kStep2 =
    lines({kSeparator, "·蜗杆头数Z1=2", "·蜗轮头数Z2=41", "·估计蜗杆啮合效率η1=0.89",
           "·自定轴承效率η2=0.99", "·自定搅油效率η3=0.96", "·工作转矩T2=617063.7N·mm",
           "·工作情况系数KA=1.25", "·动载荷系数Kv=1.15", "·齿向载荷分布系数Kβ=1.1",
           "·载荷系数K=1.58125"});
const QString kStep3 = lines({kSeparator, "·蜗轮许用接触应力[σH]=140MPa", "·弹性系数ZE=160",
                              "·蜗杆直径系数q=10", "·蜗杆分度圆直径d1=80mm", "·蜗杆模数m=8mm"});
// Two lines of step 4 are fixed text and carry no value from the record.
const QString kStep4 =
    lines({kSeparator, "·蜗轮圆周速度V2=1.21m/s", "·蜗杆分度圆柱导程角γ=11.31°",
           "·蜗杆的滑动速度Vs=6.17m/s", "·动载荷系数Kv选取合理", "·蜗轮材料选取合理",
           "·当量摩擦角ρ′=1.176°", "·蜗杆啮合效率η1=0.9", "·蜗杆传动轴承效率η2=0.99",
           "·蜗杆传动搅油效率η3=0.96", "·蜗杆传动的效率η=0.855"});
const QString kStep5 =
    lines({kSeparator, "·蜗轮分度圆直径d2=320mm", "·蜗杆顶圆直径da1=96mm", "·蜗轮喉圆直径da2=336mm",
           "·蜗杆传动的中心距a=200mm", "·蜗轮当量齿数Zv=42.42", "·蜗轮螺旋角系数Yγ=0.92",
           "·蜗轮齿形系数YF=1.955", "·蜗轮弯曲应力σF=19.53MPa", "·蜗轮许用弯曲应力[σF]=32.05MPa"});
// The thermal lines start without a separator and go straight after step 5's lines.
const QString kThermal = lines(
    {"·表面传热系数h=15[W/(m·m·K)]", "·估算箱体散热面积A=1.11m·m", "·润滑油的温度升高Δt=63.16℃"});

} // namespace

class tst_ParameterList : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void emptyDesign();
    void largeTorqueInExponentForm();
    void composedAgainGivesOneSection();
    void newValueWrittenWhenComposedAgain();
};

void tst_ParameterList::sections_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("thermal");
    QTest::addColumn<QString>("expected");

    QTest::newRow("step 1") << 1 << false << kStep1;
    QTest::newRow("step 2") << 2 << false << kStep1 + kStep2;
    QTest::newRow("step 3") << 3 << false << kStep1 + kStep2 + kStep3;
    QTest::newRow("step 4") << 4 << false << kStep1 + kStep2 + kStep3 + kStep4;
    QTest::newRow("step 5 without thermal balance")
        << 5 << false << kStep1 + kStep2 + kStep3 + kStep4 + kStep5;
    QTest::newRow("step 5 with thermal balance")
        << 5 << true << kStep1 + kStep2 + kStep3 + kStep4 + kStep5 + kThermal;
}

void tst_ParameterList::sections() {
    QFETCH(int, step);
    QFETCH(bool, thermal);
    QFETCH(QString, expected);

    const DesignRecord r = listedDesign();
    // Each step takes the previous step's output, so a row for step N runs steps 1 to N in
    // sequence.
    std::string list = ComposeListStep1(r, kChoices);
    if (step >= 2) {
        list = ComposeListStep2(list, r);
    }
    if (step >= 3) {
        list = ComposeListStep3(list, r);
    }
    if (step >= 4) {
        list = ComposeListStep4(list, r);
    }
    if (step >= 5) {
        list = ComposeListStep5(list, r, thermal);
    }
    QCOMPARE(qs(list), expected);
}

void tst_ParameterList::emptyDesign() {
    const StepOneChoiceTexts first{"开式传动", "载荷均匀", "CuSn10P1砂型",
                                   "40 45 40Cr 40CrNi 42SiMn 表面淬火"};
    const QString expected =
        lines({kTitle, "·输入功率P1=0kW", "·蜗杆转速n1=0r/min", "·蜗轮转速n2=0r/min",
               "·蜗杆的传动比i=0", "·预计使用寿命：0年", "·每天工作时间：0小时",
               "·系统工作条件：开式传动", "·系统载荷性质：载荷均匀", "·蜗轮材料：CuSn10P1砂型",
               "·蜗杆材料：40 45 40Cr 40CrNi 42SiMn 表面淬火", "·蜗杆表面硬度："});
    // An empty record prints every number as 0. Its empty hardness text leaves that line ending
    // right after the colon.
    QCOMPARE(qs(ComposeListStep1(DesignRecord{}, first)), expected);
}

void tst_ParameterList::largeTorqueInExponentForm() {
    DesignRecord r = listedDesign();
    // A torque of 123456789 is at least 1e7, so it prints in exponent form as 1.234568E+08,
    // followed by the unit.
    r.T2 = 123456789;
    // Step 2 composed onto empty text still writes its section. The surrounding CR LF shows that
    // the torque stands alone on its own line.
    const QString list = qs(ComposeListStep2("", r));
    QVERIFY2(list.contains(QStringLiteral("\r\n·工作转矩T2=1.234568E+08N·mm\r\n")),
             qPrintable(list));
}

void tst_ParameterList::composedAgainGivesOneSection() {
    const DesignRecord r = listedDesign();
    const std::string step2 = ComposeListStep2(ComposeListStep1(r, kChoices), r);
    const std::string first = ComposeListStep3(step2, r);
    const std::string again = ComposeListStep3(step2, r);
    QCOMPARE(qs(again), qs(first));
    QCOMPARE(qs(again).count(QStringLiteral("·蜗杆模数m=")), 1);
    // There are two separators, one each for steps 2 and 3, so the repeated step 3 did not add a
    // second copy.
    QCOMPARE(qs(again).count(kSeparator), 2);
}

void tst_ParameterList::newValueWrittenWhenComposedAgain() {
    DesignRecord r = listedDesign();
    const std::string step4 = ComposeListStep4(
        ComposeListStep3(ComposeListStep2(ComposeListStep1(r, kChoices), r), r), r);
    const QString closed = qs(ComposeListStep5(step4, r, false));
    // deltaT changes between the two compositions, and only the second one asks for the thermal
    // lines.
    r.deltaT = 53.57f;
    const QString opened = qs(ComposeListStep5(step4, r, true));
    QVERIFY(closed.endsWith(QStringLiteral("·蜗轮许用弯曲应力[σF]=32.05MPa\r\n")));
    QVERIFY(opened.endsWith(QStringLiteral("·润滑油的温度升高Δt=53.57℃\r\n")));
    // The list with thermal lines starts with the whole list without them, so the earlier sections
    // are left untouched.
    QCOMPARE(opened.left(closed.size()), closed);
}

QTEST_APPLESS_MAIN(tst_ParameterList)
#include "tst_ParameterList.moc"
