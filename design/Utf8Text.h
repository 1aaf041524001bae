#pragma once

#include <string>
#include <string_view>

// The few things the design reader does with UTF-8 text, without a text library.

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool isUtf8(std::string_view bytes);

// The text without the white space at either end (the Unicode spaces, the
// ideographic space U+3000 included). The text must be UTF-8.
std::string_view trimmedText(std::string_view text);

// A piece of input as an error may quote it: its first 40 characters, each
// control, format or private-use character written "?", and "…" when cut.
std::string shownText(std::string_view text);
