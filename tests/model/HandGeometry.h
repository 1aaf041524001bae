#pragma once

#include "design/DriveGeometry.h"

#include <cmath>
#include <numbers>

// The sizes of a drive worked out by hand from m, d1, z1 and z2 (x2 = 0,
// ha* = 1, c* = 0.2), with round blank and shaft proportions: the model's
// tests build their solids from these.
inline DriveGeometry HandGeometry(double m, double d1, int z1, int z2) {
    DriveGeometry g;
    g.m = m;
    g.d1 = d1;
    g.z1 = z1;
    g.z2 = z2;
    g.px = std::numbers::pi * m;
    g.pz = z1 * g.px;
    g.gammaExact = std::atan(z1 * m / d1) * 180 / std::numbers::pi;
    g.ha1 = m;
    g.hf1 = 1.2 * m;
    g.h1 = 2.2 * m;
    g.c = 0.2 * m;
    g.da1 = d1 + 2 * m;
    g.df1 = d1 - 2.4 * m;
    g.sx1 = g.px / 2;
    g.d2 = m * z2;
    g.da2 = g.d2 + 2 * m;
    g.df2 = g.d2 - 2.4 * m;
    g.a = (d1 + g.d2) / 2;
    g.rg2 = g.a - g.da2 / 2;
    const double outer = z1 == 1 ? 2.0 : z1 <= 3 ? 1.5 : 1.0;
    g.de2 = std::floor(g.da2 + outer * m);
    g.b2 = std::floor((z1 <= 3 ? 0.75 : 0.67) * g.da1);
    g.b1 = std::ceil((z1 <= 2 ? 11 + 0.06 * z2 : 12.5 + 0.09 * z2) * m);
    g.wheelBore = std::round(0.22 * g.d2 / 5) * 5;
    g.wheelKey = KeySize{g.wheelBore / 3.5, g.wheelBore / 6, g.wheelBore / 14};
    g.wormShaft = std::round(0.5 * d1 / 5) * 5;
    g.blank.hubDiameter = 1.6 * g.wheelBore;
    g.blank.hubLength = std::max(1.5 * g.wheelBore, g.b2);
    g.blank.webThickness = std::round(0.3 * g.b2);
    g.blank.rimThickness = std::max(1.6 * m, 10.0);
    g.shaft.shoulderDiameter = std::min(g.wormShaft + 10, std::floor(g.df1));
    g.shaft.shoulderLength = std::max(std::ceil(0.3 * g.d2 - g.b1 / 2), g.wormShaft);
    g.shaft.journalLength = g.shaft.shoulderLength + 1.5 * g.wormShaft;
    return g;
}
