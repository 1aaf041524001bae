#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The reference tables the engineer reads in steps 3 to 5, as data: the
// pictures draw them and the look-ups read them. Texts are as printed.

// Step 3, elastic coefficient ZE: rows by the material of gear 1, columns by
// the material of gear 2; an empty text is an empty cell.
inline constexpr std::array<std::string_view, 8> kElasticCoefficientColumns{
    "钢", "铸钢", "球墨铸铁", "灰铸铁", "锡青铜", "铸锡青铜", "铸铝青铜", "尼龙"};
struct ElasticCoefficientRow {
    std::string_view material;
    std::array<std::string_view, 8> values;
};
inline constexpr std::array<ElasticCoefficientRow, 4> kElasticCoefficients{{
    {"钢", {"190", "189", "182", "164", "160", "155", "156", "56.4"}},
    {"铸钢", {"", "188", "181", "162", "", "", "", ""}},
    {"球墨铸铁", {"", "", "174", "157", "", "", "", ""}},
    {"灰铸铁", {"", "", "", "145", "", "", "", ""}},
}};
// The columns of the steel row that the three wheel-material groups meet.
inline constexpr std::size_t kGreyCastIronColumn = 3;
inline constexpr std::size_t kTinBronzeColumn = 4;
inline constexpr std::size_t kCastAluminiumBronzeColumn = 6;

// Step 3, basic worm parameters (shaft angle 90°), in table order. A worm
// diameter in brackets is to be avoided where possible.
struct WormParameterRow {
    std::string_view m;       // module, mm
    std::string_view d1;      // worm diameter, mm, "(18)" when bracketed
    std::string_view threads; // the numbers of threads z1 the row serves, "1、2、4"
    std::string_view q;       // diameter factor, three decimals
    std::string_view m3q;     // a whole number
};
inline constexpr std::array<WormParameterRow, 53> kWormParameters{{
    {"1", "18", "1", "18.000", "18"},
    {"1.25", "20", "1", "16.000", "31"},
    {"1.25", "22.4", "1", "17.920", "35"},
    {"1.6", "20", "1、2、4", "12.500", "51"},
    {"1.6", "28", "1", "17.500", "72"},
    {"2", "(18)", "1、2、4", "9.000", "72"},
    {"2", "22.4", "1、2、4", "11.200", "90"},
    {"2", "(28)", "1、2、4", "14.000", "112"},
    {"2", "35.5", "1", "17.750", "142"},
    {"2.5", "(22.4)", "1、2、4", "8.960", "140"},
    {"2.5", "28", "1、2、4、6", "11.200", "175"},
    {"2.5", "(35.5)", "1、2、4", "14.200", "222"},
    {"2.5", "45", "1", "18.000", "281"},
    {"3.15", "(28)", "1、2、4", "8.889", "278"},
    {"3.15", "35.5", "1、2、4、6", "11.270", "352"},
    {"3.15", "(45)", "1、2、4", "14.286", "447"},
    {"3.15", "56", "1", "17.778", "556"},
    {"4", "(31.5)", "1、2、4", "7.875", "504"},
    {"4", "40", "1、2、4、6", "10.000", "640"},
    {"4", "(50)", "1、2、4", "12.500", "800"},
    {"4", "71", "1", "17.750", "1136"},
    {"5", "(40)", "1、2、4", "8.000", "1000"},
    {"5", "50", "1、2、4、6", "10.000", "1250"},
    {"5", "(63)", "1、2、4", "12.600", "1575"},
    {"5", "90", "1", "18.000", "2250"},
    {"6.3", "(50)", "1、2、4", "7.936", "1984"},
    {"6.3", "63", "1、2、4、6", "10.000", "2500"},
    {"6.3", "(80)", "1、2、4", "12.698", "3175"},
    {"6.3", "112", "1", "17.778", "4445"},
    {"8", "(63)", "1、2、4", "7.875", "4032"},
    {"8", "80", "1、2、4、6", "10.000", "5120"},
    {"8", "(100)", "1、2、4", "12.500", "6400"},
    {"8", "140", "1", "17.500", "8960"},
    {"10", "(71)", "1、2、4", "7.100", "7100"},
    {"10", "90", "1、2、4、6", "9.000", "9000"},
    {"10", "(112)", "1、2、4", "11.200", "11200"},
    {"10", "160", "1", "16.000", "16000"},
    {"12.5", "(90)", "1、2、4", "7.200", "14062"},
    {"12.5", "112", "1、2、4", "8.960", "17500"},
    {"12.5", "(140)", "1、2、4", "11.200", "21875"},
    {"12.5", "200", "1", "16.000", "31250"},
    {"16", "(112)", "1、2、4", "7.000", "28672"},
    {"16", "140", "1、2、4", "8.750", "35840"},
    {"16", "(180)", "1、2、4", "11.250", "46080"},
    {"16", "250", "1", "15.625", "64000"},
    {"20", "(140)", "1、2、4", "7.000", "56000"},
    {"20", "160", "1、2、4", "8.000", "64000"},
    {"20", "(224)", "1、2、4", "11.200", "89600"},
    {"20", "315", "1", "15.750", "126000"},
    {"25", "(180)", "1、2、4", "7.200", "112500"},
    {"25", "200", "1、2、4", "8.000", "125000"},
    {"25", "(280)", "1、2、4", "11.200", "175000"},
    {"25", "400", "1", "16.000", "250000"},
}};

// Step 4, equivalent friction angle ρ′ by sliding speed, in degrees and
// minutes. Columns: tin bronze against worms of at least and below 45HRC,
// tin-free bronze against the harder worms, grey cast iron against both.
struct FrictionAngle {
    int degrees = 0;
    int minutes = 0;
};
struct FrictionAngleRow {
    std::string_view vs; // m/s
    std::array<std::optional<FrictionAngle>, 5> angles;
};
enum FrictionAngleColumn : std::size_t {
    kTinBronzeHard,
    kTinBronzeSoft,
    kTinFreeBronzeHard,
    kGreyCastIronHard,
    kGreyCastIronSoft,
};
inline constexpr std::array<FrictionAngleRow, 13> kFrictionAngles{{
    {"0.25", {{{{3, 43}}, {{4, 17}}, {{5, 43}}, {{5, 43}}, {{6, 51}}}}},
    {"0.50", {{{{3, 9}}, {{3, 43}}, {{5, 9}}, {{5, 9}}, {{5, 43}}}}},
    {"1.0", {{{{2, 35}}, {{3, 9}}, {{4, 0}}, {{4, 0}}, {{5, 9}}}}},
    {"1.5", {{{{2, 17}}, {{2, 52}}, {{3, 43}}, {{3, 43}}, {{4, 34}}}}},
    {"2.0", {{{{2, 0}}, {{2, 35}}, {{3, 9}}, {{3, 9}}, {{4, 0}}}}},
    {"2.5", {{{{1, 43}}, {{2, 17}}, {{2, 52}}, {}, {}}}},
    {"3.0", {{{{1, 36}}, {{2, 0}}, {{2, 35}}, {}, {}}}},
    {"4.0", {{{{1, 22}}, {{1, 47}}, {{2, 17}}, {}, {}}}},
    {"5.0", {{{{1, 16}}, {{1, 40}}, {{2, 0}}, {}, {}}}},
    {"8.0", {{{{1, 2}}, {{1, 29}}, {{1, 43}}, {}, {}}}},
    {"10", {{{{0, 55}}, {{1, 22}}, {}, {}, {}}}},
    {"15", {{{{0, 48}}, {{1, 9}}, {}, {}, {}}}},
    {"24", {{{{0, 45}}, {}, {}, {}, {}}}},
}};
// As printed: "3°09′".
std::string frictionAngleText(const FrictionAngle& angle);

// Step 5, tooth form factor YF of the wheel by its equivalent number of teeth
// Zv, in ascending Zv; printed as four pairs of columns read down.
struct FormFactorRow {
    std::string_view Zv;
    std::string_view YF;
};
inline constexpr std::array<FormFactorRow, 16> kFormFactors{{
    {"20", "2.24"},
    {"24", "2.12"},
    {"26", "2.10"},
    {"28", "2.04"},
    {"30", "1.99"},
    {"32", "1.94"},
    {"35", "1.86"},
    {"37", "1.82"},
    {"40", "1.76"},
    {"45", "1.68"},
    {"50", "1.64"},
    {"60", "1.59"},
    {"80", "1.52"},
    {"100", "1.47"},
    {"150", "1.44"},
    {"300", "1.40"},
}};
