#pragma once

#include "record/DesignRecord.h"

#include <optional>
#include <string>

// A normal key (GB/T 1095) for a bore: width × height, depth in the hub.
struct KeySize {
    double b = 0;
    double h = 0;
    double t2 = 0;
};

// The structural proportions of the wheel blank and the worm shaft that the
// drawings and the solid model use (the textbook's empirical ones).
struct WheelBlank {
    double hubDiameter = 0; // dh
    double hubLength = 0;   // lh
    double webThickness = 0;
    double rimThickness = 0; // below the root circle
};
struct WormShaft {
    double journalLength = 0;    // each shaft end beyond the threaded length
    double shoulderDiameter = 0; // the shoulder next to the thread
    double shoulderLength = 0;   // from the thread to the bearing, within journalLength
};

// The whole geometry of the unmodified drive (x2 = 0, ZA worm, αx = 20°,
// ha* = 1, c* = 0.2, right hand), in millimetres and degrees, in double.
struct DriveGeometry {
    int z1 = 0;
    int z2 = 0;
    double m = 0;
    double d1 = 0;
    double px = 0;         // axial pitch π·m
    double pz = 0;         // lead z1·px
    double gammaExact = 0; // lead angle atan(z1·m / d1), degrees
    std::string gammaText; // d°m′s″, to the nearest second
    double ha1 = 0, hf1 = 0, h1 = 0, c = 0;
    double da1 = 0, df1 = 0;
    double sx1 = 0;    // axial tooth thickness
    double sn1 = 0;    // normal tooth thickness
    double mn = 0;     // normal module
    double alphaN = 0; // normal profile angle, degrees
    double d2 = 0, da2 = 0, df2 = 0;
    double ha2 = 0, hf2 = 0, h2 = 0;
    double a = 0;     // centre distance (d1 + d2)/2, as the list gives it
    double rg2 = 0;   // throat radius
    double de2 = 0;   // outer diameter
    double b2 = 0;    // wheel face width
    double theta = 0; // face-width angle, degrees
    double b1 = 0;    // worm threaded length
    int grade = 0;    // accuracy grade (GB/T 10089)
    double wheelBore = 0;
    std::optional<KeySize> wheelKey; // none where the bore lies outside the key table
    double wormShaft = 0;            // diameter of the worm's shaft ends
    WheelBlank blank;
    WormShaft shaft;
};

// The geometry of a completed design's record.
DriveGeometry ComputeDriveGeometry(const DesignRecord& record);

// The lead angle in degrees as d°m′s″, to the nearest second.
std::string DegreesMinutesSeconds(double degrees);

// The normal key (GB/T 1095) for a bore; none outside the table (d ≤ 6 or d > 230).
std::optional<KeySize> NormalKeyForBore(double bore);

// The smallest whole millimetre at or above / at or below a length; a value
// within 10⁻⁶ of a whole number counts as that number.
double WholeAtOrAbove(double value);
double WholeAtOrBelow(double value);

// The accuracy grade (GB/T 10089) for a power drive by the wheel's peripheral speed.
int AccuracyGradeForSpeed(double v2);

// The minimum diameter 110·∛(P/n)·1.05 of a steel-45 shaft with one keyway,
// taken up to a multiple of 5 mm; P in kW, n in r/min.
double ShaftDiameter(double P, double n);
