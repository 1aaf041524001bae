/*
 * Derives the whole geometry of the unmodified drive from a design record. It first sizes the worm
 * and wheel from m, d1, z1 and z2. It then takes the rounded wheel sizes through a row chosen by
 * thread count, and the bores, key, blank and worm shaft through kGeometryProportions. The
 * record's singles are first turned back into the decimals that were typed, so sizes that should
 * be whole stay whole. Roundings to whole millimetres accept a miss of up to 10⁻⁶.
 */
#include "DriveGeometry.h"

#include "GeometryProportions.h"

#include "calc/Angles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// A rounding that lands this close to a whole number takes that number.
constexpr double kWholeTolerance = 1e-6;

// The profile of the unmodified drive: axial profile angle, addendum and
// clearance factors.
constexpr double kAxialProfileAngle = 20;
constexpr double kAddendumFactor = 1;
constexpr double kClearanceFactor = 0.2;

// GB/T 1095 normal keys: bore over `from` up to `upTo` → b × h, hub depth t2.
struct KeyRow {
    double from, upTo;
    KeySize key;
};
// The rows ascend with no gaps, and each range is open below and closed above, so the first match
// is the only one. For example, a bore of exactly 8 takes the first row, and a bore of 8.5 takes
// the second.
constexpr std::array<KeyRow, 20> kNormalKeys{{
    {6, 8, {2, 2, 1.0}},        {8, 10, {3, 3, 1.4}},       {10, 12, {4, 4, 1.8}},
    {12, 17, {5, 5, 2.3}},      {17, 22, {6, 6, 2.8}},      {22, 30, {8, 7, 3.3}},
    {30, 38, {10, 8, 3.3}},     {38, 44, {12, 8, 3.3}},     {44, 50, {14, 9, 3.8}},
    {50, 58, {16, 10, 4.3}},    {58, 65, {18, 11, 4.4}},    {65, 75, {20, 12, 4.9}},
    {75, 85, {22, 14, 5.4}},    {85, 95, {25, 14, 5.4}},    {95, 110, {28, 16, 6.4}},
    {110, 130, {32, 18, 7.4}},  {130, 150, {36, 20, 8.4}},  {150, 170, {40, 22, 9.4}},
    {170, 200, {45, 25, 10.4}}, {200, 230, {50, 28, 11.4}},
}};

// By the number of worm threads: the outer-diameter allowance k (de2 = da2 + k·m),
// the face width per worm tip diameter, and the threaded length (A + B·z2)·m.
struct ThreadsRow {
    int z1;
    double outerK;
    double faceWidthPerDa1;
    double lengthA, lengthB;
};
constexpr std::array<ThreadsRow, 4> kByThreads{{
    {1, 2.0, 0.75, 11, 0.06},
    {2, 1.5, 0.75, 11, 0.06},
    {4, 1.0, 0.67, 12.5, 0.09},
    {6, 1.0, 0.67, 12.5, 0.09},
}};

// Takes the first row whose z1 is at least the given count, so 3 threads use the 4-thread row. Any
// count above 6 falls through to the last row.
const ThreadsRow& rowForThreads(int z1) {
    for (const ThreadsRow& row : kByThreads) {
        if (row.z1 >= z1) {
            return row;
        }
    }
    return kByThreads.back();
}

// The nearest whole number when the value lies within the tolerance of it.
bool nearWhole(double value, double& whole) {
    whole = std::round(value);
    return std::fabs(value - whole) <= kWholeTolerance;
}

// A single of the record as the decimal number the engineer typed (6.3, not
// 6.30000019), so that sizes which land on whole numbers do.
double asTyped(float value) {
    // to_chars with no precision writes the shortest text that reads back as the same float, so
    // 6.3f gives "6.3", and from_chars then reads that as the double 6.3. If the parse fails,
    // `typed` keeps the widened float.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double typed = value;
    std::from_chars(text, written.ptr, typed);
    return typed;
}

double degreesOf(double radiansValue) {
    return radiansValue * 180 / kPi;
}

} // namespace

double WholeAtOrAbove(double value) {
    double whole = 0;
    return nearWhole(value, whole) ? whole : std::ceil(value);
}

double WholeAtOrBelow(double value) {
    double whole = 0;
    return nearWhole(value, whole) ? whole : std::floor(value);
}

std::string DegreesMinutesSeconds(double degrees) {
    // Rounds to whole seconds before the split, so carries reach the minutes and degrees. For
    // example, 11.3099° → 40716 s → 11°18′36″.
    const long long totalSeconds = std::llround(degrees * 3600);
    const long long d = totalSeconds / 3600;
    const long long m = totalSeconds % 3600 / 60;
    const long long s = totalSeconds % 60;
    return std::to_string(d) + "°" + std::to_string(m) + "′" + std::to_string(s) + "″";
}

std::optional<KeySize> NormalKeyForBore(double bore) {
    for (const KeyRow& row : kNormalKeys) {
        if (bore > row.from && bore <= row.upTo) {
            return row.key;
        }
    }
    return std::nullopt;
}

int AccuracyGradeForSpeed(double v2) {
    if (v2 <= 3) {
        return 8;
    }
    if (v2 <= 7.5) {
        return 7;
    }
    return 6;
}

double ShaftDiameter(double P, double n) {
    const GeometryProportions& p = kGeometryProportions;
    // Written as negations so that a NaN power or speed also gives 0 instead of a cube root.
    if (!(P > 0) || !(n > 0)) {
        return 0;
    }
    const double minimum = p.shaftFactorC * std::cbrt(P / n) * (1 + p.keywayAllowance);
    // For example, P = 5 and n = 1450 give 110 × ∛0.003448 × 1.05 ≈ 17.45. Then 17.45 ÷ 5 = 3.49
    // rounds up to 4, which gives 20 mm.
    return WholeAtOrAbove(minimum / p.shaftStep) * p.shaftStep;
}

DriveGeometry ComputeDriveGeometry(const DesignRecord& r) {
    const GeometryProportions& p = kGeometryProportions;
    DriveGeometry g;
    g.z1 = r.z1;
    g.z2 = r.z2;
    g.m = asTyped(r.m);
    g.d1 = asTyped(r.d1);
    const double m = g.m;
    const double d1 = g.d1;
    const ThreadsRow& threads = rowForThreads(g.z1);

    g.px = kPi * m;
    g.pz = g.z1 * g.px;
    // When d1 is not positive, γ stays 0 instead of dividing by zero, so cos γ below is 1 and sn1
    // = sx1, mn = m.
    const double gamma = d1 > 0 ? std::atan(g.z1 * m / d1) : 0;
    g.gammaExact = degreesOf(gamma);
    g.gammaText = DegreesMinutesSeconds(g.gammaExact);

    g.ha1 = kAddendumFactor * m;
    g.c = kClearanceFactor * m;
    g.hf1 = g.ha1 + g.c;
    g.h1 = g.ha1 + g.hf1;
    g.da1 = d1 + 2 * g.ha1;
    g.df1 = d1 - 2 * g.hf1;
    g.sx1 = kPi * m / 2;
    g.sn1 = g.sx1 * std::cos(gamma);
    g.mn = m * std::cos(gamma);
    g.alphaN = degreesOf(std::atan(std::tan(radians(kAxialProfileAngle)) * std::cos(gamma)));

    g.d2 = m * g.z2;
    g.ha2 = kAddendumFactor * m;
    g.hf2 = g.ha2 + g.c;
    g.h2 = g.ha2 + g.hf2;
    g.da2 = g.d2 + 2 * g.ha2;
    g.df2 = g.d2 - 2 * g.hf2;
    g.a = (d1 + g.d2) / 2;
    g.rg2 = g.a - g.da2 / 2;
    // For example, with z1 = 2, m = 5 and z2 = 40: d2 = 200, da2 = 210 and de2 = floor(210 + 1.5 ×
    // 5) = 217.
    g.de2 = WholeAtOrBelow(g.da2 + threads.outerK * m);
    g.b2 = WholeAtOrBelow(threads.faceWidthPerDa1 * g.da1);
    // The ratio is capped at 1 so that asin stays defined when b2 exceeds d1, and θ is then 180°.
    g.theta = d1 > 0 ? degreesOf(2 * std::asin(std::min(1.0, g.b2 / d1))) : 0;
    g.b1 = WholeAtOrAbove((threads.lengthA + threads.lengthB * g.z2) * m);
    g.grade = AccuracyGradeForSpeed(asTyped(r.v2));

    // The wheel shaft carries the power P1·η at the wheel speed n2, so its bore is sized from that
    // power and speed, not from the worm's.
    g.wheelBore = ShaftDiameter(asTyped(r.P1) * asTyped(r.eta), asTyped(r.n2));
    g.wheelKey = NormalKeyForBore(g.wheelBore);
    g.wormShaft = ShaftDiameter(asTyped(r.P1), asTyped(r.n1));

    // The hub must stay inside the rim's inner edge, which is the root circle less one rim
    // thickness on each side. So dh is the smaller of 1.6·d rounded up and that edge rounded down.
    const double rimInner = g.df2 - 2 * std::max(p.rimPerModule * m, p.rimMinimum);
    g.blank.rimThickness = std::max(p.rimPerModule * m, p.rimMinimum);
    g.blank.hubDiameter =
        std::min(WholeAtOrAbove(p.hubDiameterPerBore * g.wheelBore), WholeAtOrBelow(rimInner));
    g.blank.hubLength = std::max(WholeAtOrAbove(p.hubLengthPerBore * g.wheelBore), g.b2);
    g.blank.webThickness = std::min(WholeAtOrAbove(p.webPerFaceWidth * g.b2), g.b2);

    // The shoulder rises one step above the shaft end on each side. It is taken up to a multiple
    // of the shaft step but never above the worm's root diameter df1.
    const double step = std::max(p.shoulderStepPerDiameter * g.wormShaft, p.shoulderStepMinimum);
    g.shaft.shoulderDiameter =
        std::min(WholeAtOrAbove((g.wormShaft + 2 * step) / p.shaftStep) * p.shaftStep,
                 WholeAtOrBelow(g.df1));
    // This is half the bearing span less half the threaded length, but never shorter than the
    // shaft diameter. journalLength then adds the shaft end beyond it.
    g.shaft.shoulderLength =
        std::max(WholeAtOrAbove(p.bearingSpanPerD2 * g.d2 / 2 - g.b1 / 2), g.wormShaft);
    g.shaft.journalLength =
        g.shaft.shoulderLength + WholeAtOrAbove(p.shaftEndPerDiameter * g.wormShaft);
    return g;
}
