/*
 * Fills the %1 to %9 placeholders of a template and pairs the filled text with its template and
 * arguments.
 */
#include "Translatable.h"

std::string fillTemplate(std::string_view source, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Only one digit is read after %, so %10 becomes argument 1 followed by 0; with one
        // argument, %2 is copied as it stands.
        if (source[i] == '%' && i + 1 < source.size() && source[i + 1] >= '1' &&
            source[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(source[i + 1] - '1');
            if (index < args.size()) {
                filled += args[index];
                ++i;
                continue;
            }
        }
        filled += source[i];
    }
    return filled;
}

TranslatableText filledText(const char* source, std::vector<std::string> args) {
    std::string text = fillTemplate(source, args);
    return {std::move(text), source, std::move(args)};
}
