#pragma once

#include <cstdint>
#include <string>

// The one set of design quantities that every step shares. All numbers start
// at 0 and nothing ever resets them; each field has exactly one writing step.
struct DesignRecord {
    float P1 = 0;          // input power, kW
    float n1 = 0;          // worm speed, r/min
    float n2 = 0;          // wheel speed, r/min
    float ratio = 0;       // transmission ratio i
    float lifeYears = 0;   // expected service life, years
    float hoursPerDay = 0; // daily working time, h
    float sigmaB = 0;      // tensile strength of the wheel material, MPa
    float sigmaS = 0;      // yield point of the wheel material (bronzes), MPa
    float sigmaBB = 0;     // bending strength of the wheel material (grey cast iron), MPa
    std::string wormHardness;
    std::int16_t vsAllow = 0; // allowable sliding speed, m/s
    std::int16_t z1 = 0;      // worm threads
    std::int16_t z2 = 0;      // wheel teeth
    float T2 = 0;             // working torque of the wheel, N·mm
    float eta1d = 0;          // estimated mesh efficiency
    float eta2d = 0;          // chosen bearing efficiency
    float eta3d = 0;          // chosen oil-churning efficiency
    float K = 0;              // load factor
    float KA = 0;             // application factor
    float Kv = 0;             // dynamic load factor
    float Kbeta = 0;          // load distribution factor
    float sigmaH = 0;         // allowable contact stress [σH], MPa
    float sigmaHLow = 0;      // admissible [σH] range (tin bronzes), MPa
    float sigmaHHigh = 0;
    float cycles = 0;  // stress cycles N of the wheel
    float m3qMin = 0;  // required minimum of m³q, mm³
    float coefZ1 = 0;  // factor of the required m³q chosen by z1
    float ZE = 0;      // elastic coefficient
    float q = 0;       // worm diameter factor
    float m = 0;       // module, mm
    float d1 = 0;      // worm reference diameter, mm
    float d2 = 0;      // wheel reference diameter, mm
    float v2 = 0;      // wheel peripheral speed, m/s
    float vs = 0;      // sliding speed, m/s
    float gamma = 0;   // lead angle, degrees
    float rho = 0;     // equivalent friction angle ρ′, degrees
    float eta1 = 0;    // mesh efficiency from γ and ρ′
    float eta2 = 0;    // bearing efficiency used in step 4
    float eta3 = 0;    // churning efficiency used in step 4
    float eta = 0;     // total efficiency
    float a = 0;       // centre distance, mm
    float da1 = 0;     // worm tip diameter, mm
    float da2 = 0;     // wheel throat diameter, mm
    float Zv = 0;      // equivalent number of wheel teeth
    float Ygamma = 0;  // helix angle factor Yγ
    float YF = 0;      // tooth form factor
    float sigmaF = 0;  // bending stress σF, MPa
    float sigmaFAllow = 0; // allowable bending stress [σF], MPa
    float hHeat = 0;   // surface heat transfer coefficient h, W/(m²·K)
    float A = 0;       // heat-dissipating surface of the housing, m²
    float deltaT = 0;  // oil temperature rise Δt, ℃

    bool operator==(const DesignRecord&) const = default;
};
