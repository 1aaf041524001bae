#pragma once

#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>

// The torques and the mesh forces of the finished design, for the design of
// the shafts and bearings that follows: torques in N·mm, forces in N.
struct DriveForces {
    double T1 = 0;  // worm torque
    double T2 = 0;  // wheel torque with the final efficiency η
    double Ft1 = 0; // tangential force on the worm = axial force on the wheel
    double Fa1 = 0; // axial force on the worm = tangential force on the wheel
    double Fr1 = 0; // radial force on the worm = radial force on the wheel
    double Ft2 = 0;
    double Fa2 = 0;
    double Fr2 = 0;
};

struct DriveForcesResult {
    std::optional<Message> refusal; // a zero divisor or a force no single can hold
    DriveForces forces;
};

// The pressure angle of the mesh, degrees.
inline constexpr double kPressureAngle = 20;

// The mesh forces from the two torques (N·mm) and reference diameters (mm):
// Ft1 = Fa2 = 2 × T1 ÷ d1, Ft2 = Fa1 = 2 × T2 ÷ d2, Fr1 = Fr2 = Ft2 × tan 20°.
DriveForcesResult ComputeMeshForces(double T1, double T2, double d1, double d2);

// T1 = 9.55×10⁶ × P1 ÷ n1, T2 = T1 × i × η, then the mesh forces.
DriveForcesResult ComputeDriveForces(const DesignRecord& record);
