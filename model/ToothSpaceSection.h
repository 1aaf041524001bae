#pragma once

#include "model/HobThread.h"

#include <vector>

// One flank point of a wheel tooth space: radius and polar angle (radians)
// in the wheel's frame.
struct FlankPoint {
    double r = 0;
    double angle = 0;
};

// The wheel's tooth space in the plane z, as the hob cuts it while the wheel
// turns by ψ and the thread travels by r2·ψ: the space centred on +Y, from
// the root circle up to `top`. `left` has the larger angles.
struct ToothSpaceSection {
    double z = 0;
    double root = 0;
    double top = 0;
    std::vector<FlankPoint> left;
    std::vector<FlankPoint> right;
};

// The envelope of the hob's thread in the plane z at `count` radii from the
// root circle up to `top` (count ≥ 2).
ToothSpaceSection ComputeToothSpaceSection(const HobThread& hob, double z, double top, int count);
