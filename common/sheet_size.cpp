/*
 * Reads the sheet size from the three radio boxes, smallest first, and gives nothing when none is
 * ticked.
 */
#include "common/sheet_size.h"

#include "common/controls.h"

namespace sumlark {

std::optional<SheetSize> ReadTickedSize() {
    if (IsTicked(单选框1)) {
        return SheetSize::Sheet18;
    }
    if (IsTicked(单选框2)) {
        return SheetSize::Sheet24;
    }
    if (IsTicked(单选框3)) {
        return SheetSize::Sheet30;
    }
    return std::nullopt;
}

} // namespace sumlark
