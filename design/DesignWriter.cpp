#include "DesignWriter.h"

#include <array>

namespace {

struct KeyPlace {
    std::string_view key;
    int step;
};

// The keys in the order of the steps and, in each step, of the entries.
constexpr std::array<KeyPlace, 27> kKeyOrder{{
    {"P1", 1},
    {"ratio", 1},
    {"n1", 1},
    {"lifeYears", 1},
    {"hoursPerDay", 1},
    {"workingCondition", 1},
    {"loadCharacter", 1},
    {"wheelMaterial", 1},
    {"wormMaterial", 1},
    {"z1", 2},
    {"eta1d", 2},
    {"eta2d", 2},
    {"eta3d", 2},
    {"KA", 2},
    {"Kv", 2},
    {"Kbeta", 2},
    {"sigmaH", 3},
    {"ZE", 3},
    {"m3q", 3},
    {"q", 3},
    {"d1", 3},
    {"m", 3},
    {"rho", 4},
    {"efficiencyClose", 4},
    {"YF", 5},
    {"hHeat", 5},
    {"temperatureAccepted", 5},
}};

} // namespace

std::string writeDesign(const DesignTexts& texts, std::string_view version) {
    std::string file = "# 圆柱蜗杆传动设计计算 wormdrive ";
    file += version;
    file += " 设计文件\n";
    int step = 0;
    for (const KeyPlace& place : kKeyOrder) {
        const auto found = texts.find(place.key);
        if (found == texts.end()) {
            continue;
        }
        if (place.step != step) {
            step = place.step;
            file += "\n# 第" + std::to_string(step) + "步\n";
        }
        file += place.key;
        file += " = ";
        file += found->second;
        file += '\n';
    }
    return file;
}
