/*
 * A fixed table ties each design value's key to the step where it is entered and to the object
 * name of its control; a null name marks a value with no entry control. designControls gives the
 * whole table, and designControl looks up one entry by its key.
 */
#include "designs/DesignControls.h"

#include <algorithm>
#include <array>

namespace {

// Texth serves both hoursPerDay in step 1 and hHeat in step 5; only the step tells the two apart.
constexpr std::array<DesignControl, 27> kControls{{
    {"P1", 1, "TextP1"},
    {"ratio", 1, "Texti"},
    {"n1", 1, "Textn1"},
    {"lifeYears", 1, "TextYear"},
    {"hoursPerDay", 1, "Texth"},
    {"workingCondition", 1, "Combo3"},
    {"loadCharacter", 1, "Combo4"},
    {"wheelMaterial", 1, "Combo1"},
    {"wormMaterial", 1, "Combo2"},
    {"z1", 2, "Textz1"},
    {"eta1d", 2, "Textη1d"},
    {"eta2d", 2, "Textη2d"},
    {"eta3d", 2, "Textη3d"},
    {"KA", 2, "TextKA"},
    {"Kv", 2, "TextKv"},
    {"Kbeta", 2, "TextKβ"},
    {"sigmaH", 3, "TextσH"},
    {"ZE", 3, "TextZE"},
    {"m3q", 3, "Textm3q"},
    {"q", 3, "Textq"},
    {"d1", 3, "Textd1"},
    {"m", 3, "Textm"},
    {"rho", 4, "Textρ1"},
    {"efficiencyClose", 4, nullptr},
    {"YF", 5, "TextYF"},
    {"hHeat", 5, "Texth"},
    {"temperatureAccepted", 5, nullptr},
}};

} // namespace

std::span<const DesignControl> designControls() {
    return kControls;
}

// A linear search that returns the first match, or nullptr for an unknown key.
const DesignControl* designControl(std::string_view key) {
    const auto found =
        std::find_if(kControls.begin(), kControls.end(),
                     [key](const DesignControl& control) { return control.key == key; });
    return found == kControls.end() ? nullptr : &*found;
}
