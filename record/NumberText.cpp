/*
 * Formats numbers through DecimalText: the seven significant digits are rounded first, and the
 * rounded exponent then picks plain or exponent form.
 */
#include "NumberText.h"

#include "DecimalText.h"

std::string numberText(float value) {
    const DecimalText text = DecimalText::fromValue(value, 7);
    if (text.isZero()) {
        return "0";
    }
    if (text.exponent >= 7 || text.exponent < -4) {
        return text.scientific();
    }
    return text.plain();
}

std::string numberText(std::int16_t value) { return std::to_string(value); }
