#pragma once

#include "model/DriveSolids.h"

#include <QString>
#include <QtGlobal>

#include <map>

// What the tests of the drive's solids share: each drive's worm and wheel built once a run,
// found again by its name.

struct Built {
    DriveGeometry g;
    DriveSolids solids;
};

inline const Built& BuiltDrive(const QString& name, const DriveGeometry& g) {
    static std::map<QString, Built> built;
    auto found = built.find(name);
    if (found == built.end()) {
        found = built.emplace(name, Built{g, BuildDriveSolids(g, {})}).first;
        qInfo("%s: worm %.2f s, wheel %.2f s", qPrintable(name), found->second.solids.seconds.worm,
              found->second.solids.seconds.wheel);
    }
    return found->second;
}
