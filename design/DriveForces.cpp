/*
 * Computes the torques and mesh forces of a design record. ComputeDriveForces derives T1 and T2
 * and passes them, with d1 and d2, to ComputeMeshForces. Each one returns a refusal message on a
 * zero divisor or on a value storable() rejects, and in that case the forces are left at their
 * defaults.
 */
#include "DriveForces.h"

#include "calc/Angles.h"
#include "calc/Storable.h"

#include <cmath>
#include <initializer_list>

namespace {

bool allStorable(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!storable(value)) {
            return false;
        }
    }
    return true;
}

} // namespace

DriveForcesResult ComputeMeshForces(double T1, double T2, double d1, double d2) {
    if (d1 == 0) {
        return {zeroDivisor(WD_TR("core", "蜗杆分度圆直径d1"), WD_TR("core", "圆周力Ft1")), {}};
    }
    if (d2 == 0) {
        return {zeroDivisor(WD_TR("core", "蜗轮分度圆直径d2"), WD_TR("core", "圆周力Ft2")), {}};
    }
    DriveForces f;
    f.T1 = T1;
    f.T2 = T2;
    f.Ft1 = 2 * T1 / d1;
    f.Fa2 = f.Ft1;
    f.Ft2 = 2 * T2 / d2;
    f.Fa1 = f.Ft2;
    f.Fr2 = f.Ft2 * std::tan(radians(kPressureAngle));
    f.Fr1 = f.Fr2;
    // Fa1, Fa2 and Fr2 are copies of checked values, so checking these three covers all six
    // forces.
    if (!allStorable({f.Ft1, f.Ft2, f.Fr1})) {
        return {outOfRange(WD_TR("core", "蜗杆传动的受力")), {}};
    }
    return {std::nullopt, f};
}

DriveForcesResult ComputeDriveForces(const DesignRecord& r) {
    if (r.n1 == 0) {
        return {zeroDivisor(WD_TR("core", "蜗杆转速n1"), WD_TR("core", "蜗杆转矩T1")), {}};
    }
    // For example, P1 = 5 and n1 = 1450 give T1 = 9.55×10⁶ × 5 ÷ 1450 ≈ 32931 N·mm.
    const double T1 = 9.55e6 * r.P1 / r.n1;
    const double T2 = T1 * r.ratio * r.eta;
    if (!allStorable({T1, T2})) {
        return {outOfRange(WD_TR("core", "蜗杆传动的转矩")), {}};
    }
    return ComputeMeshForces(T1, T2, r.d1, r.d2);
}
