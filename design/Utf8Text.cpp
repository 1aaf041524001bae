/*
 * Decodes UTF-8 one character at a time with characterAt, which the three public functions share.
 * characterAt returns length 0 for an invalid lead byte, a truncated sequence, an overlong form, a
 * surrogate or anything above U+10FFFF. isUtf8 walks the whole text and trimmedText skips spaces
 * from the front while remembering where the last non-space ends. shownText copies at most 40
 * characters, writing each invalid byte or unprintable character as "?".
 */
#include "Utf8Text.h"

#include <cstddef>

namespace {

// One character of well-formed UTF-8 text: its code point and its length in bytes.
struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};

// The character at `at`, or a length of 0 when the bytes there are not UTF-8.
Character characterAt(std::string_view text, std::size_t at) {
    // Offsets are relative to at; continuation bytes are read only after the length check below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    // smallest is the lowest code point that needs this length, so anything below it is overlong:
    // C0 80 decodes to 0, under 0x80, and is rejected.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        // Each continuation byte adds six bits. Example: E4 B8 AD gives 0x4, then 0x138, then
        // 0x4E2D.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

bool isSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Controls, the invisible format characters, private use and non-characters.
bool isPrintable(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool format = c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
                        (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
    // Every code point from U+F0000 up falls into planes 15 and 16 and counts as private use.
    const bool privateUse = (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
    // The mask test catches the last two code points of every plane, such as U+FFFE and U+1FFFF.
    const bool nonCharacter = (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF);
    return !control && !format && !privateUse && !nonCharacter;
}

} // namespace

bool isUtf8(std::string_view bytes) {
    // Empty input passes, since the loop never runs.
    for (std::size_t at = 0; at < bytes.size();) {
        const Character c = characterAt(bytes, at);
        if (c.length == 0) {
            return false;
        }
        at += c.length;
    }
    return true;
}

std::string_view trimmedText(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Character c = characterAt(text, begin);
        // An invalid byte also stops the front scan, so it counts as the start of the text.
        if (c.length == 0 || !isSpace(c.code)) {
            break;
        }
        begin += c.length;
    }
    std::size_t end = begin;
    // end marks the byte just past the last non-space. Example: "  ab  " gives begin 2, end 4 and
    // so "ab"; all-space text gives end = begin and an empty result. Scanning stops at the first
    // invalid byte, so nothing after it is kept.
    for (std::size_t at = begin; at < text.size();) {
        const Character c = characterAt(text, at);
        if (c.length == 0) {
            break;
        }
        at += c.length;
        if (!isSpace(c.code)) {
            end = at;
        }
    }
    return text.substr(begin, end - begin);
}

std::string shownText(std::string_view text) {
    constexpr int kShownLength = 40;
    std::string shown;
    std::size_t at = 0;
    // count counts characters, and each invalid byte counts as one character and advances by one
    // byte.
    for (int count = 0; at < text.size() && count < kShownLength; ++count) {
        const Character c = characterAt(text, at);
        if (c.length == 0) {
            shown += '?';
            ++at;
            continue;
        }
        shown += isPrintable(c.code) ? text.substr(at, c.length) : std::string_view("?");
        at += c.length;
    }
    // The ellipsis is added only when input is left over after 40 characters.
    if (at < text.size()) {
        shown += "…";
    }
    return shown;
}
