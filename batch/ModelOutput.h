#pragma once

#include "design/DesignResult.h"
#include "modules/ModelModule.h"

#include <QByteArray>

// The STEP file of a complete design's worm, wheel or both, built by the
// model module. Volume and mass of each part go to standard error, and the
// progress too when standard error is a terminal; on failure the reason goes
// there and the bytes are empty.
QByteArray ModelStepBytes(const ModelModule& module, const DesignResult& result, bool worm,
                          bool wheel);
