#pragma once

#include "platform/win32/win32.h"

#include <cstddef>
#include <string_view>

namespace sumlark::win32 {

// One image of an icon, counted from 1, scaled to a square of the given side.
OwnedIcon LoadIconImage(std::string_view name, std::size_t image, int side);

} // namespace sumlark::win32
