#pragma once

#include <string_view>

enum class KeyVerdict { Accept, Refuse };

// Key codes the filter knows by name.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyCtrlBackspace = 127;
inline constexpr int kKeyPoint = 46;

// Whether a typed character may reach a numeric entry holding entryText:
// digits, backspace, character 127 and the first point of a non-empty text.
// The entry becomes read-only on Refuse and editable on Accept, and stays so
// until the next typed character.
KeyVerdict FilterNumericKey(std::string_view entryText, int key);
