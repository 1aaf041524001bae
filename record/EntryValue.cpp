/*
 * Reads the leading number of an entry text by keeping digits and the first point, skipping blanks
 * and stopping at any other character, then parsing what was kept as a double; entrySingle narrows
 * that to a float.
 */
#include "EntryValue.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

double entryValue(std::string_view text) {
    std::string number;
    bool point = false;
    bool digit = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        if (c >= '0' && c <= '9') {
            number.push_back(c);
            digit = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else {
            // A second point or a sign also ends the number: "12.3.4" reads as 12.3, and "-5"
            // reads as 0.
            break;
        }
    }
    // Text with only a point, such as ".", gives 0.
    if (!digit) {
        return 0;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Hundreds of digits: beyond any double; tiny fractions read as 0.
        return number.find('.') < number.find_first_of("123456789")
                   ? 0.0
                   : std::numeric_limits<double>::max();
    }
    return value;
}

float entrySingle(std::string_view text) {
    const double value = entryValue(text);
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(value > largest ? largest : value);
}
