#pragma once

// The empirical proportions of the parts that the drive's sizes do not fix:
// the textbook's usual ones, kept here as data so that the geometry, the
// sheet that states them and the drawings agree. Lengths in millimetres.
struct GeometryProportions {
    // Minimum shaft diameter C·∛(P/n)·(1 + keyway allowance), steel 45.
    double shaftFactorC = 110;
    double keywayAllowance = 0.05;
    double shaftStep = 5; // bores and shaft ends are taken at a multiple of this

    // Wheel blank, from the bore d and the face width b2.
    double hubDiameterPerBore = 1.6; // dh = 1.6·d
    double hubLengthPerBore = 1.5;   // lh = 1.5·d, never shorter than b2
    double webPerFaceWidth = 0.3;    // web thickness C = 0.3·b2
    double rimPerModule = 2;         // rim below the root circle δ = 2m
    double rimMinimum = 10;          // ... at least 10 mm

    // Worm shaft: bearings about 0.9·d2 apart, a shoulder from the thread to
    // each bearing, the shaft end beyond it 1.5 times its diameter long.
    double bearingSpanPerD2 = 0.9;
    double shaftEndPerDiameter = 1.5;
    double shoulderStepPerDiameter = 0.1; // shoulder height 0.1·d ...
    double shoulderStepMinimum = 2.5;     // ... at least 2.5 mm
};

inline constexpr GeometryProportions kGeometryProportions{};
