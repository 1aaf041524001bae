#include "ReferenceTables.h"

// Minutes below 10 get one leading zero; degrees stay unpadded, so {0, 55} gives 0°55′.
std::string frictionAngleText(const FrictionAngle& angle) {
    const std::string minutes = std::to_string(angle.minutes);
    return std::to_string(angle.degrees) + "°" + (angle.minutes < 10 ? "0" : "") + minutes + "′";
}
