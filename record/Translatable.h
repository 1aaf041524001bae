#pragma once

#include <string>
#include <string_view>
#include <utility>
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

// A text for the engineer as the core wrote it, with what a front end needs
// to show it in its own language: the marked template it was filled from and
// the arguments (numbers, or texts marked on their own such as a material's
// name). A text without a template is a marked text itself, or one that
// needs no translation (a number with its unit, a symbol).
struct TranslatableText {
    std::string text; // as the Chinese interface shows it
    const char* source = nullptr;
    std::vector<std::string> args{};

    TranslatableText() = default;
    TranslatableText(const char* marked) : text(marked) {}
    TranslatableText(std::string plain) : text(std::move(plain)) {}
    TranslatableText(std::string filled, const char* from, std::vector<std::string> with)
        : text(std::move(filled)), source(from), args(std::move(with)) {}

    bool empty() const { return text.empty(); }
    // Two texts are the same when they say the same.
    bool operator==(const TranslatableText& other) const { return text == other.text; }
};

// A text filled from a marked template.
TranslatableText filledText(const char* source, std::vector<std::string> args);
