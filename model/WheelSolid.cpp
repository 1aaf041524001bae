#include "model/WheelSolid.h"
#include "model/ModelFailure.h"

#include "model/HobThread.h"
#include "model/SkinnedSurface.h"
#include "model/SolidTools.h"
#include "model/ToothOutline.h"
#include "model/ToothSpaceSection.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSections = 9;
constexpr int kFlankPoints = 14;

// The blank's outer radius in the plane z: the throat, capped by de2.
double OuterRadius(const DriveGeometry& g, double z) {
    if (std::abs(z) >= g.rg2) {
        return g.de2 / 2;
    }
    return std::min(g.de2 / 2, g.a - std::sqrt(g.rg2 * g.rg2 - z * z));
}

TopoDS_Edge Segment(const gp_Pnt& p, const gp_Pnt& q) {
    return BRepBuilderAPI_MakeEdge(p, q);
}

ToothSpaceSection SectionAt(const DriveGeometry& g, const HobThread& hob, double z) {
    return ComputeToothSpaceSection(hob, z, OuterRadius(g, z), kFlankPoints);
}

TopoDS_Shape Turned(const TopoDS_Shape& shape, double angle) {
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), angle);
    return shape.Moved(TopLoc_Location(turn));
}

// The faces one tooth's outline sweeps through sections from z0 to z1: a
// surface through each of its five curves. Neighbouring faces end on the
// same curve, which sewing then takes as one edge.
TopoDS_Shape ToothFaces(const DriveGeometry& g, const HobThread& hob, double z0, double z1,
                        int sections) {
    std::vector<std::vector<Handle(Geom_BSplineCurve)>> curves(5);
    const std::vector<double> v = SectionPositions(z0, z1, sections);
    for (const double z : v) {
        const std::vector<Handle(Geom_BSplineCurve)> outline =
            ToothOutlineCurves(SectionAt(g, hob, z), g.z2);
        for (size_t e = 0; e < curves.size(); ++e) {
            curves[e].push_back(outline[e]);
        }
    }
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    for (const auto& edge : curves) {
        builder.Add(faces, BRepBuilderAPI_MakeFace(SkinnedSurface(edge, v), 1e-7).Face());
    }
    return faces;
}

// A side face of the rim: the whole toothed outline, the inner circle a hole.
TopoDS_Face RimSide(const DriveGeometry& g, const HobThread& hob, double z, double inner) {
    const TopoDS_Shape tooth = ToothOutlineWire(SectionAt(g, hob, z), g.z2);
    BRepBuilderAPI_MakeWire outline;
    for (int k = 0; k < g.z2; ++k) {
        for (TopExp_Explorer e(Turned(tooth, 2 * kPi * k / g.z2), TopAbs_EDGE); e.More();
             e.Next()) {
            outline.Add(TopoDS::Edge(e.Current()));
        }
    }
    if (!outline.IsDone()) {
        throw ModelFailure(WD_TR("core", "蜗轮端面轮廓不封闭"));
    }
    const gp_Pln plane(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1));
    BRepBuilderAPI_MakeFace face(plane, outline.Wire());
    const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1)), inner);
    face.Add(
        TopoDS::Wire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle)).Wire().Reversed()));
    ShapeFix_Face fix(face.Face());
    fix.FixOrientation();
    fix.Perform();
    return fix.Face();
}

// The faces inside the rim: the rim's inner diameter, the web, the hub and
// the bore with the keyway. They are those of a solid of revolution closed a
// module outside the rim's inner diameter, with the keyway cut; the closing
// faces stay out.
TopoDS_Compound CentreFaces(const DriveGeometry& g, double inner) {
    const double face = g.b2 / 2;
    const double bore = g.wheelBore / 2;
    const double hub = g.blank.hubDiameter / 2;
    const double hubHalf = g.blank.hubLength / 2;
    const double web = g.blank.webThickness / 2;
    if (!(bore < hub && hub < inner && web < face && web < hubHalf)) {
        throw ModelFailure(WD_TR("core", "蜗轮轮坯尺寸不相容"));
    }
    const double closing = inner + g.m;
    auto p = [](double r, double z) { return gp_Pnt(r, 0, z); };
    const std::vector<gp_Pnt> profile{
        p(inner, -face),  p(inner, -web),    p(hub, -web),   p(hub, -hubHalf), p(bore, -hubHalf),
        p(bore, hubHalf), p(hub, hubHalf),   p(hub, web),    p(inner, web),    p(inner, face),
        p(closing, face), p(closing, -face), p(inner, -face)};
    BRepBuilderAPI_MakeWire wire;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        wire.Add(Segment(profile[i], profile[i + 1]));
    }
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True);
    TopoDS_Shape centre =
        BRepPrimAPI_MakeRevol(section, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape();
    if (g.wheelKey) {
        const double width = g.wheelKey->b;
        const double depth = g.wheelBore / 2 + g.wheelKey->t2;
        const double length = g.blank.hubLength + 2 * g.m;
        TopTools_ListOfShape key;
        key.Append(
            BRepPrimAPI_MakeBox(gp_Pnt(-width / 2, 0, -length / 2), width, depth, length).Shape());
        centre = CutAll(centre, key, WD_TR("core", "蜗轮键槽"));
    }
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    for (TopExp_Explorer f(centre, TopAbs_FACE); f.More(); f.Next()) {
        bool closingFace = false;
        for (TopExp_Explorer v(f.Current(), TopAbs_VERTEX); v.More(); v.Next()) {
            const gp_Pnt q = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
            closingFace = closingFace || std::hypot(q.X(), q.Y()) > inner + g.m / 2;
        }
        if (!closingFace) {
            builder.Add(faces, f.Current());
        }
    }
    return faces;
}

// Where the throat meets the outer cylinder de2.
double ThroatEdge(const DriveGeometry& g) {
    const double drop = g.de2 / 2 - g.da2 / 2;
    return std::sqrt(std::max(0.0, g.rg2 * g.rg2 - (g.rg2 - drop) * (g.rg2 - drop)));
}

} // namespace

TopoDS_Shape BuildToothedWheel(const DriveGeometry& g) {
    const HobThread hob = HobThread::of(g);
    const double face = g.b2 / 2;
    const double edge = ThroatEdge(g);
    const double inner = g.df2 / 2 - g.blank.rimThickness;
    if (!(edge > 0 && edge < face)) {
        throw ModelFailure(WD_TR("core", "蜗轮喉圆与齿宽不相容"));
    }
    // Three pieces across the face width, so that the top follows the throat
    // and the outer cylinder with the edge between them kept sharp; the teeth are turned copies,
    // sewn with the sides and the inner cylinder into one closed shell.
    const int ends = std::max(3, int(std::ceil((face - edge) / (0.5 * g.m))) + 1);
    const TopoDS_Shape pieces[] = {ToothFaces(g, hob, -face, -edge, ends),
                                   ToothFaces(g, hob, -edge, edge, kSections),
                                   ToothFaces(g, hob, edge, face, ends)};
    BRepBuilderAPI_Sewing sewing(1e-4);
    for (int k = 0; k < g.z2; ++k) {
        for (const TopoDS_Shape& piece : pieces) {
            sewing.Add(Turned(piece, 2 * kPi * k / g.z2));
        }
    }
    sewing.Add(RimSide(g, hob, -face, inner));
    sewing.Add(RimSide(g, hob, face, inner));
    sewing.Add(CentreFaces(g, inner));
    sewing.Perform();
    TopoDS_Shell shell;
    int shells = 0;
    for (TopExp_Explorer e(sewing.SewedShape(), TopAbs_SHELL); e.More(); e.Next()) {
        shell = TopoDS::Shell(e.Current());
        ++shells;
    }
    if (shells != 1) {
        throw ModelFailure(WD_TR("core", "蜗轮轮齿面未能缝合成一个封闭壳"));
    }
    BRepBuilderAPI_MakeSolid making(shell);
    TopoDS_Solid solid = making.Solid();
    if (!BRepLib::OrientClosedSolid(solid)) {
        throw ModelFailure(WD_TR("core", "蜗轮实体方向无法确定"));
    }
    return solid;
}
