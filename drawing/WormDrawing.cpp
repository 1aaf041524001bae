/*
 * Draws the worm's part sheet: the frame and title block, the shaft and thread in side view with
 * diameter and length dimensions, an enlarged hatched axial tooth profile placed below the side
 * view, the meshing table at the top right and the numbered technical requirements above the title
 * block. Every position in the views is in drive millimetres centred on the middle of the thread.
 * A DrawingCanvas maps those positions to sheet millimetres through its origin and scale, while
 * offsets written in sheet units are divided by the scale first. The material text from the input
 * is split once and feeds both the title block and requirement 1.
 */
#include "DrawingCanvas.h"
#include "PartDrawings.h"
#include "SheetFrame.h"

#include "record/Translatable.h"

#include <algorithm>
#include <cmath>
#include <sstream>

// The worm: the shaft with its threaded part (tip thick, root thin, pitch
// line chain), the shaft ends at their diameter, an enlarged axial tooth
// profile, the meshing table and the technical requirements.

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sheet distance between stacked dimension lines; the overall length sits this far below the
// partial lengths.
constexpr double kDimensionStep = 9;

// "40 45 40Cr 40CrNi 42SiMn 表面淬火" → the steels and their heat treatment.
std::pair<std::vector<std::string>, std::string> wormMaterial(const std::string& text) {
    // Splits at the first non-ASCII byte, so "45 40Cr 调质处理" gives steels {"45", "40Cr"} and
    // treatment "调质处理"; all-ASCII text gives an empty treatment, and empty text gives neither.
    std::size_t split = 0;
    while (split < text.size() && static_cast<unsigned char>(text[split]) < 0x80) {
        ++split;
    }
    std::vector<std::string> steels;
    std::istringstream words(text.substr(0, split));
    for (std::string word; words >> word;) {
        steels.push_back(word);
    }
    return {steels, text.substr(split)};
}

// The separator goes only between parts, so an empty list gives an empty string and one part comes
// back unchanged.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : separator) + part;
    }
    return out;
}

} // namespace

DrawingSheet DrawWorm(const PartDrawingInput& input) {
    const DriveGeometry& g = input.geometry;
    const auto text = input.text;
    const auto shown = [text](const char* source) { return text(source, {}); };
    DrawingSheet sheet;
    sheet.name = shown(WD_TR("core", "蜗杆"));
    const auto [steels, treatment] = wormMaterial(input.wormMaterial);

    // Lengths are measured from the thread's middle: the thread spans ±halfThread, the shoulders
    // reach ±shoulderEnd and the shaft ends ±halfLength.
    const double halfThread = g.b1 / 2;
    const double shoulderEnd = halfThread + g.shaft.shoulderLength;
    const double halfLength = halfThread + g.shaft.journalLength;
    const double endR = g.wormShaft / 2;
    const double shoulderR = g.shaft.shoulderDiameter / 2;
    const double length = 2 * halfLength;

    const DrawingScale scale = ChooseScale(length, g.da1, 250, 110);
    const double s = scale.factor;
    TitleBlock title{sheet.name, joined(steels, "/"), scale.text, kWormDrawingNumber, input.date, 1,
                     1};
    DrawFrame(sheet, title, text);

    // Puts the left shaft end 25 sheet units inside the frame and the thread tip 36 below the
    // frame's top.
    const DrawingPoint origin{kFrameLeft + 25 + halfLength * s, kFrameTop - 36 - g.da1 / 2 * s};
    DrawingCanvas view(sheet, origin, s);
    // The outline, top and bottom: shaft end, shoulder, thread, shoulder, shaft end.
    for (const double side : {1.0, -1.0}) {
        // Mirrors each point about the axis, so one point list draws both the upper and the lower
        // outline.
        const auto at = [side](double x, double y) { return DrawingPoint{x, side * y}; };
        view.polyline({at(-halfLength, 0), at(-halfLength, endR), at(-shoulderEnd, endR),
                       at(-shoulderEnd, shoulderR), at(-halfThread, shoulderR),
                       at(-halfThread, g.da1 / 2), at(halfThread, g.da1 / 2),
                       at(halfThread, shoulderR), at(shoulderEnd, shoulderR), at(shoulderEnd, endR),
                       at(halfLength, endR), at(halfLength, 0)},
                      DrawingLayer::Outline);
        view.line(at(-halfThread, g.df1 / 2), at(halfThread, g.df1 / 2), DrawingLayer::Thin);
        // Dividing by s turns a 2-unit sheet overhang into drive units, so the pitch line always
        // sticks out 2 sheet units past the thread; the axis below does the same with 4.
        view.line(at(-halfThread - 2 / s, g.d1 / 2), at(halfThread + 2 / s, g.d1 / 2),
                  DrawingLayer::Centre);
    }
    view.line({-halfLength - 4 / s, 0}, {halfLength + 4 / s, 0}, DrawingLayer::Centre);

    // Dimensions: the diameters across the view, the lengths below and above it.
    const auto across = [&](double x, double diameter, const std::string& text) {
        // Each diameter is a vertical dimension from −d/2 to +d/2, with its dimension line at the
        // sheet x of the point it measures.
        view.linear({x, -diameter / 2}, {x, diameter / 2}, true, view.onSheet({x, 0}).x, text,
                    diameter, 0.72);
    };
    // The three thread diameters sit at 18 %, 42 % and 80 % of b1 from the thread's left end, so
    // their texts do not overlap.
    across(-halfThread + 0.18 * g.b1, g.df1, "⌀" + SizeText(g.df1));
    across(-halfThread + 0.42 * g.b1, g.d1, "⌀" + SizeText(g.d1));
    across(halfThread - 0.2 * g.b1, g.da1, "⌀" + SizeText(g.da1));
    // Each shaft end is dimensioned midway between its shoulder and its end face; the shoulder is
    // dimensioned only on the left.
    across(-(shoulderEnd + halfLength) / 2, g.wormShaft, "⌀" + SizeText(g.wormShaft));
    across((shoulderEnd + halfLength) / 2, g.wormShaft, "⌀" + SizeText(g.wormShaft));
    across(-(halfThread + shoulderEnd) / 2, g.shaft.shoulderDiameter,
           "⌀" + SizeText(g.shaft.shoulderDiameter));
    const double top = view.onSheet({0, g.da1 / 2}).y;
    view.linear({-halfThread, g.da1 / 2}, {halfThread, g.da1 / 2}, false, top + 8, SizeText(g.b1),
                g.b1);
    const double bottom = view.onSheet({0, -g.da1 / 2}).y;
    // The shaft-end length is halfLength − shoulderEnd, that is journalLength − shoulderLength; it
    // shares one line with the shoulder length, 8 below the thread's bottom.
    view.linear({-halfLength, -endR}, {-shoulderEnd, -endR}, false, bottom - 8,
                SizeText(halfLength - shoulderEnd), halfLength - shoulderEnd);
    view.linear({-shoulderEnd, -shoulderR}, {-halfThread, -shoulderR}, false, bottom - 8,
                SizeText(g.shaft.shoulderLength), g.shaft.shoulderLength);
    view.linear({-halfLength, -endR}, {halfLength, -endR}, false, bottom - 8 - kDimensionStep,
                SizeText(length), length);

    // The enlarged axial tooth profile: three teeth on the pitch line.
    const DrawingScale detail = ChooseScale(3.2 * g.px, 2.6 * g.h1, 110, 60);
    const double k = detail.factor;
    // The profile runs from −1.5 px to +1.5 px, so its left end lands 30 + 0.1·px·k sheet units
    // from the frame; its tips sit 40 below the overall length dimension.
    const DrawingPoint profileOrigin{kFrameLeft + 30 + 1.6 * g.px * k,
                                     bottom - 8 - kDimensionStep - 40 - g.ha1 * k};
    DrawingCanvas profile(sheet, profileOrigin, k);
    const double t = std::tan(20 * kPi / 180);
    // The hatched section's floor lies 0.6·h1 below the root line.
    const double base = -g.hf1 - 0.6 * g.h1;
    std::vector<DrawingPoint> outline;
    const double startX = -1.5 * g.px;
    outline.push_back({startX, -g.hf1});
    // Each tooth centred at c = i·px adds four points: root foot, tip, tip, root foot; at the
    // pitch line the half thickness is sx1/2, and each flank leans by tan 20° per unit of height,
    // so with sx1 = 6.28, ha1 = 4 the left tip corner is at c − 3.14 + 1.46 = c − 1.68.
    for (int i = -1; i <= 1; ++i) {
        const double c = i * g.px;
        outline.push_back({c - g.sx1 / 2 - g.hf1 * t, -g.hf1});
        outline.push_back({c - g.sx1 / 2 + g.ha1 * t, g.ha1});
        outline.push_back({c + g.sx1 / 2 - g.ha1 * t, g.ha1});
        outline.push_back({c + g.sx1 / 2 + g.hf1 * t, -g.hf1});
    }
    outline.push_back({-startX, -g.hf1});
    profile.polyline(outline, DrawingLayer::Outline);
    // The hatch polygon is the tooth outline closed down to the floor; the three lines after it
    // draw those closing edges, which the outline alone lacks.
    std::vector<DrawingPoint> section = outline;
    section.push_back({-startX, base});
    section.push_back({startX, base});
    profile.hatch(section);
    profile.line({-startX, -g.hf1}, {-startX, base}, DrawingLayer::Thin);
    profile.line({-startX, base}, {startX, base}, DrawingLayer::Thin);
    profile.line({startX, base}, {startX, -g.hf1}, DrawingLayer::Thin);
    profile.line({startX - 3 / k, 0}, {-startX + 3 / k, 0}, DrawingLayer::Centre);
    const double profileTop = profile.onSheet({0, g.ha1}).y;
    sheet.texts.push_back({{profile.onSheet({startX, 0}).x, profileTop + 22},
                           3.5,
                           text(WD_TR("core", "轴向齿形 %1"), {detail.text}),
                           TextAlign::Left,
                           0,
                           DrawingLayer::Text});
    profile.linear({-g.sx1 / 2, 0}, {g.px - g.sx1 / 2, 0}, false, profileTop + 14, SizeText(g.px),
                   g.px);
    profile.linear({-g.sx1 / 2, 0}, {g.sx1 / 2, 0}, false, profileTop + 6, SizeText(g.sx1), g.sx1);
    const double rightFlank = g.px + g.sx1 / 2 + g.hf1 * t;
    // h1 is dimensioned on the right flank of the tooth at c = px, from its tip corner to its root
    // foot, 10 sheet units right of the profile.
    profile.linear({g.px + g.sx1 / 2 - g.ha1 * t, g.ha1}, {rightFlank, -g.hf1}, true,
                   profile.onSheet({-startX, 0}).x + 10, SizeText(g.h1), g.h1);
    // The profile angle between the left flank of the first tooth and the normal to the axis.
    const DrawingPoint foot{-g.px - g.sx1 / 2 - g.hf1 * t, -g.hf1};
    profile.line(foot, {foot.x, g.ha1 + 0.8 * g.h1}, DrawingLayer::Thin);
    // The left flank rises at 70° from the horizontal (atan(1/tan 20°)), so the arc from 70° to
    // 90° spans the 20° to the vertical line drawn above.
    profile.angular(foot, 1.4 * g.h1, 70, 90, "20°", 20);

    // The meshing table, top right.
    const std::string grade = std::to_string(g.grade) + " GB/T 10089";
    const std::vector<std::vector<std::string>> mesh{
        {shown(WD_TR("core", "蜗杆类型")), "", "ZA"},
        {shown(WD_TR("core", "模数")), "m", SizeText(g.m)},
        {shown(WD_TR("core", "头数")), "z1", std::to_string(g.z1)},
        {shown(WD_TR("core", "齿形角")), "αx", "20°"},
        {shown(WD_TR("core", "导程角")), "γ", g.gammaText},
        {shown(WD_TR("core", "螺旋方向")), "", shown(WD_TR("core", "右旋"))},
        {shown(WD_TR("core", "轴向齿距")), "px", SizeText(g.px)},
        {shown(WD_TR("core", "导程")), "pz", SizeText(g.pz)},
        {shown(WD_TR("core", "法向齿厚")), "sn1", SizeText(g.sn1)},
        {shown(WD_TR("core", "精度等级")), "", grade},
        {shown(WD_TR("core", "配对蜗轮")), shown(WD_TR("core", "图号")), kWheelDrawingNumber},
        {kSpanned, text(WD_TR("core", "齿数%1"), {"z2"}), std::to_string(g.z2)},
    };
    // The column widths add up to 100, so the table ends exactly at the frame's right edge.
    DrawTable(sheet, {kFrameRight - 100, kFrameTop}, {36, 24, 40}, 8, mesh);

    // The notes start 5 sheet units inside the title block's left edge and 52 above its top.
    const double noteLeft = kFrameRight - kTitleBlockWidth + 5;
    const double y = kFrameBottom + kTitleBlockHeight + 52;
    // The steels as a list in the drawing's language, the treatment as step 1 names it.
    const std::string steelList = joined(steels, shown(WD_TR("core", "、")));
    const char* const treatments[] = {WD_TR("core", "表面淬火"), WD_TR("core", "表面渗碳淬火"),
                                      WD_TR("core", "调质处理")};
    std::string heat = treatment;
    // The treatment is translated only when it matches one of the three marked texts exactly; any
    // other text is shown as written.
    for (const char* known : treatments) {
        if (treatment == known) {
            heat = shown(known);
        }
    }
    // With more than one steel, requirement 1 uses the "choose one" wording; an empty treatment
    // drops its clause.
    const bool oneOf = steels.size() > 1;
    std::string material;
    if (treatment.empty()) {
        material = oneOf ? text(WD_TR("core", "1. 材料%1（选用其一）。"), {steelList})
                         : text(WD_TR("core", "1. 材料%1。"), {steelList});
    } else {
        material = oneOf ? text(WD_TR("core", "1. 材料%1（选用其一），%2。"), {steelList, heat})
                         : text(WD_TR("core", "1. 材料%1，%2。"), {steelList, heat});
    }
    const std::vector<std::string> notes{
        material,
        text(WD_TR("core", "2. 齿面硬度%1。"), {input.wormHardness}),
        shown(WD_TR("core", "3. 未注倒角C1。")),
        text(WD_TR("core", "4. 精度等级%1级（GB/T 10089）。"), {std::to_string(g.grade)}),
    };
    DrawRequirements(sheet, {noteLeft, y}, shown(WD_TR("core", "技术要求")), notes);
    return sheet;
}
