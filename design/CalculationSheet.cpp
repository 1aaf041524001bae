#include "CalculationSheet.h"

#include "DriveForces.h"
#include "SelfLocking.h"
#include "TableLookUps.h"
#include "WormDeflection.h"
#include "calc/Angles.h"
#include "calc/BendingCheck.h"
#include "calc/EfficiencyChecks.h"
#include "calc/MaterialTables.h"
#include "calc/ReferenceTables.h"
#include "calc/ThermalBalance.h"
#include "record/NumberText.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

std::string text(float value) {
    return numberText(value);
}
std::string text(double value) {
    return numberText(static_cast<float>(value));
}
std::string text(std::int16_t value) {
    return numberText(value);
}

constexpr const char* kChosen = "设计者选取";
constexpr const char* kGiven = "已知条件";

int wheelIndex(const std::string& material) {
    for (std::size_t i = 0; i < kWheelMaterials.size(); ++i) {
        if (kWheelMaterials[i].text == material) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int wormIndex(const std::string& material) {
    for (std::size_t i = 0; i < kWormMaterials.size(); ++i) {
        if (kWormMaterials[i].text == material) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::string elasticColumnName(int wheel) {
    switch (wheelGroup(wheel)) {
    case WheelGroup::TinBronze:
        return "锡青铜";
    case WheelGroup::AluminiumIronBronze:
        return "铸铝青铜";
    case WheelGroup::GreyCastIron:
        return "灰铸铁";
    case WheelGroup::None:
        break;
    }
    return {};
}

class SheetComposer {
public:
    SheetComposer(const DesignResult& result)
        : r_(result.record), choices_(result.choices), lookedUp_(result.lookedUp),
          wheel_(wheelIndex(result.choices.wheelMaterial)),
          worm_(wormIndex(result.choices.wormMaterial)),
          thermal_(result.list.find("润滑油的温度升高Δt=") != std::string::npos) {}

    CalculationSheet compose(const std::string& date);

private:
    bool lookedUp(std::string_view key) const {
        return std::any_of(lookedUp_.begin(), lookedUp_.end(),
                           [&](const LookedUp& l) { return l.key == key; });
    }
    std::string lookedUpText(std::string_view key) const {
        for (const LookedUp& l : lookedUp_) {
            if (l.key == key) {
                return l.text;
            }
        }
        return {};
    }
    // The source of an entry: its look-up, or the engineer's choice.
    std::string source(std::string_view key, const std::string& lookUp) const {
        return lookedUp(key) ? lookUp : kChosen;
    }

    SheetSection operatingData() const;
    SheetSection threadsAndLoad() const;
    SheetSection contactSizing() const;
    SheetSection efficiency() const;
    SheetSection bendingAndHeat() const;
    SheetSection forces() const;
    SheetSection selfLocking() const;
    SheetSection stiffness() const;
    std::vector<SheetGeometryRow> geometry() const;
    SheetPlot efficiencyPlot() const;
    std::optional<SheetPlot> frictionPlot() const;

    const DesignRecord& r_;
    const StepOneChoiceTexts& choices_;
    const std::vector<LookedUp>& lookedUp_;
    int wheel_;
    int worm_;
    bool thermal_;
    DriveForcesResult forces_ = ComputeDriveForces(r_);
};

SheetSection SheetComposer::operatingData() const {
    SheetSection s{"一、已知条件与材料选择", {}, {}};
    const WheelMaterial* material =
        wheel_ > 0 ? &kWheelMaterials[static_cast<std::size_t>(wheel_ - 1)] : nullptr;
    const std::string fromMaterial = "由蜗轮材料" + choices_.wheelMaterial + "查得";
    s.lines = {
        {"输入功率P1", "P1", "", "", text(r_.P1) + "kW", kGiven},
        {"蜗杆转速n1", "n1", "", "", text(r_.n1) + "r/min", kGiven},
        {"蜗杆的传动比i", "i", "", "", text(r_.ratio), kGiven},
        {"蜗轮转速n2", "n2", "n1 ÷ i", text(r_.n1) + " ÷ " + text(r_.ratio), text(r_.n2) + "r/min",
         ""},
        {"预计使用寿命", "", "", "", text(r_.lifeYears) + "年", kGiven},
        {"每天工作时间", "", "", "", text(r_.hoursPerDay) + "小时", kGiven},
        {"系统工作条件", "", "", "", choices_.workingCondition, kGiven},
        {"系统载荷性质", "", "", "", choices_.loadCharacter, kGiven},
        {"蜗轮材料", "", "", "", choices_.wheelMaterial, kChosen},
        {"蜗杆材料", "", "", "", choices_.wormMaterial, kChosen},
        {"蜗杆表面硬度", "", "", "", r_.wormHardness, "由蜗杆材料查得"},
        {"蜗轮材料抗拉强度σb", "σb", "", "", text(r_.sigmaB) + "MPa", fromMaterial},
    };
    if (material && material->sigmaS) {
        s.lines.push_back(
            {"蜗轮材料屈服点σs", "σs", "", "", text(r_.sigmaS) + "MPa", fromMaterial});
    }
    if (material && material->sigmaBB) {
        s.lines.push_back(
            {"蜗轮材料抗弯强度σbb", "σbb", "", "", text(r_.sigmaBB) + "MPa", fromMaterial});
    }
    s.lines.push_back({"许用滑动速度[Vs]", "[Vs]", "", "", text(r_.vsAllow) + "m/s", fromMaterial});
    return s;
}

SheetSection SheetComposer::threadsAndLoad() const {
    SheetSection s{"二、蜗杆头数、工作转矩与载荷系数", {}, {}};
    s.lines = {
        {"蜗杆头数Z1", "Z1", "", "", text(r_.z1), "设计者按传动比选取"},
        {"蜗轮头数Z2", "Z2", "Z1 × i", text(r_.z1) + " × " + text(r_.ratio), text(r_.z2), ""},
        {"估计蜗杆啮合效率η1", "η1", "", "", text(r_.eta1d), "设计者估取"},
        {"自定轴承效率η2", "η2", "", "", text(r_.eta2d), kChosen},
        {"自定搅油效率η3", "η3", "", "", text(r_.eta3d), kChosen},
        {"工作转矩T2", "T2", "9.55×10⁶ × P1 × η1 × η2 × η3 × i ÷ n1",
         "9.55×10⁶ × " + text(r_.P1) + " × " + text(r_.eta1d) + " × " + text(r_.eta2d) + " × " +
             text(r_.eta3d) + " × " + text(r_.ratio) + " ÷ " + text(r_.n1),
         text(r_.T2) + "N·mm", ""},
        {"工作情况系数KA", "KA", "", "", text(r_.KA), "设计者查工作情况系数表选取"},
        {"动载荷系数Kv", "Kv", "", "", text(r_.Kv), kChosen},
        {"齿向载荷分布系数Kβ", "Kβ", "", "", text(r_.Kbeta), kChosen},
        {"载荷系数K", "K", "KA × Kv × Kβ",
         text(r_.KA) + " × " + text(r_.Kv) + " × " + text(r_.Kbeta), text(r_.K), ""},
        {"应力循环次数N", "N", "60 × n2 × 年数 × 250 × 每天小时数",
         "60 × " + text(r_.n2) + " × " + text(r_.lifeYears) + " × 250 × " + text(r_.hoursPerDay),
         text(r_.cycles), "超过25×10⁷时取25×10⁷"},
    };
    if (wheelGroup(wheel_) == WheelGroup::TinBronze) {
        s.lines.push_back(
            {"许用接触应力范围", "[σH]", "(10⁷ ÷ N)^(1/8) × (0.75～0.9) × σb",
             "(10⁷ ÷ " + text(r_.cycles) + ")^(1/8) × (0.75～0.9) × " + text(r_.sigmaB),
             text(r_.sigmaHLow) + "～" + text(r_.sigmaHHigh) + "MPa", ""});
    }
    return s;
}

SheetSection SheetComposer::contactSizing() const {
    SheetSection s{"三、按齿面接触疲劳强度设计", {}, {}};
    std::string wormRow = "设计者查蜗杆基本参数表选取";
    // The row's sentence holds while all four entries keep the row's texts.
    if (lookedUp("m3q") && lookedUp("q") && lookedUp("d1") && lookedUp("m")) {
        wormRow = "m=" + text(r_.m) + "mm、q=" + text(r_.q) + "、d1=" + text(r_.d1) +
                  "mm 查蜗杆基本参数表（Z1=" + text(r_.z1) + "，m³q=" + lookedUpText("m3q") + "≥" +
                  text(r_.m3qMin) + "mm³）";
    }
    const std::string sigmaHSource = wheelGroup(wheel_) == WheelGroup::TinBronze
                                         ? "[σH]=" + text(r_.sigmaH) + "MPa 取许用接触应力范围(" +
                                               text(r_.sigmaHLow) + "～" + text(r_.sigmaHHigh) +
                                               ")MPa的下限"
                                         : "[σH]=" + text(r_.sigmaH) + "MPa 取许用接触应力的下限";
    s.lines = {
        {"蜗轮许用接触应力[σH]", "[σH]", "", "", text(r_.sigmaH) + "MPa",
         source("sigmaH", sigmaHSource)},
        {"弹性系数ZE", "ZE", "", "", text(r_.ZE),
         source("ZE",
                "ZE=" + text(r_.ZE) + " 查弹性系数表（钢—" + elasticColumnName(wheel_) + "）")},
        {"所需m³q", "m³q", "coefZ1 × K × T2 × (ZE ÷ (Z2 × [σH]))²",
         text(r_.coefZ1) + " × " + text(r_.K) + " × " + text(r_.T2) + " × (" + text(r_.ZE) +
             " ÷ (" + text(r_.z2) + " × " + text(r_.sigmaH) + "))²",
         text(r_.m3qMin) + "mm³", ""},
        {"蜗杆直径系数q", "q", "", "", text(r_.q), wormRow},
        {"蜗杆分度圆直径d1", "d1", "", "", text(r_.d1) + "mm", wormRow},
        {"蜗杆模数m", "m", "", "", text(r_.m) + "mm", wormRow},
    };
    switch (wheelGroup(wheel_)) {
    case WheelGroup::TinBronze:
        s.verdicts.push_back("[σH]=" + text(r_.sigmaH) + "MPa在区间(" + text(r_.sigmaHLow) + "～" +
                             text(r_.sigmaHHigh) + ")MPa内，取值合理。");
        break;
    case WheelGroup::AluminiumIronBronze:
        s.verdicts.push_back("[σH]=" + text(r_.sigmaH) + "MPa不小于100MPa，取值合理。");
        break;
    case WheelGroup::GreyCastIron:
        s.verdicts.push_back("[σH]=" + text(r_.sigmaH) + "MPa不小于140MPa，取值合理。");
        break;
    case WheelGroup::None:
        break;
    }
    return s;
}

SheetSection SheetComposer::efficiency() const {
    SheetSection s{"四、速度、效率与校核", {}, {}};
    s.lines = {
        {"蜗轮圆周速度V2", "V2", "π × m × Z2 × n2 ÷ 60000",
         "3.1415926 × " + text(r_.m) + " × " + text(r_.z2) + " × " + text(r_.n2) + " ÷ 60000",
         text(r_.v2) + "m/s", ""},
        {"蜗杆分度圆柱导程角γ", "γ", "arctan(Z1 ÷ q)",
         "arctan(" + text(r_.z1) + " ÷ " + text(r_.q) + ")", text(r_.gamma) + "°", ""},
        {"蜗杆的滑动速度Vs", "Vs", "V2 ÷ sin γ", text(r_.v2) + " ÷ sin " + text(r_.gamma) + "°",
         text(r_.vs) + "m/s", ""},
        {"当量摩擦角ρ′", "ρ′", "", "", text(r_.rho) + "°",
         source("rho", "ρ′=" + text(r_.rho) + "° 由Vs=" + text(r_.vs) + "m/s查当量摩擦角表插值")},
        {"蜗杆啮合效率η1", "η1", "tan γ ÷ tan(γ + ρ′)",
         "tan " + text(r_.gamma) + "° ÷ tan(" + text(r_.gamma) + "° + " + text(r_.rho) + "°)",
         text(r_.eta1), ""},
        {"蜗杆传动轴承效率η2", "η2", "", "", text(r_.eta2), "取定值"},
        {"蜗杆传动搅油效率η3", "η3", "", "", text(r_.eta3), "取定值"},
        {"蜗杆传动的效率η", "η", "η1 × η2 × η3",
         text(r_.eta1) + " × " + text(r_.eta2) + " × " + text(r_.eta3), text(r_.eta), ""},
    };
    s.verdicts.push_back(VerifyDynamicFactor(r_).message.text);
    s.verdicts.push_back(VerifyWheelMaterial(r_, choices_.wheelMaterial).message.text);
    return s;
}

SheetSection SheetComposer::bendingAndHeat() const {
    SheetSection s{"五、主要几何尺寸、弯曲强度与热平衡", {}, {}};
    s.lines = {
        {"蜗轮分度圆直径d2", "d2", "Z2 × m", text(r_.z2) + " × " + text(r_.m), text(r_.d2) + "mm",
         ""},
        {"蜗杆顶圆直径da1", "da1", "d1 + 2m", text(r_.d1) + " + 2 × " + text(r_.m),
         text(r_.da1) + "mm", ""},
        {"蜗轮喉圆直径da2", "da2", "d2 + 2m", text(r_.d2) + " + 2 × " + text(r_.m),
         text(r_.da2) + "mm", ""},
        {"蜗杆传动的中心距a", "a", "(Z2 + q) × m ÷ 2",
         "(" + text(r_.z2) + " + " + text(r_.q) + ") × " + text(r_.m) + " ÷ 2", text(r_.a) + "mm",
         ""},
        {"蜗轮当量齿数Zv", "Zv", "Z2 ÷ cos³γ", text(r_.z2) + " ÷ cos³" + text(r_.gamma) + "°",
         text(r_.Zv), ""},
        {"蜗轮螺旋角系数Yγ", "Yγ", "1 − γ ÷ 140°", "1 − " + text(r_.gamma) + " ÷ 140",
         text(r_.Ygamma), ""},
        {"蜗轮齿形系数YF", "YF", "", "", text(r_.YF),
         source("YF", "YF=" + text(r_.YF) + " 由Zv=" + text(r_.Zv) + "查齿形系数表插值")},
        {"蜗轮弯曲应力σF", "σF", "1.64 × K × T2 × YF × Yγ ÷ (d1 × d2 × m)",
         "1.64 × " + text(r_.K) + " × " + text(r_.T2) + " × " + text(r_.YF) + " × " +
             text(r_.Ygamma) + " ÷ (" + text(r_.d1) + " × " + text(r_.d2) + " × " + text(r_.m) +
             ")",
         text(r_.sigmaF) + "MPa", ""},
    };
    if (wheelGroup(wheel_) == WheelGroup::GreyCastIron) {
        s.lines.push_back({"蜗轮许用弯曲应力[σF]", "[σF]", "0.12 × σbb",
                           "0.12 × " + text(r_.sigmaBB), text(r_.sigmaFAllow) + "MPa", ""});
    } else {
        s.lines.push_back({"蜗轮许用弯曲应力[σF]", "[σF]", "(10⁶ ÷ N)^(1/9) × (0.08σb + 0.25σs)",
                           "(10⁶ ÷ " + text(r_.cycles) + ")^(1/9) × (0.08 × " + text(r_.sigmaB) +
                               " + 0.25 × " + text(r_.sigmaS) + ")",
                           text(r_.sigmaFAllow) + "MPa", "N不足10⁶时取10⁶"});
    }
    s.verdicts.push_back(JudgeBendingStrength(r_).message.text);
    if (!thermal_) {
        return s;
    }
    s.lines.push_back({"表面传热系数h", "h", "", "", text(r_.hHeat) + "[W/(m·m·K)]",
                       "设计者选取（一般取12～18，通风良好时取大值）"});
    s.lines.push_back({"估算箱体散热面积A", "A", "0.33 × (a ÷ 100)^1.75",
                       "0.33 × (" + text(r_.a) + " ÷ 100)^1.75", text(r_.A) + "m·m", ""});
    s.lines.push_back({"润滑油的温度升高Δt", "Δt", "1000 × P1 × (1 − η) ÷ (h × A)",
                       "1000 × " + text(r_.P1) + " × (1 − " + text(r_.eta) + ") ÷ (" +
                           text(r_.hHeat) + " × " + text(r_.A) + ")",
                       text(r_.deltaT) + "℃", ""});
    const TemperatureJudgement judgement = JudgeTemperatureRise(r_);
    if (judgement.verdict == TemperatureVerdict::WithinLimits) {
        s.verdicts.push_back("润滑油的温升Δt=" + text(r_.deltaT) +
                             "℃在55～70℃之间，设计者确认符合设计要求。");
    } else {
        s.verdicts.push_back(judgement.message.text);
    }
    return s;
}

SheetSection SheetComposer::forces() const {
    SheetSection s{"六、受力分析", {}, {}};
    if (forces_.refusal) {
        s.verdicts.push_back(forces_.refusal->text);
        return s;
    }
    const DriveForces& f = forces_.forces;
    const std::string tanAlpha = " × tan 20°";
    s.lines = {
        {"蜗杆转矩T1", "T1", "9.55×10⁶ × P1 ÷ n1",
         "9.55×10⁶ × " + text(r_.P1) + " ÷ " + text(r_.n1), text(f.T1) + "N·mm", ""},
        {"蜗轮转矩T2", "T2", "T1 × i × η",
         text(f.T1) + " × " + text(r_.ratio) + " × " + text(r_.eta), text(f.T2) + "N·mm", ""},
        {"蜗杆圆周力Ft1（=蜗轮轴向力Fa2）", "Ft1", "2 × T1 ÷ d1",
         "2 × " + text(f.T1) + " ÷ " + text(r_.d1), text(f.Ft1) + "N", ""},
        {"蜗轮圆周力Ft2（=蜗杆轴向力Fa1）", "Ft2", "2 × T2 ÷ d2",
         "2 × " + text(f.T2) + " ÷ " + text(r_.d2), text(f.Ft2) + "N", ""},
        {"径向力Fr1=Fr2", "Fr1", "Ft2 × tan α", text(f.Ft2) + tanAlpha, text(f.Fr1) + "N",
         "压力角α=20°"},
        {"蜗杆轴向力Fa1", "Fa1", "Ft2", "", text(f.Fa1) + "N", ""},
        {"蜗轮轴向力Fa2", "Fa2", "Ft1", "", text(f.Fa2) + "N", ""},
        {"蜗轮径向力Fr2", "Fr2", "Fr1", "", text(f.Fr2) + "N", ""},
    };
    return s;
}

SheetSection SheetComposer::selfLocking() const {
    const SelfLocking locking = JudgeSelfLocking(r_);
    return {"七、自锁性", {}, {locking.sentence}};
}

SheetSection SheetComposer::stiffness() const {
    SheetSection s{"八、蜗杆刚度校核", {}, {}};
    if (forces_.refusal) {
        s.verdicts.push_back(forces_.refusal->text);
        return s;
    }
    const WormDeflectionResult result = CheckWormDeflection(r_, forces_.forces);
    if (result.refusal) {
        s.verdicts.push_back(result.refusal->text);
        return s;
    }
    const WormDeflection& w = result.deflection;
    const DriveForces& f = forces_.forces;
    s.lines = {
        {"蜗杆齿根圆直径df1", "df1", "d1 − 2.4m", text(r_.d1) + " − 2.4 × " + text(r_.m),
         text(w.df1) + "mm", ""},
        {"蜗杆支承跨距L", "L", "0.9 × d2", "0.9 × " + text(r_.d2), text(w.L) + "mm", "按经验估取"},
        {"蜗杆危险截面惯性矩I", "I", "π × df1⁴ ÷ 64", "3.1415926 × " + text(w.df1) + "⁴ ÷ 64",
         text(w.I) + "mm⁴", ""},
        {"蜗杆最大挠度y", "y", "√(Ft1² + Fr1²) × L³ ÷ (48 × E × I)",
         "√(" + text(f.Ft1) + "² + " + text(f.Fr1) + "²) × " + text(w.L) + "³ ÷ (48 × 2.06×10⁵ × " +
             text(w.I) + ")",
         text(w.y) + "mm", "E=2.06×10⁵MPa"},
        {"许用挠度[y]", "[y]", "d1 ÷ 1000", text(r_.d1) + " ÷ 1000", text(w.yAllow) + "mm", ""},
    };
    s.verdicts.push_back(w.verdict);
    return s;
}

std::vector<SheetGeometryRow> SheetComposer::geometry() const {
    return {
        {"模数", "m", text(r_.m) + "mm"},
        {"蜗杆直径系数", "q", text(r_.q)},
        {"蜗杆头数", "z1", text(r_.z1)},
        {"蜗轮齿数", "z2", text(r_.z2)},
        {"蜗杆分度圆直径", "d1", text(r_.d1) + "mm"},
        {"蜗轮分度圆直径", "d2", text(r_.d2) + "mm"},
        {"蜗杆顶圆直径", "da1", text(r_.da1) + "mm"},
        {"蜗轮喉圆直径", "da2", text(r_.da2) + "mm"},
        {"中心距", "a", text(r_.a) + "mm"},
        {"蜗杆分度圆柱导程角", "γ", text(r_.gamma) + "°"},
    };
}

double meshEfficiency(double gammaDegrees, double rhoDegrees) {
    return std::tan(radians(gammaDegrees)) / std::tan(radians(gammaDegrees + rhoDegrees));
}

SheetPlot SheetComposer::efficiencyPlot() const {
    SheetPlot p;
    p.caption = "图1 啮合效率η1与导程角γ的关系（ρ′=" + text(r_.rho) + "°）";
    p.xAxis = "导程角γ/(°)";
    p.yAxis = "啮合效率η1";
    p.xMin = 0;
    p.xMax = 40;
    p.yMin = 0;
    p.yMax = 1;
    for (int step = 1; step <= 160; ++step) {
        const double gamma = step * 0.25;
        p.curve.push_back({gamma, meshEfficiency(gamma, r_.rho)});
    }
    // The lead angles of the standard diameter factors for the design's z1.
    std::set<float> qs;
    for (const WormParameterRow& row : kWormParameters) {
        const std::string threads(row.threads);
        if (r_.z1 > 0 && threads.find(std::to_string(r_.z1)) != std::string::npos) {
            qs.insert(std::stof(std::string(row.q)));
        }
    }
    for (const float q : qs) {
        const double gamma = std::atan(r_.z1 / static_cast<double>(q)) * 180 / kPi;
        if (gamma <= p.xMax) {
            p.marks.push_back({{gamma, meshEfficiency(gamma, r_.rho)}, "q=" + text(q)});
        }
    }
    std::sort(p.marks.begin(), p.marks.end(),
              [](const SheetMark& a, const SheetMark& b) { return a.at.x < b.at.x; });
    p.design = {{r_.gamma, meshEfficiency(r_.gamma, r_.rho)},
                "γ=" + text(r_.gamma) + "°  η1=" + text(r_.eta1)};
    return p;
}

std::optional<SheetPlot> SheetComposer::frictionPlot() const {
    const FrictionColumn column = FrictionAngleColumnOf(wheel_, worm_);
    if (!column.column) {
        return std::nullopt;
    }
    SheetPlot p;
    p.caption = "图2 当量摩擦角ρ′与滑动速度Vs的关系（" + column.name + "）";
    p.xAxis = "滑动速度Vs/(m·s⁻¹)";
    p.yAxis = "当量摩擦角ρ′/(°)";
    p.tablePoints = true;
    for (const FrictionAngleRow& row : kFrictionAngles) {
        if (const auto& angle = row.angles[*column.column]) {
            p.curve.push_back(
                {std::stod(std::string(row.vs)), angle->degrees + angle->minutes / 60.0});
        }
    }
    double xMax = std::max(static_cast<double>(r_.vs), p.curve.empty() ? 1.0 : p.curve.back().x);
    double yMax = r_.rho;
    for (const SheetPoint& point : p.curve) {
        yMax = std::max(yMax, point.y);
    }
    p.xMin = 0;
    p.xMax = std::ceil(xMax / 2) * 2;
    p.yMin = 0;
    p.yMax = std::ceil(yMax + 0.5);
    p.design = {{r_.vs, r_.rho}, "Vs=" + text(r_.vs) + "m/s  ρ′=" + text(r_.rho) + "°"};
    return p;
}

CalculationSheet SheetComposer::compose(const std::string& date) {
    CalculationSheet sheet;
    sheet.title = "蜗杆传动设计计算说明书";
    sheet.date = date;
    sheet.head = {
        {"输入功率P1", text(r_.P1) + "kW"},
        {"蜗杆转速n1", text(r_.n1) + "r/min"},
        {"传动比i", text(r_.ratio)},
        {"预计使用寿命", text(r_.lifeYears) + "年"},
        {"每天工作时间", text(r_.hoursPerDay) + "小时"},
        {"工作条件", choices_.workingCondition},
        {"载荷性质", choices_.loadCharacter},
        {"蜗轮材料", choices_.wheelMaterial},
        {"蜗杆材料", choices_.wormMaterial + "，" + r_.wormHardness},
    };
    sheet.sections = {operatingData(),  threadsAndLoad(), contactSizing(), efficiency(),
                      bendingAndHeat(), forces(),         selfLocking(),   stiffness()};
    sheet.geometry = geometry();
    sheet.plots.push_back(efficiencyPlot());
    if (auto plot = frictionPlot()) {
        sheet.plots.push_back(std::move(*plot));
    }
    return sheet;
}

} // namespace

CalculationSheet ComposeCalculationSheet(const DesignResult& result, const std::string& date) {
    return SheetComposer(result).compose(date);
}
