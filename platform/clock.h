#pragma once

#include <chrono>
#include <cstdint>

namespace sumlark {

// Moves in steps of about 16 ms and wraps after 49.7 days.
std::uint32_t UptimeMs();

std::chrono::local_seconds LocalTime();

// Handles no messages meanwhile. A negative time counts as 0.
void SleepMs(std::int32_t milliseconds);

} // namespace sumlark
