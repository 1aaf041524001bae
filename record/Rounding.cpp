#include "Rounding.h"

#include "DecimalText.h"

#include <cmath>

namespace {
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
} // namespace

float roundSingle(float value, int places) {
    if (!std::isfinite(value)) {
        return value;
    }
    return DecimalText::fromValue(value, kSingleDigits).roundedToPlaces(places).toSingle();
}

float roundDouble(double value, int places) {
    if (!std::isfinite(value)) {
        // Left as it is, so that the range checks of the operations see it.
        return static_cast<float>(value);
    }
    return DecimalText::fromValue(value, kDoubleDigits).roundedToPlaces(places).toSingle();
}

std::string fixedText(float value, int places) {
    return DecimalText::fromValue(value, kSingleDigits).roundedToPlaces(places).plain(places);
}
