#include "SheetComposer.h"

#include "GeometryProportions.h"

// The geometry table of the sheet: every size of the drive with its formula
// and the numbers put in, and the empirical proportions of the wheel blank
// and the worm shaft as the drawings take them.

namespace {

std::string mm(const std::string& number) {
    return number + "mm";
}

} // namespace

std::vector<SheetGeometryRow> SheetComposer::geometry() const {
    const DriveGeometry& g = geometry_;
    const GeometryProportions& p = kGeometryProportions;
    const std::string m = text(g.m);
    const std::string d1 = text(g.d1);
    const std::string z2 = text(r_.z2);
    const bool fewThreads = g.z1 <= 2;
    const double k = g.z1 == 1 ? 2 : (g.z1 == 2 ? 1.5 : 1);
    const std::string widthFactor = fewThreads ? "0.75" : "0.67";
    const std::string lengthA = fewThreads ? "11" : "12.5";
    const std::string lengthB = fewThreads ? "0.06" : "0.09";
    const std::string shaftRule = text(p.shaftFactorC) + " × ∛(";
    const std::string allowance = ") × " + text(1 + p.keywayAllowance);
    const std::string multiple = "，取" + text(p.shaftStep) + "mm的整倍数";

    std::vector<SheetGeometryRow> rows = {
        {"模数", "m", mm(text(r_.m)), ""},
        {"蜗杆直径系数", "q", text(r_.q), ""},
        {"蜗杆头数", "z1", text(r_.z1), ""},
        {"蜗轮齿数", "z2", text(r_.z2), ""},
        {"轴向齿形角", "αx", "20°", "阿基米德蜗杆（ZA），右旋"},
        {"轴向齿距", "px", mm(text(g.px)), "π × m = 3.1415926 × " + m},
        {"导程", "pz", mm(text(g.pz)), "z1 × px = " + text(r_.z1) + " × " + text(g.px)},
        {"蜗杆分度圆柱导程角", "γ", g.gammaText + "（" + text(r_.gamma) + "°）",
         "arctan(z1 × m ÷ d1) = arctan(" + text(r_.z1) + " × " + m + " ÷ " + d1 + ")"},
        {"齿顶高", "ha1=ha2", mm(text(g.ha1)), "ha* × m = 1 × " + m},
        {"齿根高", "hf1=hf2", mm(text(g.hf1)), "(ha* + c*) × m = 1.2 × " + m},
        {"全齿高", "h1=h2", mm(text(g.h1)), "ha + hf = " + text(g.ha1) + " + " + text(g.hf1)},
        {"顶隙", "c", mm(text(g.c)), "c* × m = 0.2 × " + m},
        {"蜗杆分度圆直径", "d1", mm(text(r_.d1)), ""},
        {"蜗杆齿顶圆直径", "da1", mm(text(g.da1)), "d1 + 2m = " + d1 + " + 2 × " + m},
        {"蜗杆齿根圆直径", "df1", mm(text(g.df1)), "d1 − 2.4m = " + d1 + " − 2.4 × " + m},
        {"蜗杆轴向齿厚", "sx1", mm(text(g.sx1)), "π × m ÷ 2 = 3.1415926 × " + m + " ÷ 2"},
        {"蜗杆法向齿厚", "sn1", mm(text(g.sn1)), "sx1 × cos γ = " + text(g.sx1) + " × cos γ"},
        {"法向模数", "mn", mm(text(g.mn)), "m × cos γ = " + m + " × cos γ"},
        {"法向齿形角", "αn", text(g.alphaN) + "°", "arctan(tan 20° × cos γ)"},
        {"蜗轮分度圆直径", "d2", mm(text(g.d2)), "m × z2 = " + m + " × " + z2},
        {"蜗轮喉圆直径", "da2", mm(text(g.da2)), "d2 + 2m = " + text(g.d2) + " + 2 × " + m},
        {"蜗轮齿根圆直径", "df2", mm(text(g.df2)), "d2 − 2.4m = " + text(g.d2) + " − 2.4 × " + m},
        {"中心距", "a", mm(text(g.a)), "(d1 + d2) ÷ 2 = (" + d1 + " + " + text(g.d2) + ") ÷ 2"},
        {"蜗轮咽喉母圆半径", "rg2", mm(text(g.rg2)),
         "a − da2 ÷ 2 = " + text(g.a) + " − " + text(g.da2) + " ÷ 2"},
        {"蜗轮外圆直径", "de2", mm(text(g.de2)),
         "da2 + " + text(k) + "m = " + text(g.da2) + " + " + text(k) + " × " + m + "，向下取整"},
        {"蜗轮齿宽", "b2", mm(text(g.b2)),
         widthFactor + " × da1 = " + widthFactor + " × " + text(g.da1) + "，向下取整"},
        {"蜗轮齿宽角", "θ", text(g.theta) + "°",
         "2arcsin(b2 ÷ d1) = 2arcsin(" + text(g.b2) + " ÷ " + d1 + ")"},
        {"蜗杆螺纹部分长度", "b1", mm(text(g.b1)),
         "(" + lengthA + " + " + lengthB + "z2) × m = (" + lengthA + " + " + lengthB + " × " + z2 +
             ") × " + m + "，向上取整"},
        {"精度等级", "", std::to_string(g.grade) + "级（GB/T 10089）",
         "按蜗轮圆周速度v2=" + text(r_.v2) + "m/s选取：v2≤3m/s 8级，≤7.5m/s 7级，否则6级"},
        {"蜗轮轴孔直径", "d", mm(text(g.wheelBore)),
         shaftRule + "P1 × η ÷ n2" + allowance + "（45钢，一个键槽）" + multiple},
    };
    if (g.wheelKey) {
        rows.push_back({"蜗轮键槽（普通平键）", "b×h",
                        text(g.wheelKey->b) + "×" + text(g.wheelKey->h) +
                            "mm，毂槽深t2=" + text(g.wheelKey->t2) + "mm",
                        "按轴孔直径d查GB/T 1095"});
    } else {
        rows.push_back({"蜗轮键槽（普通平键）", "b×h", "—", "轴孔直径超出GB/T 1095表的范围"});
    }
    const std::vector<SheetGeometryRow> proportions = {
        {"蜗杆轴伸直径", "ds", mm(text(g.wormShaft)), shaftRule + "P1 ÷ n1" + allowance + multiple},
        {"轮毂直径", "dh", mm(text(g.blank.hubDiameter)),
         text(p.hubDiameterPerBore) + " × d（经验值）"},
        {"轮毂长度", "lh", mm(text(g.blank.hubLength)),
         text(p.hubLengthPerBore) + " × d，且不小于b2（经验值）"},
        {"腹板厚度", "C", mm(text(g.blank.webThickness)),
         text(p.webPerFaceWidth) + " × b2（经验值）"},
        {"轮缘厚度（齿根以下）", "δ", mm(text(g.blank.rimThickness)),
         text(p.rimPerModule) + "m，且不小于" + text(p.rimMinimum) + "mm（经验值）"},
        {"蜗杆轴肩直径", "ds′", mm(text(g.shaft.shoulderDiameter)),
         "ds + 2 × max(" + text(p.shoulderStepPerDiameter) + "ds, " + text(p.shoulderStepMinimum) +
             "mm)" + multiple},
        {"螺纹端至轴承中点", "l1", mm(text(g.shaft.shoulderLength)),
         "支承跨距" + text(p.bearingSpanPerD2) + "d2的一半减去b1的一半（经验值）"},
        {"蜗杆轴端长度（螺纹部分以外每端）", "l", mm(text(g.shaft.journalLength)),
         "l1 + " + text(p.shaftEndPerDiameter) + " × ds（经验值）"},
    };
    rows.insert(rows.end(), proportions.begin(), proportions.end());
    return rows;
}
