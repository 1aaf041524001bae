#pragma once

#include "design/DriveGeometry.h"

// The worm's thread as the hob that cuts the wheel sees it, in the drive's
// coordinates (wheel axis Z, worm axis parallel to X through (0, a, 0)):
// the straight-sided axial profile of a right-hand ZA worm, thickened by the
// backlash and with the tip raised by the bottom clearance.
struct HobThread {
    double a = 0;             // centre distance
    double r2 = 0;            // wheel pitch radius
    double r1 = 0;            // worm pitch radius
    double pz = 0;            // lead
    double px = 0;            // axial pitch
    double halfThickness = 0; // half the axial thickness on d1, backlash included
    double tanAlpha = 0;      // tan αx
    double tipRadius = 0;     // ra1 + c
    double reach = 0;         // half the worm's threaded length

    // The backlash of the model, as a share of the module.
    static constexpr double kBacklashPerModule = 0.05;

    static HobThread of(const DriveGeometry& g);

    // Half the axial thickness at distance rho from the worm axis.
    double halfWidth(double rho) const { return halfThickness - (rho - r1) * tanAlpha; }
    // The axial position of the thread's middle at a point (x, y, z) of the
    // plane z, for the thread that lies at x = 0 in the wheel's middle plane.
    double middle(double y, double z) const;
    // The radius of the wheel's root circle in the plane z.
    double rootRadius(double z) const;
};
