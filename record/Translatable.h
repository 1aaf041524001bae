#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text the engineer reads is written here in Chinese, the language the
// program shows by default. WD_TR marks such a text for translation: lupdate
// reads it as QT_TRANSLATE_NOOP (context, text), so the text goes into the
// translation files, while the core keeps the Chinese text itself. A text
// with numbers is a template with %1, %2 ... where the numbers go; the front
// ends translate the template and fill in the same arguments.
#define WD_TR(context, text) text

// The context of the core's texts, so that a front end finds the translation
// of any of them by its Chinese text alone.
inline constexpr const char* kCoreTexts = "core";

// `source` with %1 ... %9 replaced by the arguments (a placeholder without an
// argument stays as it is).
std::string fillTemplate(std::string_view source, const std::vector<std::string>& args);
