/*
 * Writes the sections and plots that follow from a finished design. The forces and worm-stiffness
 * sections read forces_, which holds ComputeDriveForces' result, and when it carries a refusal
 * they show only that message. The self-locking section takes JudgeSelfLocking's sentence as its
 * only verdict. The efficiency plot draws tan γ ÷ tan(γ + ρ′) over the lead angle and marks the
 * standard q values. The friction plot draws the table's ρ′ over sliding speed for the material
 * pair's column.
 */
#include "SheetComposer.h"

#include "SelfLocking.h"
#include "TableLookUps.h"
#include "WormDeflection.h"
#include "calc/Angles.h"
#include "calc/EfficiencyChecks.h"
#include "calc/ReferenceTables.h"

#include <cmath>
#include <set>

// What follows from a finished design: forces, self-locking, the worm's
// stiffness and the two plots (the geometry table is in SheetGeometry.cpp).

namespace {

// For example, γ = 11.31° and ρ′ = 1.5° give 0.2000 ÷ tan 12.81° = 0.2000 ÷ 0.2274 ≈ 0.88.
double meshEfficiency(double gammaDegrees, double rhoDegrees) {
    return std::tan(radians(gammaDegrees)) / std::tan(radians(gammaDegrees + rhoDegrees));
}

} // namespace

SheetSection SheetComposer::forces() const {
    SheetSection s{WD_TR("core", "六、受力分析"), {}, {}};
    // Once the forces are refused, no force is valid, so the section holds the message and no
    // lines.
    if (forces_.refusal) {
        s.verdicts.push_back(translatableText(*forces_.refusal));
        return s;
    }
    const DriveForces& f = forces_.forces;
    const std::string tanAlpha = " × tan 20°";
    // Torques and forces go through own(), at four significant digits, while the record's inputs
    // go through text(). The T1 and T2 filled into later formulas are therefore the same rounded
    // numbers shown as results.
    s.lines = {
        {WD_TR("core", "蜗杆转矩T1"), "T1", "9.55×10⁶ × P1 ÷ n1",
         "9.55×10⁶ × " + text(r_.P1) + " ÷ " + text(r_.n1), own(f.T1) + "N·mm", ""},
        {WD_TR("core", "蜗轮转矩T2"), "T2", "T1 × i × η",
         own(f.T1) + " × " + text(r_.ratio) + " × " + text(r_.eta), own(f.T2) + "N·mm", ""},
        {WD_TR("core", "蜗杆圆周力Ft1（=蜗轮轴向力Fa2）"), "Ft1", "2 × T1 ÷ d1",
         "2 × " + own(f.T1) + " ÷ " + text(r_.d1), own(f.Ft1) + "N", ""},
        {WD_TR("core", "蜗轮圆周力Ft2（=蜗杆轴向力Fa1）"), "Ft2", "2 × T2 ÷ d2",
         "2 × " + own(f.T2) + " ÷ " + text(r_.d2), own(f.Ft2) + "N", ""},
        {WD_TR("core", "径向力Fr1=Fr2"), "Fr1", "Ft2 × tan α", own(f.Ft2) + tanAlpha,
         own(f.Fr1) + "N", WD_TR("core", "压力角α=20°")},
        {WD_TR("core", "蜗杆轴向力Fa1"), "Fa1", "Ft2", "", own(f.Fa1) + "N", ""},
        {WD_TR("core", "蜗轮轴向力Fa2"), "Fa2", "Ft1", "", own(f.Fa2) + "N", ""},
        {WD_TR("core", "蜗轮径向力Fr2"), "Fr2", "Fr1", "", own(f.Fr2) + "N", ""},
    };
    return s;
}

SheetSection SheetComposer::selfLocking() const {
    const SelfLocking locking = JudgeSelfLocking(r_);
    return {WD_TR("core", "七、自锁性"), {}, {locking.sentence}};
}

SheetSection SheetComposer::stiffness() const {
    SheetSection s{WD_TR("core", "八、蜗杆刚度校核"), {}, {}};
    // The stiffness check needs the forces, so their refusal is shown first. A refusal from
    // CheckWormDeflection itself is shown the same way.
    if (forces_.refusal) {
        s.verdicts.push_back(translatableText(*forces_.refusal));
        return s;
    }
    const WormDeflectionResult result = CheckWormDeflection(r_, forces_.forces);
    if (result.refusal) {
        s.verdicts.push_back(translatableText(*result.refusal));
        return s;
    }
    const WormDeflection& w = result.deflection;
    const DriveForces& f = forces_.forces;
    s.lines = {
        {WD_TR("core", "蜗杆齿根圆直径df1"), "df1", "d1 − 2.4m",
         text(r_.d1) + " − 2.4 × " + text(r_.m), own(w.df1) + "mm", ""},
        {WD_TR("core", "蜗杆支承跨距L"), "L", "0.9 × d2", "0.9 × " + text(r_.d2), own(w.L) + "mm",
         WD_TR("core", "按经验估取")},
        {WD_TR("core", "蜗杆危险截面惯性矩I"), "I", "π × df1⁴ ÷ 64",
         "3.1415926 × " + own(w.df1) + "⁴ ÷ 64", own(w.I) + "mm⁴", ""},
        {WD_TR("core", "蜗杆最大挠度y"), "y", "√(Ft1² + Fr1²) × L³ ÷ (48 × E × I)",
         "√(" + own(f.Ft1) + "² + " + own(f.Fr1) + "²) × " + own(w.L) + "³ ÷ (48 × 2.06×10⁵ × " +
             own(w.I) + ")",
         own(w.y) + "mm", "E=2.06×10⁵MPa"},
        {WD_TR("core", "许用挠度[y]"), "[y]", "d1 ÷ 1000", text(r_.d1) + " ÷ 1000",
         own(w.yAllow) + "mm", ""},
    };
    s.verdicts.push_back(w.verdict);
    return s;
}

SheetPlot SheetComposer::efficiencyPlot() const {
    SheetPlot p;
    p.caption =
        filledText(WD_TR("core", "图1 啮合效率η1与导程角γ的关系（ρ′=%1°）"), {text(r_.rho)});
    p.xAxis = WD_TR("core", "导程角γ/(°)");
    p.yAxis = WD_TR("core", "啮合效率η1");
    p.xMin = 0;
    p.xMax = 40;
    p.yMin = 0;
    p.yMax = 1;
    // 160 points at 0.25° steps cover γ from 0.25° to 40°, the end of the x axis.
    for (int step = 1; step <= 160; ++step) {
        const double gamma = step * 0.25;
        p.curve.push_back({gamma, meshEfficiency(gamma, r_.rho)});
    }
    // The lead angles of the standard diameter factors for the design's z1.
    std::set<float> qs;
    // A row counts when its threads text contains the digits of z1. The set drops repeated q
    // values and keeps them in ascending order.
    for (const WormParameterRow& row : kWormParameters) {
        const std::string threads(row.threads);
        if (r_.z1 > 0 && threads.find(std::to_string(r_.z1)) != std::string::npos) {
            qs.insert(std::stof(std::string(row.q)));
        }
    }
    for (const float q : qs) {
        // γ = atan(z1 ÷ q). For example, z1 = 2 and q = 10 give 11.31°. Marks past 40° are left
        // off the plot.
        const double gamma = std::atan(r_.z1 / static_cast<double>(q)) * 180 / kPi;
        if (gamma <= p.xMax) {
            p.marks.push_back({{gamma, meshEfficiency(gamma, r_.rho)}, "q=" + text(q)});
        }
    }
    // Ascending q gives descending γ, so the marks are sorted again by γ to run left to right.
    std::sort(p.marks.begin(), p.marks.end(),
              [](const SheetMark& a, const SheetMark& b) { return a.at.x < b.at.x; });
    p.design = {{r_.gamma, meshEfficiency(r_.gamma, r_.rho)},
                "γ=" + text(r_.gamma) + "°  η1=" + text(r_.eta1)};
    return p;
}

std::optional<SheetPlot> SheetComposer::frictionPlot() const {
    // When the material pair has no friction column, no friction plot is returned.
    const FrictionColumn column = FrictionAngleColumnOf(wheel_, worm_);
    if (!column.column) {
        return std::nullopt;
    }
    SheetPlot p;
    p.caption =
        filledText(WD_TR("core", "图2 当量摩擦角ρ′与滑动速度Vs的关系（%1）"), {column.name});
    p.xAxis = WD_TR("core", "滑动速度Vs/(m·s⁻¹)");
    p.yAxis = WD_TR("core", "当量摩擦角ρ′/(°)");
    p.tablePoints = true;
    for (const FrictionAngleRow& row : kFrictionAngles) {
        // Rows with no angle in this column are skipped. Degrees and minutes become decimal
        // degrees, so 1°30′ becomes 1.5.
        if (const auto& angle = row.angles[*column.column]) {
            p.curve.push_back(
                {std::stod(std::string(row.vs)), angle->degrees + angle->minutes / 60.0});
        }
    }
    // The x range reaches the design's Vs or the last table speed, whichever is larger, or 1 when
    // the curve is empty. It is then rounded up to an even number: 7.3 → 8, and 8 stays 8.
    double xMax = std::max(static_cast<double>(r_.vs), p.curve.empty() ? 1.0 : p.curve.back().x);
    double yMax = r_.rho;
    for (const SheetPoint& point : p.curve) {
        yMax = std::max(yMax, point.y);
    }
    p.xMin = 0;
    p.xMax = std::ceil(xMax / 2) * 2;
    p.yMin = 0;
    // The y range clears the highest point, or the design's ρ′, by at least half a degree. For
    // example, 3.2° → ceil(3.7) = 4.
    p.yMax = std::ceil(yMax + 0.5);
    p.design = {{r_.vs, r_.rho}, "Vs=" + text(r_.vs) + "m/s  ρ′=" + text(r_.rho) + "°"};
    return p;
}
