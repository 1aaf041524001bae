#pragma once

#include <string_view>

// The number of the longest leading decimal part of an entry text (digits
// with at most one point, blanks skipped); 0 when there is none.
double entryValue(std::string_view text);

// entryValue as it is stored in a record field: rounded to the nearest
// single, and held to the largest finite single for texts longer than any
// entry can hold.
float entrySingle(std::string_view text);
