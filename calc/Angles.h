#pragma once

// π as the method takes it, everywhere.
inline constexpr double kPi = 3.1415926;

inline double radians(double degrees) {
    return degrees * kPi / 180;
}
