#pragma once

#include <string>

// Rounding through text: the value is written as the platform writes a number
// (a single with 7 significant digits, a double with 15), that decimal text is
// rounded to the given number of decimal places with halves away from zero,
// and read back as a single. So 1.005 computed in double gives 1.01.
// The result is infinite only when the rounded value exceeds the single range.
float roundSingle(float value, int places);
float roundDouble(double value, int places);

// A single written with exactly the given number of decimals (the pattern
// "0.000" for three), rounded through its 7-digit text as above.
std::string fixedText(float value, int places);
