/*
 * Turns one tooth-space section into the five cubic B-splines of one pitch of the rim's outline,
 * and joins them into a wire. The root and top arcs are interpolated through points of their
 * circles at evenly spaced parameters. The flanks take the point's share of the tooth height as
 * their parameter. The right flank belongs to the next space: it is turned by one pitch and
 * reversed, so that the five curves run end to end around the axis.
 */
#include "model/ToothOutline.h"
#include "model/ModelFailure.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// The arcs of the root and the top are cubic curves too, through a few
// points of the circle (they hold it to well under a micrometre): every edge
// is then of one kind, polynomial, with no weights.
constexpr int kArcPoints = 5;

// Parameters are given explicitly rather than derived from point spacing, so the knots depend only
// on them; they must be increasing and as many as the points. False asks for an open curve, and
// 1e-9 is the distance under which points count as coincident.
Handle(Geom_BSplineCurve)
    Interpolated(const std::vector<gp_Pnt>& points, const std::vector<double>& parameters) {
    Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, int(points.size()));
    Handle(TColStd_HArray1OfReal) at = new TColStd_HArray1OfReal(1, int(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        array->SetValue(int(i) + 1, points[i]);
        at->SetValue(int(i) + 1, parameters[i]);
    }
    GeomAPI_Interpolate interpolate(array, at, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone()) {
        throw ModelFailure(WD_TR("core", "蜗轮齿槽曲线插值失败"));
    }
    return interpolate.Curve();
}

} // namespace

std::vector<Handle(Geom_BSplineCurve)> ToothOutlineCurves(const ToothSpaceSection& s, int z2) {
    // For example z2 = 30 gives a pitch of 2π/30, about 0.209 rad.
    const double pitch = 2 * std::numbers::pi / z2;
    auto at = [&](double r, double angle) {
        return gp_Pnt(r * std::cos(angle), r * std::sin(angle), s.z);
    };
    auto arc = [&](double r, double from, double to) {
        std::vector<gp_Pnt> points;
        std::vector<double> parameters;
        for (int i = 0; i < kArcPoints; ++i) {
            // With five points t is 0, 0.25, 0.5, 0.75 and 1.
            const double t = double(i) / (kArcPoints - 1);
            points.push_back(at(r, from + (to - from) * t));
            parameters.push_back(t);
        }
        return Interpolated(points, parameters);
    };
    // The flanks' parameter: the share of the height from the root, which
    // the sections spread alike.
    auto height = [&](double r) { return (r - s.root) / (s.top - s.root); };
    std::vector<gp_Pnt> left;
    std::vector<gp_Pnt> right;
    std::vector<double> up;
    std::vector<double> down;
    for (const FlankPoint& f : s.left) {
        left.push_back(at(f.r, f.angle));
        up.push_back(height(f.r));
    }
    // Walking the right flank backwards starts it at the top radius; its parameter 1 − height then
    // rises from 0 at the top to 1 at the root, so it stays increasing.
    for (auto f = s.right.rbegin(); f != s.right.rend(); ++f) {
        right.push_back(at(f->r, f->angle + pitch));
        down.push_back(1 - height(f->r));
    }
    // The space's centre line at the root, halfway between the two flanks' root angles; the final
    // arc ends at the same line one pitch on.
    const double middle = (s.left.front().angle + s.right.front().angle) / 2;
    return {arc(s.root, middle, s.left.front().angle), Interpolated(left, up),
            arc(s.top, s.left.back().angle, s.right.back().angle + pitch),
            Interpolated(right, down), arc(s.root, s.right.front().angle + pitch, middle + pitch)};
}

// Each curve becomes an edge over its whole range; the wire fails if consecutive ends do not meet
// within the kernel's tolerance.
TopoDS_Wire ToothOutlineWire(const ToothSpaceSection& s, int z2) {
    BRepBuilderAPI_MakeWire wire;
    for (const Handle(Geom_BSplineCurve) & curve : ToothOutlineCurves(s, z2)) {
        wire.Add(BRepBuilderAPI_MakeEdge(curve));
    }
    if (!wire.IsDone()) {
        throw ModelFailure(WD_TR("core", "蜗轮齿廓截面不连续"));
    }
    return wire.Wire();
}
