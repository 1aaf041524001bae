#pragma once

#include <map>
#include <string>
#include <string_view>

// The texts of a design by key ("P1", "wheelMaterial", "efficiencyClose", ...):
// an entry's text as typed, a list's item text, "yes" or "no" for an answer.
using DesignTexts = std::map<std::string, std::string, std::less<>>;

// The design file of `texts`: UTF-8, a "#" line naming the product and
// `version`, then one "key = value" line for each key given, in the order of
// the steps and of the entries in each step, each step under a "#" heading.
// A "lookedUp" text (keys separated by blanks) becomes the lookedUp line at
// the end. Keys this system does not know are left out. Lines end with LF.
std::string writeDesign(const DesignTexts& texts, std::string_view version);
