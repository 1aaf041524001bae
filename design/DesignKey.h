#pragma once

#include <span>
#include <string_view>
#include <vector>

// What a key of a design file holds.
enum class DesignKeyKind {
    Entry,  // the text typed into an entry: digits and at most one point, or "auto"
    List,   // a list item, by its text or its position
    Answer, // "yes" or "no": the answer to a question box
};

// One key of a design file: the entry, list or question of a step window it stands for.
struct DesignKey {
    std::string_view name;
    int step = 0;
    DesignKeyKind kind = DesignKeyKind::Entry;
    int maxLength = 0;                   // entries: the entry's maximum length
    bool takesAuto = false;              // entries: "auto" leaves the value to the table look-up
    int firstPosition = 0;               // lists: the position of the first item that may be chosen
    std::vector<std::string_view> items; // lists: the item texts from firstPosition on

    // The key of that name, or nullptr when there is none.
    static const DesignKey* find(std::string_view name);
    static std::span<const DesignKey> all();
};

// The value that leaves an entry to the table look-up.
inline constexpr std::string_view kAutoValue = "auto";

// The line of a design file that names the entries whose texts were looked up
// in the tables ("lookedUp = sigmaH ZE rho YF"): the texts themselves stand on
// their own lines, so the file reproduces the design exactly, and the sheet
// names the tables they came from.
inline constexpr std::string_view kLookedUpKey = "lookedUp";
