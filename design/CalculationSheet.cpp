/*
 * Turns a finished DesignResult into a CalculationSheet. SheetComposer takes the record, the list
 * choices, the looked-up entries and the verdicts at construction, and compose then fills the
 * title, date, head table, sections, geometry and plots in a fixed order. Each section line pairs
 * a caption and symbol with a formula, that formula with the record's numbers put in, the result
 * with its unit, and a note on where the value came from. The wheel material's position picks the
 * wording for [σH], [σF] and ZE. The thermal lines appear only when the result list holds a
 * temperature-rise entry.
 */
#include "CalculationSheet.h"
#include "SheetComposer.h"

#include "TableLookUps.h"
#include "calc/BendingCheck.h"
#include "calc/EfficiencyChecks.h"
#include "calc/MaterialTables.h"
#include "calc/ReferenceTables.h"
#include "calc/ThermalBalance.h"

namespace {

// Finds the list position of a wheel material by exact text, counting from 1 as the step 1 list
// does; an unknown text gives 0, which wheelGroup maps to None.
int wheelIndex(const std::string& material) {
    for (std::size_t i = 0; i < kWheelMaterials.size(); ++i) {
        if (kWheelMaterials[i].text == material) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The same search over the worm table; 0 when no text matches.
int wormIndex(const std::string& material) {
    for (std::size_t i = 0; i < kWormMaterials.size(); ++i) {
        if (kWormMaterials[i].text == material) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The names are the kElasticCoefficientColumns entries that the steel row meets for each group;
// None gives an empty name.
std::string elasticColumnName(int wheel) {
    switch (wheelGroup(wheel)) {
    case WheelGroup::TinBronze:
        return WD_TR("core", "锡青铜");
    case WheelGroup::AluminiumIronBronze:
        return WD_TR("core", "铸铝青铜");
    case WheelGroup::GreyCastIron:
        return WD_TR("core", "灰铸铁");
    case WheelGroup::None:
        break;
    }
    return {};
}

} // namespace

// thermal_ comes from the text of the result list, not from a record field: only when
// "润滑油的温度升高Δt=" was written does bendingAndHeat add the h, A and Δt lines.
SheetComposer::SheetComposer(const DesignResult& result)
    : r_(result.record), choices_(result.choices), lookedUp_(result.lookedUp),
      verdicts_(result.verdicts), wheel_(wheelIndex(result.choices.wheelMaterial)),
      worm_(wormIndex(result.choices.wormMaterial)),
      thermal_(result.list.find("润滑油的温度升高Δt=") != std::string::npos) {}

CalculationSheet SheetComposer::compose(const std::string& date) {
    CalculationSheet sheet;
    sheet.title = WD_TR("core", "蜗杆传动设计计算说明书");
    sheet.date = date;
    // The head repeats the step 1 givens; the worm material row joins the material text and its
    // hardness with a full-width comma.
    sheet.head = {
        {WD_TR("core", "输入功率P1"), text(r_.P1) + "kW"},
        {WD_TR("core", "蜗杆转速n1"), text(r_.n1) + "r/min"},
        {WD_TR("core", "传动比i"), text(r_.ratio)},
        {WD_TR("core", "预计使用寿命"), years()},
        {WD_TR("core", "每天工作时间"), hours()},
        {WD_TR("core", "工作条件"), choices_.workingCondition},
        {WD_TR("core", "载荷性质"), choices_.loadCharacter},
        {WD_TR("core", "蜗轮材料"), choices_.wheelMaterial},
        {WD_TR("core", "蜗杆材料"),
         filledText(WD_TR("core", "%1，%2"), {choices_.wormMaterial, r_.wormHardness})},
    };
    // The order of this list is the order of the sections on the sheet.
    sheet.sections = {operatingData(),  threadsAndLoad(), contactSizing(), efficiency(),
                      bendingAndHeat(), forces(),         selfLocking(),   stiffness()};
    sheet.geometry = geometry();
    // The efficiency plot is pushed first, and the friction plot follows only when frictionPlot
    // returns one.
    sheet.plots.push_back(efficiencyPlot());
    if (auto plot = frictionPlot()) {
        sheet.plots.push_back(std::move(*plot));
    }
    return sheet;
}

// The sections of the five steps, in the order of the windows.

SheetSection SheetComposer::operatingData() const {
    // Givens are marked kGiven and the two materials kChosen; the hardness, σb and the optional
    // strengths are noted as read from the chosen material.
    SheetSection s{WD_TR("core", "一、已知条件与材料选择"), {}, {}};
    // wheel_ is 0 for an unmatched material text; then no table row is read, and the σs and σbb
    // lines below are dropped.
    const WheelMaterial* material =
        wheel_ > 0 ? &kWheelMaterials[static_cast<std::size_t>(wheel_ - 1)] : nullptr;
    const TranslatableText fromMaterial =
        filledText(WD_TR("core", "由蜗轮材料%1查得"), {choices_.wheelMaterial});
    s.lines = {
        {WD_TR("core", "输入功率P1"), "P1", "", "", text(r_.P1) + "kW", kGiven},
        {WD_TR("core", "蜗杆转速n1"), "n1", "", "", text(r_.n1) + "r/min", kGiven},
        {WD_TR("core", "蜗杆的传动比i"), "i", "", "", text(r_.ratio), kGiven},
        {WD_TR("core", "蜗轮转速n2"), "n2", "n1 ÷ i", text(r_.n1) + " ÷ " + text(r_.ratio),
         text(r_.n2) + "r/min", ""},
        {WD_TR("core", "预计使用寿命"), "", "", "", years(), kGiven},
        {WD_TR("core", "每天工作时间"), "", "", "", hours(), kGiven},
        {WD_TR("core", "系统工作条件"), "", "", "", choices_.workingCondition, kGiven},
        {WD_TR("core", "系统载荷性质"), "", "", "", choices_.loadCharacter, kGiven},
        {WD_TR("core", "蜗轮材料"), "", "", "", choices_.wheelMaterial, kChosen},
        {WD_TR("core", "蜗杆材料"), "", "", "", choices_.wormMaterial, kChosen},
        {WD_TR("core", "蜗杆表面硬度"), "", "", "", r_.wormHardness,
         WD_TR("core", "由蜗杆材料查得")},
        {WD_TR("core", "蜗轮材料抗拉强度σb"), "σb", "", "", text(r_.sigmaB) + "MPa", fromMaterial},
    };
    // These lines follow the table row, not the record: absent constants were stored as 0, so
    // testing the row keeps that 0 off the sheet. E.g. CuAl10Fe3Mn2离心型 shows neither line, and
    // HT200砂型 shows σbb only.
    if (material && material->sigmaS) {
        s.lines.push_back({WD_TR("core", "蜗轮材料屈服点σs"), "σs", "", "", text(r_.sigmaS) + "MPa",
                           fromMaterial});
    }
    if (material && material->sigmaBB) {
        s.lines.push_back({WD_TR("core", "蜗轮材料抗弯强度σbb"), "σbb", "", "",
                           text(r_.sigmaBB) + "MPa", fromMaterial});
    }
    // [Vs] is added in every case, unmatched material included, as the last line.
    s.lines.push_back({WD_TR("core", "许用滑动速度[Vs]"), "[Vs]", "", "", text(r_.vsAllow) + "m/s",
                       fromMaterial});
    return s;
}

SheetSection SheetComposer::threadsAndLoad() const {
    SheetSection s{WD_TR("core", "二、蜗杆头数、工作转矩与载荷系数"), {}, {}};
    // Z2's substitution shows Z1 × i unrounded beside the stored integer, e.g. 2 × 20.25 beside
    // 40. The N line substitutes its inputs, while its result is the stored, capped count.
    s.lines = {
        {WD_TR("core", "蜗杆头数Z1"), "Z1", "", "", text(r_.z1),
         WD_TR("core", "设计者按传动比选取")},
        {WD_TR("core", "蜗轮头数Z2"), "Z2", "Z1 × i", text(r_.z1) + " × " + text(r_.ratio),
         text(r_.z2), ""},
        {WD_TR("core", "估计蜗杆啮合效率η1"), "η1", "", "", text(r_.eta1d),
         WD_TR("core", "设计者估取")},
        {WD_TR("core", "自定轴承效率η2"), "η2", "", "", text(r_.eta2d), kChosen},
        {WD_TR("core", "自定搅油效率η3"), "η3", "", "", text(r_.eta3d), kChosen},
        {WD_TR("core", "工作转矩T2"), "T2", "9.55×10⁶ × P1 × η1 × η2 × η3 × i ÷ n1",
         "9.55×10⁶ × " + text(r_.P1) + " × " + text(r_.eta1d) + " × " + text(r_.eta2d) + " × " +
             text(r_.eta3d) + " × " + text(r_.ratio) + " ÷ " + text(r_.n1),
         text(r_.T2) + "N·mm", ""},
        {WD_TR("core", "工作情况系数KA"), "KA", "", "", text(r_.KA),
         WD_TR("core", "设计者查工作情况系数表选取")},
        {WD_TR("core", "动载荷系数Kv"), "Kv", "", "", text(r_.Kv), kChosen},
        {WD_TR("core", "齿向载荷分布系数Kβ"), "Kβ", "", "", text(r_.Kbeta), kChosen},
        {WD_TR("core", "载荷系数K"), "K", "KA × Kv × Kβ",
         text(r_.KA) + " × " + text(r_.Kv) + " × " + text(r_.Kbeta), text(r_.K), ""},
        {WD_TR("core", "应力循环次数N"), "N", WD_TR("core", "60 × n2 × 年数 × 250 × 每天小时数"),
         "60 × " + text(r_.n2) + " × " + text(r_.lifeYears) + " × 250 × " + text(r_.hoursPerDay),
         text(r_.cycles), WD_TR("core", "超过25×10⁷时取25×10⁷")},
    };
    // Only tin bronze prints the range, as in ContactStressHint, which gives the other groups a
    // lower bound instead.
    if (wheelGroup(wheel_) == WheelGroup::TinBronze) {
        s.lines.push_back(
            {WD_TR("core", "许用接触应力范围"), "[σH]", "(10⁷ ÷ N)^(1/8) × (0.75～0.9) × σb",
             "(10⁷ ÷ " + text(r_.cycles) + ")^(1/8) × (0.75～0.9) × " + text(r_.sigmaB),
             text(r_.sigmaHLow) + "～" + text(r_.sigmaHHigh) + "MPa", ""});
    }
    return s;
}

SheetSection SheetComposer::contactSizing() const {
    SheetSection s{WD_TR("core", "三、按齿面接触疲劳强度设计"), {}, {}};
    TranslatableText wormRow = WD_TR("core", "设计者查蜗杆基本参数表选取");
    // The row's sentence holds while all four entries keep the row's texts.
    if (lookedUp("m3q") && lookedUp("q") && lookedUp("d1") && lookedUp("m")) {
        // The sentence sets the row's looked-up m³q against the required m3qMin, which is computed
        // from coefZ1, K, T2, ZE, Z2 and [σH].
        wormRow = filledText(WD_TR("core", "m=%1mm、q=%2、d1=%3mm 查蜗杆基本参数表"
                                           "（Z1=%4，m³q=%5≥%6mm³）"),
                             {text(r_.m), text(r_.q), text(r_.d1), text(r_.z1), lookedUpText("m3q"),
                              text(r_.m3qMin)});
    }
    // Tin bronze cites the range from step 2; the other groups have no range, so only the chosen
    // value is named.
    const TranslatableText sigmaHSource =
        wheelGroup(wheel_) == WheelGroup::TinBronze
            ? filledText(WD_TR("core", "[σH]=%1MPa 取许用接触应力范围(%2～%3)MPa的下限"),
                         {text(r_.sigmaH), text(r_.sigmaHLow), text(r_.sigmaHHigh)})
            : filledText(WD_TR("core", "[σH]=%1MPa 取许用接触应力的下限"), {text(r_.sigmaH)});
    // ZE's note names the steel-row column for the wheel group, which is empty when wheel_ is 0.
    s.lines = {
        {WD_TR("core", "蜗轮许用接触应力[σH]"), "[σH]", "", "", text(r_.sigmaH) + "MPa",
         source("sigmaH", sigmaHSource)},
        {WD_TR("core", "弹性系数ZE"), "ZE", "", "", text(r_.ZE),
         source("ZE", filledText(WD_TR("core", "ZE=%1 查弹性系数表（钢—%2）"),
                                 {text(r_.ZE), elasticColumnName(wheel_)}))},
        {WD_TR("core", "所需m³q"), "m³q", "coefZ1 × K × T2 × (ZE ÷ (Z2 × [σH]))²",
         text(r_.coefZ1) + " × " + text(r_.K) + " × " + text(r_.T2) + " × (" + text(r_.ZE) +
             " ÷ (" + text(r_.z2) + " × " + text(r_.sigmaH) + "))²",
         text(r_.m3qMin) + "mm³", ""},
        {WD_TR("core", "蜗杆直径系数q"), "q", "", "", text(r_.q), wormRow},
        {WD_TR("core", "蜗杆分度圆直径d1"), "d1", "", "", text(r_.d1) + "mm", wormRow},
        {WD_TR("core", "蜗杆模数m"), "m", "", "", text(r_.m) + "mm", wormRow},
    };
    addVerdict(s, "sigmaH");
    return s;
}

SheetSection SheetComposer::efficiency() const {
    SheetSection s{WD_TR("core", "四、速度、效率与校核"), {}, {}};
    // The V2 substitution writes π as 3.1415926, while the formula column keeps the symbol.
    s.lines = {
        {WD_TR("core", "蜗轮圆周速度V2"), "V2", "π × m × Z2 × n2 ÷ 60000",
         "3.1415926 × " + text(r_.m) + " × " + text(r_.z2) + " × " + text(r_.n2) + " ÷ 60000",
         text(r_.v2) + "m/s", ""},
        {WD_TR("core", "蜗杆分度圆柱导程角γ"), "γ", "arctan(Z1 ÷ q)",
         "arctan(" + text(r_.z1) + " ÷ " + text(r_.q) + ")", text(r_.gamma) + "°", ""},
        {WD_TR("core", "蜗杆的滑动速度Vs"), "Vs", "V2 ÷ sin γ",
         text(r_.v2) + " ÷ sin " + text(r_.gamma) + "°", text(r_.vs) + "m/s", ""},
        {WD_TR("core", "当量摩擦角ρ′"), "ρ′", "", "", text(r_.rho) + "°",
         source("rho", filledText(WD_TR("core", "ρ′=%1° 由Vs=%2m/s查当量摩擦角表插值"),
                                  {text(r_.rho), text(r_.vs)}))},
        {WD_TR("core", "蜗杆啮合效率η1"), "η1", "tan γ ÷ tan(γ + ρ′)",
         "tan " + text(r_.gamma) + "° ÷ tan(" + text(r_.gamma) + "° + " + text(r_.rho) + "°)",
         text(r_.eta1), ""},
        {WD_TR("core", "蜗杆传动轴承效率η2"), "η2", "", "", text(r_.eta2), WD_TR("core", "取定值")},
        {WD_TR("core", "蜗杆传动搅油效率η3"), "η3", "", "", text(r_.eta3), WD_TR("core", "取定值")},
        {WD_TR("core", "蜗杆传动的效率η"), "η", "η1 × η2 × η3",
         text(r_.eta1) + " × " + text(r_.eta2) + " × " + text(r_.eta3), text(r_.eta), ""},
    };
    addVerdict(s, "Kv");
    addVerdict(s, "material");
    return s;
}

SheetSection SheetComposer::bendingAndHeat() const {
    // Geometry and bending strength always appear; the heat balance follows only in the thermal
    // case.
    SheetSection s{WD_TR("core", "五、主要几何尺寸、弯曲强度与热平衡"), {}, {}};
    s.lines = {
        {WD_TR("core", "蜗轮分度圆直径d2"), "d2", "Z2 × m", text(r_.z2) + " × " + text(r_.m),
         text(r_.d2) + "mm", ""},
        {WD_TR("core", "蜗杆顶圆直径da1"), "da1", "d1 + 2m", text(r_.d1) + " + 2 × " + text(r_.m),
         text(r_.da1) + "mm", ""},
        {WD_TR("core", "蜗轮喉圆直径da2"), "da2", "d2 + 2m", text(r_.d2) + " + 2 × " + text(r_.m),
         text(r_.da2) + "mm", ""},
        {WD_TR("core", "蜗杆传动的中心距a"), "a", "(d1 + d2) ÷ 2",
         "(" + text(r_.d1) + " + " + text(r_.d2) + ") ÷ 2", text(r_.a) + "mm", ""},
        {WD_TR("core", "蜗轮当量齿数Zv"), "Zv", "Z2 ÷ cos³γ",
         text(r_.z2) + " ÷ cos³" + text(r_.gamma) + "°", text(r_.Zv), ""},
        {WD_TR("core", "蜗轮螺旋角系数Yγ"), "Yγ", "1 − γ ÷ 140°",
         "1 − " + text(r_.gamma) + " ÷ 140", text(r_.Ygamma), ""},
        {WD_TR("core", "蜗轮齿形系数YF"), "YF", "", "", text(r_.YF),
         source("YF", filledText(WD_TR("core", "YF=%1 由Zv=%2查齿形系数表插值"),
                                 {text(r_.YF), text(r_.Zv)}))},
        {WD_TR("core", "蜗轮弯曲应力σF"), "σF", "1.64 × K × T2 × YF × Yγ ÷ (d1 × d2 × m)",
         "1.64 × " + text(r_.K) + " × " + text(r_.T2) + " × " + text(r_.YF) + " × " +
             text(r_.Ygamma) + " ÷ (" + text(r_.d1) + " × " + text(r_.d2) + " × " + text(r_.m) +
             ")",
         text(r_.sigmaF) + "MPa", ""},
    };
    // Grey cast iron uses the bending strength σbb, so HT200's 400 MPa shows as 0.12 × 400. Every
    // other group, an unmatched material included, takes the cycle-factor formula with σb and σs.
    if (wheelGroup(wheel_) == WheelGroup::GreyCastIron) {
        s.lines.push_back({WD_TR("core", "蜗轮许用弯曲应力[σF]"), "[σF]", "0.12 × σbb",
                           "0.12 × " + text(r_.sigmaBB), text(r_.sigmaFAllow) + "MPa", ""});
    } else {
        s.lines.push_back({WD_TR("core", "蜗轮许用弯曲应力[σF]"), "[σF]",
                           "(10⁶ ÷ N)^(1/9) × (0.08σb + 0.25σs)",
                           "(10⁶ ÷ " + text(r_.cycles) + ")^(1/9) × (0.08 × " + text(r_.sigmaB) +
                               " + 0.25 × " + text(r_.sigmaS) + ")",
                           text(r_.sigmaFAllow) + "MPa", WD_TR("core", "N不足10⁶时取10⁶")});
    }
    addVerdict(s, "bending");
    // Without the temperature-rise entry the section ends after the bending verdict, with no h, A
    // or Δt lines.
    if (!thermal_) {
        return s;
    }
    s.lines.push_back({WD_TR("core", "表面传热系数h"), "h", "", "", text(r_.hHeat) + "W/(m²·K)",
                       WD_TR("core", "设计者选取（一般取12～18，通风良好时取大值）")});
    // The A line substitutes the centre distance a listed above in this section.
    s.lines.push_back({WD_TR("core", "估算箱体散热面积A"), "A", "0.33 × (a ÷ 100)^1.75",
                       "0.33 × (" + text(r_.a) + " ÷ 100)^1.75", text(r_.A) + "m²", ""});
    // Δt is shown as stored, with the same P1, η, h and A values that its substitution names.
    s.lines.push_back({WD_TR("core", "润滑油的温度升高Δt"), "Δt", "1000 × P1 × (1 − η) ÷ (h × A)",
                       "1000 × " + text(r_.P1) + " × (1 − " + text(r_.eta) + ") ÷ (" +
                           text(r_.hHeat) + " × " + text(r_.A) + ")",
                       text(r_.deltaT) + "℃", ""});
    // The temperature verdict comes after the Δt line and after the bending verdict.
    addVerdict(s, "temperature");
    return s;
}

CalculationSheet ComposeCalculationSheet(const DesignResult& result, const std::string& date) {
    // Each call builds a fresh composer, so nothing carries over between sheets.
    return SheetComposer(result).compose(date);
}
