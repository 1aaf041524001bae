#pragma once

#include "design/DriveGeometry.h"

#include <TopoDS_Shape.hxx>

// The worm as one solid in the drive's coordinates: z1 right-hand ZA threads
// (straight axial flanks at αx = 20°, sx1 on d1, tip da1, root df1) over the
// threaded length b1 centred on x = 0, and the shaft ends with their shoulders.
TopoDS_Shape BuildWormSolid(const DriveGeometry& g);
