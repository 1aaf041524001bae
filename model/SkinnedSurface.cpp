/*
 * Builds one B-spline surface through compatible section curves. It solves the Bernstein
 * interpolation matrix once and reuses it for every row of poles and each coordinate. The u
 * direction keeps the first curve's knots, multiplicities and degree. The second function gives
 * the section positions at which callers sample their curves.
 */
#include "model/SkinnedSurface.h"
#include "model/ModelFailure.h"

#include <PLib.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>

Handle(Geom_BSplineSurface) SkinnedSurface(const std::vector<Handle(Geom_BSplineCurve)>& sections,
                                           const std::vector<double>& v) {
    const Handle(Geom_BSplineCurve)& first = sections.front();
    const int nu = first->NbPoles();
    const int nv = int(sections.size());
    // Only the knot count is compared; the first curve's knot values and multiplicities are used
    // for every section. Rational curves are refused, because only the poles are carried into the
    // surface.
    for (const Handle(Geom_BSplineCurve) & c : sections) {
        if (c->NbPoles() != nu || c->Degree() != first->Degree() || c->IsRational() ||
            c->NbKnots() != first->NbKnots()) {
            throw ModelFailure(WD_TR("core", "蜗轮齿面截面曲线不相容"));
        }
    }
    // The Bernstein polynomials of degree nv − 1 at the sections.
    const int degree = nv - 1;
    math_Matrix bernstein(1, nv, 1, nv);
    for (int k = 0; k < nv; ++k) {
        // Maps v[k] into 0…1; it needs v.back() ≠ v.front(), so at least two distinct sections.
        const double t = (v[k] - v.front()) / (v.back() - v.front());
        for (int j = 0; j <= degree; ++j) {
            bernstein(k + 1, j + 1) =
                PLib::Bin(degree, j) * std::pow(t, j) * std::pow(1 - t, degree - j);
        }
    }
    // One factorisation of the nv × nv matrix serves all the solves below.
    const math_Gauss solve(bernstein);
    if (!solve.IsDone()) {
        throw ModelFailure(WD_TR("core", "蜗轮齿面插值失败"));
    }
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    math_Vector given(1, nv);
    math_Vector found(1, nv);
    for (int i = 1; i <= nu; ++i) {
        // Holds at most 64 sections per coordinate.
        double xyz[3][64];
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < nv; ++k) {
                given(k + 1) = sections[k]->Pole(i).Coord(c + 1);
            }
            // Finds the v-direction control points whose Bernstein combination passes through the
            // k-th section's pole at each v[k].
            solve.Solve(given, found);
            for (int k = 0; k < nv; ++k) {
                xyz[c][k] = found(k + 1);
            }
        }
        for (int k = 0; k < nv; ++k) {
            poles.SetValue(i, k + 1, gp_Pnt(xyz[0][k], xyz[1][k], xyz[2][k]));
        }
    }
    // One span in v: knots v0 and v1, each of multiplicity nv = degree + 1, which gives a single
    // Bézier span.
    TColStd_Array1OfReal vKnots(1, 2);
    vKnots(1) = v.front();
    vKnots(2) = v.back();
    TColStd_Array1OfInteger vMults(1, 2);
    vMults.Init(nv);
    return new Geom_BSplineSurface(poles, first->Knots(), vKnots, first->Multiplicities(), vMults,
                                   first->Degree(), degree);
}

std::vector<double> SectionPositions(double v0, double v1, int n) {
    std::vector<double> v;
    for (int k = 0; k < n; ++k) {
        // With n = 5 and v from 0 to 10, c is −1, −0.707, 0, 0.707, 1, which gives 0, 1.46, 5,
        // 8.54, 10; n must be at least 2.
        const double c = -std::cos(std::numbers::pi * k / (n - 1)); // −1 … 1
        v.push_back(v0 + (v1 - v0) * (c + 1) / 2);
    }
    // Sets the ends exactly, so that rounding in the cosine cannot move the boundary sections off
    // v0 and v1.
    v.front() = v0;
    v.back() = v1;
    return v;
}
