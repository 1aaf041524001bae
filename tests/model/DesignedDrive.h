#pragma once

#include "design/DriveGeometry.h"

// The geometry of the closed drive of the batch tests, as the design gives
// it; all zero when the design does not complete.
DriveGeometry DesignedClosedDrive();
