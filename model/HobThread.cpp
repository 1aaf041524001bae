#include "model/HobThread.h"

#include <cmath>
#include <numbers>

HobThread HobThread::of(const DriveGeometry& g) {
    HobThread h;
    h.a = g.a;
    h.r2 = g.d2 / 2;
    h.r1 = g.d1 / 2;
    h.pz = g.pz;
    h.px = g.px;
    h.halfThickness = (g.sx1 + kBacklashPerModule * g.m) / 2;
    h.tanAlpha = std::tan(20.0 * std::numbers::pi / 180);
    h.tipRadius = g.da1 / 2 + g.c;
    h.reach = g.b1 / 2;
    return h;
}

double HobThread::middle(double y, double z) const {
    // The angle about the worm axis, measured from the side facing the wheel;
    // a right-hand thread advances along +X as it turns about +X.
    const double delta = std::atan2(z, a - y);
    return -pz * delta / (2 * std::numbers::pi);
}

double HobThread::rootRadius(double z) const {
    return a - std::sqrt(tipRadius * tipRadius - z * z);
}
