#include "Rounding.h"

#include "DecimalText.h"

namespace {
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
} // namespace

float roundSingle(float value, int places) {
    return DecimalText::fromValue(value, kSingleDigits).roundedToPlaces(places).toSingle();
}

float roundDouble(double value, int places) {
    return DecimalText::fromValue(value, kDoubleDigits).roundedToPlaces(places).toSingle();
}

std::string fixedText(float value, int places) {
    return DecimalText::fromValue(value, kSingleDigits).roundedToPlaces(places).plain(places);
}
