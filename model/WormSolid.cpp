#include "model/WormSolid.h"
#include "model/ModelFailure.h"

#include "model/SolidTools.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kPi = std::numbers::pi;

// One thread: the axial profile swept along the helix on d1 with its
// binormal held along the worm axis, so that the profile stays in the axial
// plane as it turns: the sweep is the helicoid itself.
TopoDS_Shape BuildThread(const DriveGeometry& g, double half) {
    const double r1 = g.d1 / 2;
    const double ra1 = g.da1 / 2;
    // The profile reaches into the core so that the fuse overlaps it.
    const double foot = g.df1 / 2 - 0.3 * g.m;
    const double tanAlpha = std::tan(20.0 * kPi / 180);
    auto halfWidth = [&](double rho) { return g.sx1 / 2 - (rho - r1) * tanAlpha; };

    const double turns = 2 * half / g.pz;
    // The middle of the thread is at x = 0 on the wheel's side (θ = π).
    const double theta0 = kPi - 2 * kPi * half / g.pz;
    const gp_Ax3 frame(gp_Pnt(0, g.a, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
    Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(frame, r1);
    Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(theta0, -half), gp_Dir2d(2 * kPi, g.pz));
    const double length = turns * std::hypot(2 * kPi, g.pz);
    TopoDS_Edge helix = BRepBuilderAPI_MakeEdge(line, cylinder, 0, length);
    BRepLib::BuildCurves3d(helix, 1e-6, GeomAbs_C2, 14, 400);
    const TopoDS_Wire spine = BRepBuilderAPI_MakeWire(helix);

    auto point = [&](double u, double rho) {
        return gp_Pnt(u, g.a + rho * std::cos(theta0), rho * std::sin(theta0));
    };
    BRepBuilderAPI_MakePolygon profile;
    profile.Add(point(-half - halfWidth(foot), foot));
    profile.Add(point(-half + halfWidth(foot), foot));
    profile.Add(point(-half + halfWidth(ra1), ra1));
    profile.Add(point(-half - halfWidth(ra1), ra1));
    profile.Close();

    BRepOffsetAPI_MakePipeShell pipe(spine);
    pipe.SetMode(gp_Dir(1, 0, 0));
    pipe.Add(profile.Wire(), Standard_False, Standard_False);
    pipe.Build();
    if (!pipe.IsDone() || !pipe.MakeSolid()) {
        throw ModelFailure(WD_TR("core", "蜗杆螺旋面扫掠失败"));
    }
    return pipe.Shape();
}

TopoDS_Shape Cylinder(const DriveGeometry& g, double from, double to, double diameter) {
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(from, g.a, 0), gp_Dir(1, 0, 0)), diameter / 2,
                                    to - from)
        .Shape();
}

} // namespace

TopoDS_Shape BuildWormSolid(const DriveGeometry& g) {
    // A module and a half beyond each end, more than the thread's half width
    // at its foot: at every angle the thread is whole where the length is cut.
    const double half = g.b1 / 2 + 1.5 * g.m;
    const TopoDS_Shape thread = BuildThread(g, half);
    TopTools_ListOfShape threads;
    for (int j = 0; j < g.z1; ++j) {
        gp_Trsf turn;
        turn.SetRotation(gp_Ax1(gp_Pnt(0, g.a, 0), gp_Dir(1, 0, 0)), 2 * kPi * j / g.z1);
        threads.Append(thread.Moved(TopLoc_Location(turn)));
    }
    const double reach = half + 2 * g.m;
    const TopoDS_Shape core =
        FuseAll(Cylinder(g, -reach, reach, g.df1), threads, WD_TR("core", "蜗杆螺纹"));
    // The threaded length cut off by one pair of planes, core and threads alike.
    const double end = g.b1 / 2;
    TopTools_ListOfShape cores;
    cores.Append(core);
    const TopoDS_Shape threaded = OnlySolid(
        CommonWith(cores, Cylinder(g, -end, end, g.da1 + 2 * g.m), WD_TR("core", "蜗杆螺纹长度")),
        WD_TR("core", "蜗杆螺纹长度"));
    // The shaft ends reach a module into the core, so that the fuse meets no
    // coplanar faces.
    const double shoulderEnd = end + g.shaft.shoulderLength;
    const double shaftEnd = end + g.shaft.journalLength;
    const double inside = end - g.m;
    TopTools_ListOfShape shafts;
    const double shoulder = g.shaft.shoulderLength > 0 ? g.shaft.shoulderDiameter : g.wormShaft;
    shafts.Append(Cylinder(g, inside, std::max(shoulderEnd, end + g.m), shoulder));
    shafts.Append(Cylinder(g, -std::max(shoulderEnd, end + g.m), -inside, shoulder));
    if (shaftEnd > shoulderEnd + 1e-9) {
        shafts.Append(Cylinder(g, shoulderEnd - g.m, shaftEnd, g.wormShaft));
        shafts.Append(Cylinder(g, -shaftEnd, -shoulderEnd + g.m, g.wormShaft));
    }
    return FuseAll(threaded, shafts, WD_TR("core", "蜗杆"));
}
