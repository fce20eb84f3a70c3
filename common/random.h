#pragma once

#include <cstdint>

namespace sumlark {

void SeedRandom(std::uint32_t seed);

// Both bounds are included, in either order, and a negative one counts as 0. Equal bounds take no
// number from the sequence. Its numbers have 15 bits, so no result is more than 32,767 above the
// lower bound.
std::int32_t RandomInRange(std::int32_t from, std::int32_t to);

} // namespace sumlark
