#pragma once

#include <string_view>

namespace sumlark::win32 {

inline constexpr std::string_view outOfMemory = "内存不足。";

// True while the message of a fatal error is shown. Nothing of the program may run any more.
bool RuntimeHasFailed();

} // namespace sumlark::win32
