/*
 * Builds the sheet's geometry table. Each row gives a size's name, its symbol, its value with
 * unit, and its formula with the numbers put in. Values come from geometry_ or from the record r_.
 * The rows with the blank and shaft proportions follow the key row. The formula texts restate by
 * hand the thread-count factors and the 20°, 1 and 0.2 profile values that ComputeDriveGeometry
 * uses. Any change to those tables must therefore be made here as well, or the sheet will state
 * formulas that do not give its values.
 */
#include "SheetComposer.h"

#include "GeometryProportions.h"

// The geometry table of the sheet: every size of the drive with its formula
// and the numbers put in, and the empirical proportions of the wheel blank
// and the worm shaft as the drawings take them.

namespace {

// Appends the unit with no space between, so "20" becomes "20mm".
std::string mm(const std::string& number) {
    return number + "mm";
}

} // namespace

std::vector<SheetGeometryRow> SheetComposer::geometry() const {
    const DriveGeometry& g = geometry_;
    const GeometryProportions& p = kGeometryProportions;
    // text(double) formats through float, so the numbers filled into a formula show the same
    // digits as the values they explain.
    const std::string m = text(g.m);
    const std::string d1 = text(g.d1);
    const std::string z2 = text(r_.z2);
    // These restate the thread-count row by hand. Up to two threads take a width factor of 0.75
    // and a length of (11 + 0.06·z2)·m. More threads take 0.67 and (12.5 + 0.09·z2)·m. The
    // allowance k is 2, 1.5 or 1 for one, two or more threads.
    const bool fewThreads = g.z1 <= 2;
    const double k = g.z1 == 1 ? 2 : (g.z1 == 2 ? 1.5 : 1);
    const std::string widthFactor = fewThreads ? "0.75" : "0.67";
    const std::string lengthA = fewThreads ? "11" : "12.5";
    const std::string lengthB = fewThreads ? "0.06" : "0.09";
    // These two pieces bracket the power-over-speed ratio that the bore row and the shaft-end row
    // each fill in: the factor C and a cube root opening, then the closing and 1 + the keyway
    // allowance.
    const std::string shaftRule = text(p.shaftFactorC) + " × ∛(";
    const std::string allowance = ") × " + text(1 + p.keywayAllowance);
    const std::string step = text(p.shaftStep);
    // A formula, then what is done with its result.
    const auto roundedDown = [](const std::string& formula) {
        return filledText(WD_TR("core", "%1，向下取整"), {formula});
    };
    const auto roundedUp = [](const std::string& formula) {
        return filledText(WD_TR("core", "%1，向上取整"), {formula});
    };
    // Used for the rows whose result is a chosen proportion, not a size derived from the drive.
    const auto empirical = [](const std::string& formula) {
        return filledText(WD_TR("core", "%1（经验值）"), {formula});
    };

    // The first rows show the record's own inputs (m, q, z1, z2) with no formula. The derived rows
    // fill their formula with m, d1 and z2 as text. The γ row gives the d°m′s″ text of the
    // computed angle beside the record's stored γ in degrees.
    std::vector<SheetGeometryRow> rows = {
        {WD_TR("core", "模数"), "m", mm(text(r_.m)), ""},
        {WD_TR("core", "蜗杆直径系数"), "q", text(r_.q), ""},
        {WD_TR("core", "蜗杆头数"), "z1", text(r_.z1), ""},
        {WD_TR("core", "蜗轮齿数"), "z2", text(r_.z2), ""},
        {WD_TR("core", "轴向齿形角"), "αx", "20°", WD_TR("core", "阿基米德蜗杆（ZA），右旋")},
        {WD_TR("core", "轴向齿距"), "px", mm(text(g.px)), "π × m = 3.1415926 × " + m},
        {WD_TR("core", "导程"), "pz", mm(text(g.pz)),
         "z1 × px = " + text(r_.z1) + " × " + text(g.px)},
        {WD_TR("core", "蜗杆分度圆柱导程角"), "γ",
         filledText(WD_TR("core", "%1（%2°）"), {g.gammaText, text(r_.gamma)}),
         "arctan(z1 × m ÷ d1) = arctan(" + text(r_.z1) + " × " + m + " ÷ " + d1 + ")"},
        {WD_TR("core", "齿顶高"), "ha1=ha2", mm(text(g.ha1)), "ha* × m = 1 × " + m},
        {WD_TR("core", "齿根高"), "hf1=hf2", mm(text(g.hf1)), "(ha* + c*) × m = 1.2 × " + m},
        {WD_TR("core", "全齿高"), "h1=h2", mm(text(g.h1)),
         "ha + hf = " + text(g.ha1) + " + " + text(g.hf1)},
        {WD_TR("core", "顶隙"), "c", mm(text(g.c)), "c* × m = 0.2 × " + m},
        {WD_TR("core", "蜗杆分度圆直径"), "d1", mm(text(r_.d1)), ""},
        {WD_TR("core", "蜗杆齿顶圆直径"), "da1", mm(text(g.da1)),
         "d1 + 2m = " + d1 + " + 2 × " + m},
        {WD_TR("core", "蜗杆齿根圆直径"), "df1", mm(text(g.df1)),
         "d1 − 2.4m = " + d1 + " − 2.4 × " + m},
        {WD_TR("core", "蜗杆轴向齿厚"), "sx1", mm(text(g.sx1)),
         "π × m ÷ 2 = 3.1415926 × " + m + " ÷ 2"},
        {WD_TR("core", "蜗杆法向齿厚"), "sn1", mm(text(g.sn1)),
         "sx1 × cos γ = " + text(g.sx1) + " × cos γ"},
        {WD_TR("core", "法向模数"), "mn", mm(text(g.mn)), "m × cos γ = " + m + " × cos γ"},
        {WD_TR("core", "法向齿形角"), "αn", text(g.alphaN) + "°", "arctan(tan 20° × cos γ)"},
        {WD_TR("core", "蜗轮分度圆直径"), "d2", mm(text(g.d2)), "m × z2 = " + m + " × " + z2},
        {WD_TR("core", "蜗轮喉圆直径"), "da2", mm(text(g.da2)),
         "d2 + 2m = " + text(g.d2) + " + 2 × " + m},
        {WD_TR("core", "蜗轮齿根圆直径"), "df2", mm(text(g.df2)),
         "d2 − 2.4m = " + text(g.d2) + " − 2.4 × " + m},
        {WD_TR("core", "中心距"), "a", mm(text(g.a)),
         "(d1 + d2) ÷ 2 = (" + d1 + " + " + text(g.d2) + ") ÷ 2"},
        {WD_TR("core", "蜗轮咽喉母圆半径"), "rg2", mm(text(g.rg2)),
         "a − da2 ÷ 2 = " + text(g.a) + " − " + text(g.da2) + " ÷ 2"},
        {WD_TR("core", "蜗轮外圆直径"), "de2", mm(text(g.de2)),
         roundedDown("da2 + " + text(k) + "m = " + text(g.da2) + " + " + text(k) + " × " + m)},
        {WD_TR("core", "蜗轮齿宽"), "b2", mm(text(g.b2)),
         roundedDown(widthFactor + " × da1 = " + widthFactor + " × " + text(g.da1))},
        {WD_TR("core", "蜗轮齿宽角"), "θ", text(g.theta) + "°",
         "2arcsin(b2 ÷ d1) = 2arcsin(" + text(g.b2) + " ÷ " + d1 + ")"},
        {WD_TR("core", "蜗杆螺纹部分长度"), "b1", mm(text(g.b1)),
         roundedUp("(" + lengthA + " + " + lengthB + "z2) × m = (" + lengthA + " + " + lengthB +
                   " × " + z2 + ") × " + m)},
        {WD_TR("core", "精度等级"), "",
         filledText(WD_TR("core", "%1级（GB/T 10089）"), {std::to_string(g.grade)}),
         filledText(WD_TR("core", "按蜗轮圆周速度v2=%1m/s选取：v2≤3m/s 8级，≤7.5m/s 7级，否则6级"),
                    {text(r_.v2)})},
        {WD_TR("core", "蜗轮轴孔直径"), "d", mm(text(g.wheelBore)),
         filledText(WD_TR("core", "%1（45钢，一个键槽），取%2mm的整倍数"),
                    {shaftRule + "P1 × η ÷ n2" + allowance, step})},
    };
    // A bore outside the key table gets a dash and a note instead. Either branch adds exactly one
    // key row, so the proportion rows always follow it.
    if (g.wheelKey) {
        rows.push_back(
            {WD_TR("core", "蜗轮键槽（普通平键）"), "b×h",
             filledText(WD_TR("core", "%1×%2mm，毂槽深t2=%3mm"),
                        {text(g.wheelKey->b), text(g.wheelKey->h), text(g.wheelKey->t2)}),
             WD_TR("core", "按轴孔直径d查GB/T 1095")});
    } else {
        rows.push_back({WD_TR("core", "蜗轮键槽（普通平键）"), "b×h", "—",
                        WD_TR("core", "轴孔直径超出GB/T 1095表的范围")});
    }
    // Shaft-end diameter, blank and worm-shaft rows. Their formulas quote kGeometryProportions
    // through text(), so changing a proportion there also changes what the sheet states.
    const std::vector<SheetGeometryRow> proportions = {
        {WD_TR("core", "蜗杆轴伸直径"), "ds", mm(text(g.wormShaft)),
         filledText(WD_TR("core", "%1，取%2mm的整倍数"),
                    {shaftRule + "P1 ÷ n1" + allowance, step})},
        {WD_TR("core", "轮毂直径"), "dh", mm(text(g.blank.hubDiameter)),
         empirical(text(p.hubDiameterPerBore) + " × d")},
        {WD_TR("core", "轮毂长度"), "lh", mm(text(g.blank.hubLength)),
         filledText(WD_TR("core", "%1 × d，且不小于b2（经验值）"), {text(p.hubLengthPerBore)})},
        {WD_TR("core", "腹板厚度"), "C", mm(text(g.blank.webThickness)),
         empirical(text(p.webPerFaceWidth) + " × b2")},
        {WD_TR("core", "轮缘厚度（齿根以下）"), "δ", mm(text(g.blank.rimThickness)),
         filledText(WD_TR("core", "%1m，且不小于%2mm（经验值）"),
                    {text(p.rimPerModule), text(p.rimMinimum)})},
        {WD_TR("core", "蜗杆轴肩直径"), "ds′", mm(text(g.shaft.shoulderDiameter)),
         filledText(WD_TR("core", "%1，取%2mm的整倍数"),
                    {"ds + 2 × max(" + text(p.shoulderStepPerDiameter) + "ds, " +
                         text(p.shoulderStepMinimum) + "mm)",
                     step})},
        {WD_TR("core", "螺纹端至轴承中点"), "l1", mm(text(g.shaft.shoulderLength)),
         filledText(WD_TR("core", "支承跨距%1d2的一半减去b1的一半（经验值）"),
                    {text(p.bearingSpanPerD2)})},
        {WD_TR("core", "蜗杆轴端长度（螺纹部分以外每端）"), "l", mm(text(g.shaft.journalLength)),
         empirical("l1 + " + text(p.shaftEndPerDiameter) + " × ds")},
    };
    // The proportion rows go after the key row, at the end of the table.
    rows.insert(rows.end(), proportions.begin(), proportions.end());
    return rows;
}
