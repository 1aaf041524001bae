/*
 * Maps one-based list positions to wheel-material groups and to the texts that the step 1 lists
 * show. Position 0 yields the list heading, and any position outside 0 to the table size yields an
 * empty view.
 */
#include "MaterialTables.h"

WheelGroup wheelGroup(int wheelMaterialIndex) {
    if (wheelMaterialIndex >= 1 && wheelMaterialIndex <= 5) {
        return WheelGroup::TinBronze;
    }
    if (wheelMaterialIndex >= 6 && wheelMaterialIndex <= 8) {
        return WheelGroup::AluminiumIronBronze;
    }
    if (wheelMaterialIndex >= 9 && wheelMaterialIndex <= 10) {
        return WheelGroup::GreyCastIron;
    }
    return WheelGroup::None;
}

std::string_view wheelMaterialItem(int position) {
    if (position >= 1 && position <= static_cast<int>(kWheelMaterials.size())) {
        // Position p reads entry p − 1 because the heading takes position 0; e.g. 9 gives the
        // HT200 text and 11 gives an empty view.
        return kWheelMaterials[static_cast<std::size_t>(position - 1)].text;
    }
    return position == 0 ? kWheelMaterialHeading : std::string_view{};
}

std::string_view wormMaterialItem(int position) {
    if (position >= 1 && position <= static_cast<int>(kWormMaterials.size())) {
        return kWormMaterials[static_cast<std::size_t>(position - 1)].text;
    }
    return position == 0 ? kWormMaterialHeading : std::string_view{};
}
