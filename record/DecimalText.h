#pragma once

#include <string>

// A number as a decimal text: ±d.ddd × 10^exponent, digits without leading or
// trailing zeros (empty for zero). The arithmetic of rounding through text.
struct DecimalText {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }

    // The value rounded to `count` significant digits, halves away from zero.
    static DecimalText fromValue(double value, int count);

    // This text rounded to `places` decimal places, halves away from zero.
    DecimalText roundedToPlaces(int places) const;

    // Plain decimal notation ("-0.0012", "58"); `places` pads the fraction
    // with zeros to that many decimals.
    std::string plain(int places = 0) const;

    // Exponent notation as the platform writes it: "1.234568E+08", "1E-05".
    std::string scientific() const;

    // Read back as a single (infinite beyond the single range).
    float toSingle() const;
};
