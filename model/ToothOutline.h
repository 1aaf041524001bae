#pragma once

#include "model/ToothSpaceSection.h"

#include <Geom_BSplineCurve.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

// One tooth's part of the rim's outline in the plane of a tooth-space
// section, from the middle of the space on +Y to the middle of the next,
// going round with the angle: half the root, the left flank up, the tooth's
// top, the next space's right flank down, half its root. Five cubic curves,
// each at parameters that depend only on the number of points, so that the
// same edge of every section has the same knots: a surface through them
// keeps their few poles.
std::vector<Handle(Geom_BSplineCurve)> ToothOutlineCurves(const ToothSpaceSection& s, int z2);

// The five curves as one wire.
TopoDS_Wire ToothOutlineWire(const ToothSpaceSection& s, int z2);
