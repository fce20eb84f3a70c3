#pragma once

#include "common/text.h"

#include <cstdint>

namespace sumlark {

// The decimal number that the text begins with, or 0. Full-width characters count as their ASCII
// twins, no locale plays a part, and a number too large for a double is infinite.
double ToNumber(GbkView text);

GbkText ToText(std::int32_t number);

// Forgives a positive value that lies less than 1e-12 below a whole number.
// Values beyond 32 bits give the nearest limit, and NaN gives 0.
std::int32_t FloorToInt(double value);

// How numbers read from texts are compared.
constexpr bool IsGreater(double a, double b) {
    constexpr double tolerance = 1e-7;
    return a - b > tolerance;
}

} // namespace sumlark
