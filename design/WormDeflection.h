#pragma once

#include "DriveForces.h"
#include "record/DesignRecord.h"
#include "record/Message.h"

#include <optional>
#include <string>

// The stiffness check of the worm shaft as a beam on two bearings, loaded at
// mid-span by the worm's tangential and radial forces.
struct WormDeflection {
    double df1 = 0;    // root diameter of the worm, mm
    double L = 0;      // span between the worm bearings, mm
    double I = 0;      // second moment of area of the root section, mm⁴
    double y = 0;      // deflection at mid-span, mm
    double yAllow = 0; // allowed deflection [y], mm
    bool passed = false;
    TranslatableText verdict; // the sentence that says whether the check passed
};

struct WormDeflectionResult {
    std::optional<Message> refusal; // a root diameter not above 0, or a value out of range
    WormDeflection deflection;
};

// Young's modulus of the worm steel, MPa.
inline constexpr double kSteelModulus = 2.06e5;

// df1 = d1 − 2.4 × m; L = 0.9 × d2; I = π × df1⁴ ÷ 64;
// y = √(Ft1² + Fr1²) × L³ ÷ (48 × E × I); [y] = d1 ÷ 1000; passed when y ≤ [y].
WormDeflectionResult CheckWormDeflection(const DesignRecord& record, const DriveForces& forces);
