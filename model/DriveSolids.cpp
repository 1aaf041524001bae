/*
 * Builds the worm and wheel solids that were asked for, timing each one and reporting progress.
 * The progress callback can stop the build at each checkpoint by making it throw ModelCancelled.
 * Two helpers place the built solids at a common mesh angle by turning them about their own axes.
 */
#include "model/DriveSolids.h"

#include "model/WheelSolid.h"
#include "model/WormSolid.h"

#include <BOPAlgo_Options.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <chrono>

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Tell(const ModelProgress& progress, int percent, const char* phase) {
    if (progress && !progress(percent, phase)) {
        // The throw abandons the build, so any solid built so far is never returned.
        throw ModelCancelled{};
    }
}

} // namespace

DriveSolids BuildDriveSolids(const DriveGeometry& g, PartChoice parts,
                             const ModelProgress& progress) {
    // A static kernel setting: it turns on parallel boolean operations for every later operation
    // in the process.
    BOPAlgo_Options::SetParallelMode(Standard_True);
    DriveSolids solids;
    if (parts.worm) {
        Tell(progress, 0, "蜗杆");
        const auto start = std::chrono::steady_clock::now();
        solids.worm = BuildWormSolid(g);
        solids.seconds.worm = SecondsSince(start);
    }
    if (parts.wheel) {
        // The wheel's phase starts at 40 % only when the worm was built first.
        Tell(progress, parts.worm ? 40 : 0, "蜗轮");
        const auto start = std::chrono::steady_clock::now();
        solids.wheel = BuildToothedWheel(g);
        solids.seconds.wheel = SecondsSince(start);
    }
    Tell(progress, 100, "完成");
    return solids;
}

TopoDS_Shape TurnedWorm(const DriveGeometry& g, const TopoDS_Shape& worm, double phi) {
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, g.a, 0), gp_Dir(1, 0, 0)), phi);
    return worm.Moved(TopLoc_Location(turn));
}

TopoDS_Shape TurnedWheel(const DriveGeometry& g, const TopoDS_Shape& wheel, double phi) {
    gp_Trsf turn;
    // The wheel turns by z1/z2 of the worm's angle; with z1 = 2 and z2 = 40, one worm turn (2π)
    // turns the wheel π/10, that is 18°. Moved returns a relocated copy and leaves the argument
    // unchanged.
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), phi * g.z1 / g.z2);
    return wheel.Moved(TopLoc_Location(turn));
}
