#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "record/Translatable.h"

// The fixed tables of step 1. Position 0 of each list is its heading (or its
// first item); the material tables below hold positions 1 and on.

struct WheelMaterial {
    std::string_view text;
    float sigmaB;
    std::optional<float> sigmaS;  // not written when absent
    std::optional<float> sigmaBB; // not written when absent
    std::int16_t vsAllow;
};

inline constexpr std::string_view kWheelMaterialHeading = WD_TR("core", "常用蜗轮材料");
inline constexpr std::array<WheelMaterial, 10> kWheelMaterials{{
    {WD_TR("core", "CuSn10P1砂型"), 220, 140, std::nullopt, 12},
    {WD_TR("core", "CuSn10P1金属型"), 250, 220, std::nullopt, 26},
    {WD_TR("core", "CuSn5Pb5Zn5砂型"), 180, 80, std::nullopt, 10},
    {WD_TR("core", "CuSn5Pb5Zn5金属型"), 200, 80, std::nullopt, 12},
    {WD_TR("core", "CuSn5Pb5Zn5离心型"), 200, 90, std::nullopt, 12},
    {WD_TR("core", "CuAl10Fe3Mn2砂型"), 400, 200, std::nullopt, 8},
    {WD_TR("core", "CuAl10Fe3Mn2金属型"), 500, 200, std::nullopt, 8},
    {WD_TR("core", "CuAl10Fe3Mn2离心型"), 500, std::nullopt, std::nullopt, 8},
    {WD_TR("core", "HT200砂型"), 200, std::nullopt, 400, 2},
    {WD_TR("core", "HT150砂型"), 150, std::nullopt, 330, 2},
}};

struct WormMaterial {
    std::string_view text;
    std::string_view hardness;
};

inline constexpr std::string_view kWormMaterialHeading = WD_TR("core", "主要蜗杆材料及工艺要求");
inline constexpr std::array<WormMaterial, 3> kWormMaterials{{
    {WD_TR("core", "40 45 40Cr 40CrNi 42SiMn 表面淬火"), "(45～55)HRC"},
    {WD_TR("core", "20Cr 20CrMnTi 12CrNi3A表面渗碳淬火"), "(56～63)HRC"},
    {WD_TR("core", "45 调质处理"), "≤270HBS"},
}};

inline constexpr std::array<std::string_view, 2> kWorkingConditions{WD_TR("core", "开式传动"),
                                                                    WD_TR("core", "闭式传动")};
inline constexpr int kClosedDrive = 1;

inline constexpr std::array<std::string_view, 3> kLoadCharacters{
    WD_TR("core", "载荷均匀"), WD_TR("core", "中等冲击"), WD_TR("core", "严重冲击")};
inline constexpr int kHeavyShock = 2;

// The wheel-material groups by list position (1–5, 6–8, 9–10).
enum class WheelGroup { None, TinBronze, AluminiumIronBronze, GreyCastIron };
WheelGroup wheelGroup(int wheelMaterialIndex);

// The list texts in list order, headings included: what the step 1 lists show.
std::string_view wheelMaterialItem(int position); // 0 heading, 1–10 materials
std::string_view wormMaterialItem(int position);  // 0 heading, 1–3 materials
