#pragma once

#include "design/DriveGeometry.h"

#include <TopoDS_Shape.hxx>

#include <functional>

// Which of the two parts to build.
struct PartChoice {
    bool worm = true;
    bool wheel = true;
};

// Seconds spent in each phase of the build.
struct ModelPhases {
    double worm = 0;  // threads, the booleans of length and shaft ends
    double wheel = 0; // the tooth-space envelope, the flank surfaces and the sewn shell
};

// The two solids in mesh at rotation 0 in the drive's coordinates.
struct DriveSolids {
    TopoDS_Shape worm;
    TopoDS_Shape wheel;
    ModelPhases seconds;
};

// Told the share done (0…100) with the phase's name; returns false to stop
// the build, which then throws ModelCancelled.
using ModelProgress = std::function<bool(int percent, const char* phase)>;
struct ModelCancelled {};

// Builds the parts asked for; throws std::runtime_error (in Chinese) when
// the kernel fails.
DriveSolids BuildDriveSolids(const DriveGeometry& g, PartChoice parts,
                             const ModelProgress& progress = {});

// The worm turned by φ (radians) about its axis and the wheel by φ·z1/z2
// about Z, in the sense in which they mesh.
TopoDS_Shape TurnedWorm(const DriveGeometry& g, const TopoDS_Shape& worm, double phi);
TopoDS_Shape TurnedWheel(const DriveGeometry& g, const TopoDS_Shape& wheel, double phi);
