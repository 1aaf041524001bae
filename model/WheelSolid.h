#pragma once

#include "design/DriveGeometry.h"

#include <TopoDS_Shape.hxx>

// The wheel as one solid: the rim with z2 teeth whose
// flanks the worm's thread generates in its meshing motion (the hob's
// envelope in planes across the face width), the throat of radius rg2 about
// the worm axis, the outer diameter de2 and the face width b2; the web, the
// hub, the bore and the keyway. The faces are sewn into one shell: no
// boolean meets the teeth.
TopoDS_Shape BuildToothedWheel(const DriveGeometry& g);
