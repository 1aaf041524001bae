#pragma once

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include <vector>

// The surface through section curves that share their degree and knots, the
// k-th curve at v = v[k] (rising): in u the curves' own poles and knots, in v
// one polynomial span through all sections (degree: their count less one),
// each row of poles interpolated across the sections. One span keeps the
// surface light for every later evaluation (volumes, booleans, the STEP
// file); sections spread as Chebyshev points keep the polynomial from
// swinging between them. The boundaries at the first and last v are the
// first and last curves themselves, and the boundaries in u of two surfaces
// whose sections share their end points are the same curve.
Handle(Geom_BSplineSurface) SkinnedSurface(const std::vector<Handle(Geom_BSplineCurve)>& sections,
                                           const std::vector<double>& v);

// n section positions from v0 to v1, the ends included, closer together
// towards the ends (Chebyshev–Lobatto points).
std::vector<double> SectionPositions(double v0, double v1, int n);
