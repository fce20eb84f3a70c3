#pragma once

#include "common/text.h"
#include "platform/automation.h"

#include <cstdint>

namespace sumlark {

struct ProgramState {
    std::int32_t sheetStarted = 0; // 1 once a click has passed the settings checks.
    ComObject documentCollection;  // Of the Word that was started last.
    GbkText firstSuffix;           // Empty, or a point and the decimal places.
    GbkText secondSuffix;
    GbkText operandA; // The last ordered pair, as it was drawn.
    GbkText operandB;
};

inline ProgramState programState;

} // namespace sumlark
