/*
 * Collects a DrawingSheet from part coordinates: each primitive passes its points through onSheet
 * and multiplies its radii by scale_ before appending to the sheet's lists. The dimension methods
 * break a dimension into extension lines, a dimension line, arrows and a value text on the
 * Dimension layer. They also record the text and value in sheet_.dimensions so the stated sizes
 * can be read back. Points named as sheet positions, such as linear's at and leader's textAt, skip
 * onSheet, and every size constant is in sheet millimetres whatever the scale.
 */
#include "DrawingCanvas.h"

#include "SheetFrame.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArrowLength = 3; // sheet mm
constexpr double kArrowHalfWidth = 0.5;
constexpr double kExtensionGap = 1;    // between the part and an extension line
constexpr double kExtensionBeyond = 2; // an extension line past the dimension line
constexpr double kValueHeight = 3.5;
constexpr double kValueLift = 1; // a value stands this far off its dimension line
constexpr double kHatchSpacing = 3;

double rad(double degrees) {
    return degrees * kPi / 180;
}

DrawingPoint polar(DrawingPoint centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(rad(degrees)), centre.y + radius * std::sin(rad(degrees))};
}

} // namespace

void DrawingCanvas::line(DrawingPoint a, DrawingPoint b, DrawingLayer layer) {
    sheet_.lines.push_back({onSheet(a), onSheet(b), layer});
}

// The closing edge is added only for three or more points, so two points never draw a line twice.
void DrawingCanvas::polyline(const std::vector<DrawingPoint>& points, DrawingLayer layer,
                             bool closed) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        line(points[i - 1], points[i], layer);
    }
    if (closed && points.size() > 2) {
        line(points.back(), points.front(), layer);
    }
}

void DrawingCanvas::arc(DrawingPoint centre, double radius, double start, double end,
                        DrawingLayer layer) {
    // Angles pass through unchanged; only the centre and radius are scaled.
    sheet_.arcs.push_back({onSheet(centre), radius * scale_, start, end, layer});
}

void DrawingCanvas::circle(DrawingPoint centre, double radius, DrawingLayer layer) {
    arc(centre, radius, 0, 360, layer);
}

// The outline is converted first, so the hatch spacing stays 3 mm on the sheet at any scale.
void DrawingCanvas::hatch(const std::vector<DrawingPoint>& outline) {
    std::vector<DrawingPoint> points;
    points.reserve(outline.size());
    for (const DrawingPoint& p : outline) {
        points.push_back(onSheet(p));
    }
    if (points.size() < 3) {
        return;
    }
    // v runs across the 45° section lines, u along them.
    const auto v = [](DrawingPoint p) { return (p.y - p.x) / std::sqrt(2.0); };
    const auto u = [](DrawingPoint p) { return (p.y + p.x) / std::sqrt(2.0); };
    double vMin = v(points.front());
    double vMax = vMin;
    for (const DrawingPoint& p : points) {
        vMin = std::min(vMin, v(p));
        vMax = std::max(vMax, v(p));
    }
    // Levels are multiples of the spacing strictly inside the outline's v range. Example: vMin −4
    // and vMax 7 give levels −3, 0, 3 and 6.
    for (double level = std::ceil(vMin / kHatchSpacing) * kHatchSpacing; level < vMax;
         level += kHatchSpacing) {
        std::vector<std::pair<double, DrawingPoint>> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const DrawingPoint p = points[i];
            const DrawingPoint q = points[(i + 1) % points.size()];
            const double vp = v(p);
            const double vq = v(q);
            // An edge counts only when its ends lie on opposite sides; the ≤ test puts an end
            // lying on the level on the lower side, so a vertex there is not counted twice.
            if ((vp <= level) == (vq <= level)) {
                continue;
            }
            const double t = (level - vp) / (vq - vp);
            const DrawingPoint at{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            crossings.emplace_back(u(at), at);
        }
        // Sorted along the line, crossings pair up as entry and exit, 0 with 1 and 2 with 3; an
        // unpaired last crossing is dropped.
        std::sort(crossings.begin(), crossings.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            sheet_.lines.push_back(
                {crossings[i].second, crossings[i + 1].second, DrawingLayer::Hatch});
        }
    }
}

void DrawingCanvas::text(DrawingPoint at, const std::string& text, double height, TextAlign align,
                         double angle) {
    sheetText(onSheet(at), text, height, align, angle, DrawingLayer::Text);
}

void DrawingCanvas::sheetText(DrawingPoint at, const std::string& text, double height,
                              TextAlign align, double angle, DrawingLayer layer) {
    sheet_.texts.push_back({at, height, text, align, angle, layer});
}

void DrawingCanvas::arrow(DrawingPoint tip, double direction) {
    // The arrow points along `direction`; its tail lies behind the tip.
    const DrawingPoint tail = polar(tip, kArrowLength, direction + 180);
    // The base corners lie 0.5 mm either side of the tail, 3 mm behind the tip; direction 0 points
    // towards +x.
    sheet_.arrows.push_back({tip, polar(tail, kArrowHalfWidth, direction + 90),
                             polar(tail, kArrowHalfWidth, direction - 90)});
}

void DrawingCanvas::linear(DrawingPoint a, DrawingPoint b, bool vertical, double at,
                           const std::string& text, double value, double textAt) {
    const DrawingPoint sa = onSheet(a);
    const DrawingPoint sb = onSheet(b);
    // side is +1 when the dimension line lies above, or right of, the first point; at is already a
    // sheet coordinate.
    const double side = at >= (vertical ? sa.x : sa.y) ? 1 : -1;
    constexpr DrawingLayer kDim = DrawingLayer::Dimension;
    if (!vertical) {
        const double y = at;
        for (const DrawingPoint p : {sa, sb}) {
            // An extension line is drawn only when the point lies farther than the gap from the
            // dimension line.
            if (std::fabs(y - p.y) > kExtensionGap) {
                sheet_.lines.push_back(
                    {{p.x, p.y + side * kExtensionGap}, {p.x, y + side * kExtensionBeyond}, kDim});
            }
        }
        const double left = std::min(sa.x, sb.x);
        const double right = std::max(sa.x, sb.x);
        // A value set beyond the arrows keeps the dimension line under it.
        const double textX = left + (right - left) * textAt;
        const double reach = textX + TextWidth(text, kValueHeight) / 2;
        sheet_.lines.push_back({{left, y}, {std::max(right, reach), y}, kDim});
        arrow({left, y}, 180);
        arrow({right, y}, 0);
        sheetText({textX, y + kValueLift}, text, kValueHeight, TextAlign::Centre, 0, kDim);
    } else {
        const double x = at;
        for (const DrawingPoint p : {sa, sb}) {
            if (std::fabs(x - p.x) > kExtensionGap) {
                sheet_.lines.push_back(
                    {{p.x + side * kExtensionGap, p.y}, {x + side * kExtensionBeyond, p.y}, kDim});
            }
        }
        const double bottom = std::min(sa.y, sb.y);
        const double top = std::max(sa.y, sb.y);
        sheet_.lines.push_back({{x, bottom}, {x, top}, kDim});
        arrow({x, bottom}, 270);
        arrow({x, top}, 90);
        // The vertical value is turned 90° and set kValueLift left of the line, which is not
        // lengthened for it.
        sheetText({x - kValueLift, bottom + (top - bottom) * textAt}, text, kValueHeight,
                  TextAlign::Centre, 90, kDim);
    }
    sheet_.dimensions.push_back({text, value});
}

void DrawingCanvas::radius(DrawingPoint centre, double radius, double angle,
                           const std::string& text, double value) {
    const DrawingPoint c = onSheet(centre);
    // The arrow sits on the circle at angle and points outward along the radius.
    const DrawingPoint end = polar(c, radius * scale_, angle);
    sheet_.lines.push_back({c, end, DrawingLayer::Dimension});
    arrow(end, angle);
    const DrawingPoint middle = polar(c, radius * scale_ * 0.55, angle);
    sheetText({middle.x + kValueLift, middle.y + kValueLift}, text, kValueHeight, TextAlign::Left,
              0, DrawingLayer::Dimension);
    sheet_.dimensions.push_back({text, value});
}

void DrawingCanvas::angular(DrawingPoint centre, double radius, double start, double end,
                            const std::string& text, double value) {
    const DrawingPoint c = onSheet(centre);
    const double r = radius * scale_;
    sheet_.arcs.push_back({c, r, start, end, DrawingLayer::Dimension});
    arrow(polar(c, r, start), start - 90);
    arrow(polar(c, r, end), end + 90);
    // The value sits at the arithmetic mean of the two angles, 2 mm outside the arc.
    const DrawingPoint at = polar(c, r + kValueLift + 1, (start + end) / 2);
    sheetText(at, text, kValueHeight, TextAlign::Centre, 0, DrawingLayer::Dimension);
    sheet_.dimensions.push_back({text, value});
}

void DrawingCanvas::leader(DrawingPoint from, DrawingPoint textAt, const std::string& text) {
    const DrawingPoint start = onSheet(from);
    sheet_.lines.push_back({start, textAt, DrawingLayer::Thin});
    // The direction runs from the text to the anchor, so the arrow's tip sits at from and points
    // away from the text.
    const double direction = std::atan2(start.y - textAt.y, start.x - textAt.x) * 180 / kPi;
    arrow(start, direction);
    sheetText({textAt.x + 1, textAt.y + kValueLift}, text, kValueHeight, TextAlign::Left, 0,
              DrawingLayer::Dimension);
}
