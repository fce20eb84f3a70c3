/*
 * Produces pseudo-random numbers from one shared state, so equal seeds give equal sequences.
 */
#include "common/random.h"

#include <algorithm>

namespace sumlark {
namespace {

std::uint32_t state = 1;

std::uint32_t NextRandom() {
    state = state * 214013U + 2531011U;
    return (state >> 16) & 0x7FFFU;
}

} // namespace

void SeedRandom(std::uint32_t seed) {
    state = seed;
}

std::int32_t RandomInRange(std::int32_t from, std::int32_t to) {
    const auto [low, high] = std::minmax({std::max(from, 0), std::max(to, 0)});
    if (low == high) {
        return low;
    }
    // Unsigned, because 0 to 2147483647 makes 2147483648 choices, one more than a signed 32-bit
    // integer holds.
    const std::uint32_t choices = static_cast<std::uint32_t>(high - low) + 1;
    return low + static_cast<std::int32_t>(NextRandom() % choices);
}

} // namespace sumlark
