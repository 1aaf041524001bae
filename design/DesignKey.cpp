/*
 * Builds the fixed table of the 27 keys a design file may hold, each with its step, its kind, an
 * entry's maximum length, whether it takes "auto", and for lists the item texts taken from the
 * working-condition, load and material tables; find searches that table by name. The table lives
 * in a function-local static built on the first call of all(), so the span and the pointers handed
 * out stay valid for the rest of the program. The list item views point into those tables'
 * strings.
 */
#include "DesignKey.h"

#include "calc/MaterialTables.h"

#include <algorithm>
#include <vector>

namespace {

// Copies a fixed array's item views into a vector; each view still points at the array's own text.
template <std::size_t N>
std::vector<std::string_view> texts(const std::array<std::string_view, N>& items) {
    return {items.begin(), items.end()};
}

// One item per row of the wheel material table, in the table's order; the worm material list below
// is built the same way.
std::vector<std::string_view> wheelMaterialTexts() {
    std::vector<std::string_view> items;
    for (const WheelMaterial& material : kWheelMaterials) {
        items.push_back(material.text);
    }
    return items;
}

std::vector<std::string_view> wormMaterialTexts() {
    std::vector<std::string_view> items;
    for (const WormMaterial& material : kWormMaterials) {
        items.push_back(material.text);
    }
    return items;
}

DesignKey entry(std::string_view name, int step, int maxLength) {
    return {name, step, DesignKeyKind::Entry, maxLength, false, 0, {}};
}

// An entry whose value the program can look up in a table.
DesignKey lookedUpEntry(std::string_view name, int step, int maxLength) {
    return {name, step, DesignKeyKind::Entry, maxLength, true, 0, {}};
}

// Every list stands in step 1; firstPosition is 0 for the two condition lists and 1 for the two
// material lists.
DesignKey list(std::string_view name, int firstPosition, std::vector<std::string_view> items) {
    return {name, 1, DesignKeyKind::List, 0, false, firstPosition, std::move(items)};
}

DesignKey answer(std::string_view name, int step) {
    return {name, step, DesignKeyKind::Answer, 0, false, 0, {}};
}

} // namespace

std::span<const DesignKey> DesignKey::all() {
    // Built once, on the first call, and kept for the life of the program.
    static const std::vector<DesignKey> keys{
        entry("P1", 1, 6),
        entry("ratio", 1, 5),
        entry("n1", 1, 6),
        entry("lifeYears", 1, 5),
        entry("hoursPerDay", 1, 5),
        list("workingCondition", 0, texts(kWorkingConditions)),
        list("loadCharacter", 0, texts(kLoadCharacters)),
        list("wheelMaterial", 1, wheelMaterialTexts()),
        list("wormMaterial", 1, wormMaterialTexts()),
        entry("z1", 2, 2),
        entry("eta1d", 2, 5),
        entry("eta2d", 2, 5),
        entry("eta3d", 2, 5),
        entry("KA", 2, 5),
        entry("Kv", 2, 5),
        entry("Kbeta", 2, 5),
        lookedUpEntry("sigmaH", 3, 6),
        lookedUpEntry("ZE", 3, 4),
        lookedUpEntry("m3q", 3, 8),
        lookedUpEntry("q", 3, 6),
        lookedUpEntry("d1", 3, 6),
        lookedUpEntry("m", 3, 5),
        lookedUpEntry("rho", 4, 6),
        answer("efficiencyClose", 4),
        lookedUpEntry("YF", 5, 5),
        entry("hHeat", 5, 4),
        answer("temperatureAccepted", 5),
    };
    return keys;
}

// A linear, case-sensitive search over the table; "lookedUp" is not a key here, so it returns
// nullptr.
const DesignKey* DesignKey::find(std::string_view name) {
    const auto keys = all();
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [&](const DesignKey& key) { return key.name == name; });
    return found == keys.end() ? nullptr : &*found;
}
