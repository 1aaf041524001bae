#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

// The pieces of the JSON the batch front end writes by hand, so that every
// number keeps the digits of its number text.

// A UTF-8 text as a JSON string, control characters escaped.
QByteArray jsonString(const std::string& text);

// A single as its number text: the digits the parameter list shows; null
// when it is not finite.
QByteArray jsonNumber(float value);

QByteArray jsonNumber(std::int16_t value);

// A size computed in double, rounded to four decimals, without trailing zeros.
QByteArray jsonRounded(double value);
