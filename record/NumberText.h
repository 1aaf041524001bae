#pragma once

#include <cstdint>
#include <string>

// The text of a single: seven significant digits, halves away from zero, no
// trailing zeros or point, leading zero kept (0.89); from 10^7 on, and below
// 10^-4, in exponent form (1.234568E+08, 1.5E-05).
std::string numberText(float value);

// The text of a 16-bit integer: plain decimal.
std::string numberText(std::int16_t value);
