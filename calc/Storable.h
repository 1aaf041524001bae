#pragma once

#include "record/Message.h"

#include <cmath>
#include <limits>
#include <string>

// Whether a computed value can be stored in a single: finite and within range.
inline bool storable(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// The refusal of a result that no single can hold (only extreme entries reach it).
inline Message outOfRange(const std::string& what) {
    return filledMessage(MessageStyle::Exclamation,
                         WD_TR("core", "计算结果超出数值范围，无法计算%1！请检查输入的参数。"),
                         {what});
}

// The refusal of a division by a zero quantity, naming that quantity.
inline Message zeroDivisor(const std::string& quantity, const std::string& what) {
    return filledMessage(MessageStyle::Exclamation, WD_TR("core", "%1为0，无法计算%2！"),
                         {quantity, what});
}
