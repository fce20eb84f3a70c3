#pragma once

#include <optional>

namespace sumlark {

enum class SheetSize { Sheet18, Sheet24, Sheet30 };

// The size of the first ticked radio box.
std::optional<SheetSize> ReadTickedSize();

} // namespace sumlark
