#include "DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Adds one unit in the last place of `digits`; returns true when the carry ran
// out of the front (999 → 000 with a carry).
bool incrementLast(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

void trimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

// Keeps the first `keep` digits of `text`, rounding half away from zero on the
// digit that follows them.
DecimalText roundDigits(DecimalText text, std::size_t keep) {
    if (keep >= text.digits.size()) {
        return text;
    }
    const bool up = text.digits[keep] >= '5';
    text.digits.resize(keep);
    if (up && incrementLast(text.digits)) {
        text.digits.insert(text.digits.begin(), '1');
        text.digits.pop_back();
        ++text.exponent;
    }
    trimTrailingZeros(text.digits);
    if (text.digits.empty()) {
        text = DecimalText{};
    }
    return text;
}

} // namespace

DecimalText DecimalText::fromValue(double value, int count) {
    DecimalText text;
    // A non-finite value has no decimal text; the callers keep it apart.
    if (value == 0 || count <= 0 || !std::isfinite(value)) {
        return text;
    }
    // Thirty digits beyond the ones kept decide the rounding of a half exactly
    // for every single and for any double but those within 10^-30 of a half.
    char buffer[96];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, count + 30);
    const char* p = buffer;
    if (*p == '-') {
        text.negative = true;
        ++p;
    }
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            text.digits.push_back(*p);
        }
    }
    // The text is not terminated: read the exponent up to its end only.
    const char* exponentText = p + 1;
    if (exponentText != result.ptr && *exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, result.ptr, text.exponent);
    const bool negative = text.negative;
    text = roundDigits(std::move(text), static_cast<std::size_t>(count));
    text.negative = negative && !text.isZero();
    return text;
}

DecimalText DecimalText::roundedToPlaces(int places) const {
    if (isZero()) {
        return *this;
    }
    const int keep = exponent + 1 + places;
    if (keep < 0) {
        return {};
    }
    if (keep == 0) {
        // The first digit is the first one dropped.
        if (digits[0] < '5') {
            return {};
        }
        return {negative, "1", -places};
    }
    DecimalText rounded = roundDigits(*this, static_cast<std::size_t>(keep));
    rounded.negative = negative && !rounded.isZero();
    return rounded;
}

std::string DecimalText::plain(int places) const {
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const auto wholeCount = static_cast<std::size_t>(exponent) + 1;
        whole = digits.substr(0, wholeCount);
        whole.resize(wholeCount, '0');
        if (digits.size() > wholeCount) {
            fraction = digits.substr(wholeCount);
        }
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (isZero()) {
        whole = "0";
        fraction.clear();
    }
    if (fraction.size() < static_cast<std::size_t>(places)) {
        fraction.resize(static_cast<std::size_t>(places), '0');
    }
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string DecimalText::scientific() const {
    std::string out = negative ? "-" : "";
    out += digits.empty() ? "0" : digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

float DecimalText::toSingle() const {
    const std::string text = plain();
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the range of a single: infinity, or zero for the tiny values
        // that the rounding to places cannot produce anyway.
        const bool huge = exponent > 0;
        value = huge ? std::numeric_limits<float>::infinity() : 0.0f;
        if (negative) {
            value = -value;
        }
    }
    return value;
}
