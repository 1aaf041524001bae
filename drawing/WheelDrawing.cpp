/*
 * Builds the worm wheel's sheet. It copies and caps the wheel's sizes from the drive geometry into
 * WheelSizes, picks a scale so the views fit a 200 × 240 mm room, and draws the frame and title
 * block. It then draws the axial section as two halves mirrored about the wheel's axis, the end
 * view of the hub and bore, the meshing table and the notes. The section and the side view each
 * get a DrawingCanvas at the same scale. The datum, runout frames and roughness symbol are placed
 * in sheet coordinates taken from onSheet, and later placements depend on earlier ones such as
 * sectionLeft and sectionRight.
 */
#include "DrawingCanvas.h"
#include "DrawingSymbols.h"
#include "PartDrawings.h"
#include "SheetFrame.h"

#include "record/Translatable.h"

#include <algorithm>
#include <cmath>

// The worm wheel: an axial full section (the throat about the worm's axis,
// the rim, web and hub with the bore and keyway), a partial side view of the
// hub with the keyway, the meshing table and the technical requirements.

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDimensionStep = 9; // between stacked dimension lines, sheet mm

double degrees(double radians) {
    return radians * 180 / kPi;
}

// Returns 25 points from start to end degrees in 24 equal steps, with both ends included; an end
// below start runs clockwise.
std::vector<DrawingPoint> arcPoints(DrawingPoint centre, double radius, double start, double end) {
    std::vector<DrawingPoint> points;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = (start + (end - start) * i / kSteps) * kPi / 180;
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// "CuSn10P1砂型" → the alloy and how it is cast.
std::pair<std::string, std::string> wheelMaterial(const std::string& text) {
    const std::pair<const char*, const char*> castings[] = {{"砂型", WD_TR("core", "砂型铸造")},
                                                            {"金属型", WD_TR("core", "金属型铸造")},
                                                            {"离心型", WD_TR("core", "离心铸造")}};
    for (const auto& [suffix, casting] : castings) {
        const std::string ending(suffix);
        // The size check leaves a non-empty alloy. A text with no known suffix, or one that is
        // only the suffix, is returned whole as the alloy with an empty casting.
        if (text.size() > ending.size() && text.ends_with(ending)) {
            return {text.substr(0, text.size() - ending.size()), casting};
        }
    }
    return {text, ""};
}

// Sizes are in part millimetres. rimInner, hubR, boreR, keyTop and pitchR are radii from the
// respective axes, while the rest are the geometry's diameters and widths.
struct WheelSizes {
    double a, rg2, de2, da2, d2, df2, b2, rimInner, hubR, hubLength, web, boreR, keyTop, keyWidth;
    double pitchR; // the worm's pitch radius d1/2 about its axis
};

} // namespace

DrawingSheet DrawWormWheel(const PartDrawingInput& input) {
    const DriveGeometry& g = input.geometry;
    const auto text = input.text;
    const auto shown = [text](const char* source) { return text(source, {}); };
    DrawingSheet sheet;
    sheet.name = shown(WD_TR("core", "蜗轮"));
    WheelSizes w{};
    w.a = g.a;
    w.rg2 = g.rg2;
    w.de2 = g.de2;
    w.da2 = g.da2;
    w.d2 = g.d2;
    w.df2 = g.df2;
    w.b2 = g.b2;
    // The rim's inner radius is the root radius minus the rim thickness. The hub radius is capped
    // at that radius, and the bore radius at 80% of the hub radius.
    w.rimInner = g.df2 / 2 - g.blank.rimThickness;
    w.hubR = std::min(g.blank.hubDiameter / 2, w.rimInner);
    w.hubLength = g.blank.hubLength;
    w.web = g.blank.webThickness;
    w.boreR = std::min(g.wheelBore / 2, w.hubR * 0.8);
    // Without a key, the keyway top is the bore itself and its width is zero, so the section's
    // upper inner edge falls back to the bore.
    w.keyTop = g.wheelKey ? w.boreR + g.wheelKey->t2 : w.boreR;
    w.keyWidth = g.wheelKey ? g.wheelKey->b : 0;
    w.pitchR = g.d1 / 2;

    const auto [alloy, casting] = wheelMaterial(input.wheelMaterial);

    // The room: the views left of the meshing table and above the bottom dimensions.
    const double partHeight = w.a + w.de2 / 2 + w.rg2 * 0.3;
    const double partWidth = w.hubLength + 2 * w.hubR;
    const DrawingScale scale = ChooseScale(partWidth, partHeight, 200, 240);
    const double s = scale.factor;

    TitleBlock title{sheet.name, alloy, scale.text, kWheelDrawingNumber, input.date, 1, 1};
    DrawFrame(sheet, title, text);

    // The section: x along the wheel's axis, y across it; the worm's axis at (0, a).
    const double left = kFrameLeft + 40;
    // The canvas origin is the wheel's axis at its mid-plane. It puts the left hub face 40 mm
    // inside the frame and the lowest outer edge 32 mm above the frame's bottom.
    const DrawingPoint origin{left + w.hubLength / 2 * s, kFrameBottom + 32 + w.de2 / 2 * s};
    DrawingCanvas view(sheet, origin, s);

    // rootR is the root throat's radius about the worm's axis. psi is half the angle the rim width
    // b2 spans on it, capped at 90°. rootEdge is the height, from the wheel's axis, where the root
    // arc meets the sides x = ±b2/2.
    const double rootR = w.a - w.df2 / 2;
    const double psi = degrees(std::asin(std::min(1.0, w.b2 / 2 / rootR)));
    const double rootEdge = w.a - std::sqrt(rootR * rootR - w.b2 * w.b2 / 4);
    // tipClip is the half width at which the throat circle reaches de2/2: with a = 125, rg2 = 40
    // and de2 = 180, a − de2/2 = 35 and tipClip ≈ 19.4. Below b2/2, the tooth's top corners are
    // flat at de2/2; otherwise the throat meets the sides at cornerY.
    const double tipClip = std::sqrt(std::max(0.0, w.rg2 * w.rg2 - std::pow(w.a - w.de2 / 2, 2)));
    const double tipHalf = std::min(tipClip, w.b2 / 2);
    const double phi = degrees(std::asin(std::min(1.0, tipHalf / w.rg2)));
    const double cornerY =
        tipClip < w.b2 / 2 ? w.de2 / 2 : w.a - std::sqrt(w.rg2 * w.rg2 - w.b2 * w.b2 / 4);
    // The worm's pitch circle is clipped in the same way and drawn as a centre line within the
    // throat.
    const double pitchClip =
        std::sqrt(std::max(0.0, w.pitchR * w.pitchR - std::pow(w.a - w.de2 / 2, 2)));
    const double pitchPhi =
        degrees(std::asin(std::min(1.0, std::min(pitchClip, w.b2 / 2) / w.pitchR)));

    // side = 1 draws the half toward the worm at +a, and side = −1 mirrors it. The upper half's
    // inner edge is the keyway top, and the lower half's is the bore.
    for (const double side : {1.0, -1.0}) {
        const DrawingPoint wormAxis{0, side * w.a};
        const double down = side > 0 ? 270 : 90;
        const auto mirrored = [side](double x, double y) { return DrawingPoint{x, side * y}; };
        const double inner = side > 0 ? w.keyTop : w.boreR;
        // The body below the teeth, hatched.
        std::vector<DrawingPoint> body{
            mirrored(-w.hubLength / 2, inner), mirrored(-w.hubLength / 2, w.hubR),
            mirrored(-w.web / 2, w.hubR),      mirrored(-w.web / 2, w.rimInner),
            mirrored(-w.b2 / 2, w.rimInner),   mirrored(-w.b2 / 2, rootEdge)};
        // The root arc runs counter-clockwise, which goes from −x to +x in the upper half but from
        // +x to −x in the mirrored half. Reversing it there keeps the outline running from the
        // left side to the right.
        std::vector<DrawingPoint> root = arcPoints(wormAxis, rootR, down - psi, down + psi);
        if (side < 0) {
            std::reverse(root.begin(), root.end());
        }
        std::vector<DrawingPoint> outline = body;
        outline.insert(outline.end(), root.begin(), root.end());
        const std::vector<DrawingPoint> rightSide{
            mirrored(w.b2 / 2, rootEdge),      mirrored(w.b2 / 2, w.rimInner),
            mirrored(w.web / 2, w.rimInner),   mirrored(w.web / 2, w.hubR),
            mirrored(w.hubLength / 2, w.hubR), mirrored(w.hubLength / 2, inner)};
        outline.insert(outline.end(), rightSide.begin(), rightSide.end());
        // The closed outline serves only for hatching. The visible edges are drawn separately as
        // two open polylines, the inner line and the root arc.
        view.hatch(outline);
        view.polyline(body, DrawingLayer::Outline);
        view.polyline(rightSide, DrawingLayer::Outline);
        view.line(mirrored(-w.hubLength / 2, inner), mirrored(w.hubLength / 2, inner));
        // The teeth: root (thick in the section), sides, the outer diameter and the throat.
        view.arc(wormAxis, rootR, down - psi, down + psi);
        view.line(mirrored(-w.b2 / 2, rootEdge), mirrored(-w.b2 / 2, cornerY));
        view.line(mirrored(w.b2 / 2, rootEdge), mirrored(w.b2 / 2, cornerY));
        if (tipClip < w.b2 / 2) {
            view.line(mirrored(-w.b2 / 2, cornerY), mirrored(-tipHalf, cornerY));
            view.line(mirrored(w.b2 / 2, cornerY), mirrored(tipHalf, cornerY));
        }
        view.arc(wormAxis, w.rg2, down - phi, down + phi);
        view.arc(wormAxis, w.pitchR, down - pitchPhi, down + pitchPhi, DrawingLayer::Centre);
    }
    // The bore's edge beyond the keyway.
    view.line({-w.hubLength / 2, w.boreR}, {w.hubLength / 2, w.boreR});
    // Axes: the wheel's, its mid-plane, the worm's.
    const double overhang = 4 / s;
    view.line({-w.hubLength / 2 - overhang, 0}, {w.hubLength / 2 + overhang, 0},
              DrawingLayer::Centre);
    view.line({0, -w.de2 / 2 - overhang}, {0, w.a + overhang}, DrawingLayer::Centre);
    view.line({-w.rg2 - overhang, w.a}, {w.rg2 + overhang, w.a}, DrawingLayer::Centre);

    // Dimensions: diameters left and right of the section, widths below.
    const double sectionLeft = view.onSheet({-w.hubLength / 2, 0}).x;
    const double sectionRight = view.onSheet({w.hubLength / 2, 0}).x;
    const std::string boreText = "⌀" + SizeText(g.wheelBore) + "H7";
    view.linear({-w.hubLength / 2, -w.boreR}, {-w.hubLength / 2, w.boreR}, true,
                sectionLeft - kDimensionStep, boreText, g.wheelBore);
    view.linear({-w.hubLength / 2, -w.hubR}, {-w.hubLength / 2, w.hubR}, true,
                sectionLeft - 2 * kDimensionStep, "⌀" + SizeText(2 * w.hubR), 2 * w.hubR);
    view.linear({-w.b2 / 2, -w.de2 / 2}, {-w.b2 / 2, w.de2 / 2}, true,
                sectionLeft - 3 * kDimensionStep, "⌀" + SizeText(w.de2), w.de2);
    view.linear({0, -w.da2 / 2}, {0, w.da2 / 2}, true, sectionRight + kDimensionStep,
                "⌀" + SizeText(w.da2), w.da2);
    view.linear({0, -w.d2 / 2}, {0, w.d2 / 2}, true, sectionRight + 2 * kDimensionStep,
                "⌀" + SizeText(w.d2), w.d2);
    const double bottom = view.onSheet({0, -w.de2 / 2}).y;
    view.linear({-w.b2 / 2, -cornerY}, {w.b2 / 2, -cornerY}, false, bottom - 8, SizeText(w.b2),
                w.b2);
    view.linear({-w.hubLength / 2, -w.hubR}, {w.hubLength / 2, -w.hubR}, false,
                bottom - 8 - kDimensionStep, SizeText(w.hubLength), w.hubLength);
    const double webY = (w.hubR + w.rimInner) / 2;
    // The web's thickness with its value in the white beside the web.
    view.linear({-w.web / 2, webY}, {w.web / 2, webY}, false, view.onSheet({0, webY}).y,
                SizeText(w.web), w.web, 1 + 7 / (w.web * s));
    // The radius arrow points 0.6 phi to the left of straight down, off the middle of the throat.
    view.radius({0, w.a}, w.rg2, 270 - phi * 0.6, "R" + SizeText(w.rg2), w.rg2);

    // The runout of the outer and throat diameters to the bore (datum A).
    const DrawingPoint boreFoot{sectionLeft - kDimensionStep, view.onSheet({0, -w.boreR}).y - 3};
    DrawDatum(sheet, boreFoot, 270, "A");
    const double runout = BlankRunout(w.de2, g.grade);
    const DrawingPoint deTop = {sectionLeft - 3 * kDimensionStep, view.onSheet({0, w.de2 / 2}).y};
    // The frame's corner is 10 mm left of and 8 mm above the top of the de2 dimension line, and
    // its leader ends at that point.
    DrawRunoutFrame(sheet, {deTop.x - 10, deTop.y + 8}, SizeText(runout, 3), "A", deTop);
    const DrawingPoint daTop = {sectionRight + kDimensionStep, view.onSheet({0, w.da2 / 2}).y};
    DrawRunoutFrame(sheet, {daTop.x + 6, daTop.y + 10}, SizeText(BlankRunout(w.da2, g.grade), 3),
                    "A", daTop);
    // The flanks' roughness, on the throat.
    const double flankAngle = (270 + phi * 0.5) * kPi / 180;
    DrawRoughness(sheet,
                  view.onSheet({w.rg2 * std::cos(flankAngle), w.a + w.rg2 * std::sin(flankAngle)}),
                  "Ra 1.6");

    // The hub seen along the axis: bore, keyway, hub.
    const DrawingPoint sideCentre{sectionRight + 2 * kDimensionStep + 24 + w.hubR * s, origin.y};
    DrawingCanvas side(sheet, sideCentre, s);
    side.circle({0, 0}, w.hubR);
    if (g.wheelKey) {
        const double half = w.keyWidth / 2;
        // The bore arc leaves out ±beta about the top, where the keyway opens, by running from 90
        // + beta round to 450 − beta. The keyway's sides start where the bore meets x = ±half, at
        // height edge.
        const double beta = degrees(std::asin(std::min(1.0, half / w.boreR)));
        const double edge = std::sqrt(std::max(0.0, w.boreR * w.boreR - half * half));
        side.arc({0, 0}, w.boreR, 90 + beta, 450 - beta);
        side.polyline({{-half, edge}, {-half, w.keyTop}, {half, w.keyTop}, {half, edge}},
                      DrawingLayer::Outline);
        const double hubTop = side.onSheet({0, w.hubR}).y;
        side.linear({-half, w.keyTop}, {half, w.keyTop}, false, hubTop + 8,
                    SizeText(w.keyWidth) + "JS9", w.keyWidth);
        // The depth shown is the bore diameter plus t2.
        const double depth = g.wheelBore + g.wheelKey->t2;
        side.linear({0, -w.boreR}, {0, w.keyTop}, true, side.onSheet({w.hubR, 0}).x + 8,
                    SizeText(depth), depth);
    } else {
        side.circle({0, 0}, w.boreR);
    }
    side.line({-w.hubR - overhang, 0}, {w.hubR + overhang, 0}, DrawingLayer::Centre);
    side.line({0, -w.hubR - overhang}, {0, w.hubR + overhang}, DrawingLayer::Centre);

    // The meshing table, top right.
    const std::string grade = std::to_string(g.grade) + " GB/T 10089";
    // The kSpanned in the first cell of the pairing row draws nothing in DrawTable, so that row's
    // first column stays blank.
    const std::vector<std::vector<std::string>> mesh{
        {shown(WD_TR("core", "模数")), "m", SizeText(g.m)},
        {shown(WD_TR("core", "齿数")), "z2", std::to_string(g.z2)},
        {shown(WD_TR("core", "齿形角")), "αx", "20°"},
        {shown(WD_TR("core", "齿顶高系数")), "ha*", "1"},
        {shown(WD_TR("core", "变位系数")), "x2", "0"},
        {shown(WD_TR("core", "导程角")), "γ", g.gammaText},
        {shown(WD_TR("core", "螺旋方向")), "", shown(WD_TR("core", "右旋"))},
        {shown(WD_TR("core", "精度等级")), "", grade},
        {shown(WD_TR("core", "配对蜗杆")), shown(WD_TR("core", "图号")), kWormDrawingNumber},
        {kSpanned, text(WD_TR("core", "头数%1"), {"z1"}), std::to_string(g.z1)},
        {shown(WD_TR("core", "中心距")), "a", SizeText(g.a)},
    };
    // Columns of 36, 24 and 40 mm make the table 100 mm wide, so its right edge meets the frame.
    // The eleven 8 mm rows take 88 mm down from the frame's top.
    DrawTable(sheet, {kFrameRight - 100, kFrameTop}, {36, 24, 40}, 8, mesh);

    // Technical requirements, above the title block.
    const double noteLeft = kFrameRight - kTitleBlockWidth + 5;
    // The notes start 5 mm inside the title block's left edge and 52 mm above its top. Four notes
    // at 8 mm spacing end 32 mm lower, still 20 mm above the block.
    const double y = kFrameBottom + kTitleBlockHeight + 52;
    // Without a casting, the first note names only the alloy.
    const std::vector<std::string> notes{
        casting.empty() ? text(WD_TR("core", "1. 材料%1。"), {alloy})
                        : text(WD_TR("core", "1. 材料%1，%2。"), {alloy, casting}),
        shown(WD_TR("core", "2. 未注圆角R2～R3。")),
        text(WD_TR("core", "3. 精度等级%1级（GB/T 10089）。"), {std::to_string(g.grade)}),
        shown(WD_TR("core", "4. 轮齿不得有砂眼、气孔、裂纹等铸造缺陷。")),
    };
    DrawRequirements(sheet, {noteLeft, y}, shown(WD_TR("core", "技术要求")), notes);
    return sheet;
}
