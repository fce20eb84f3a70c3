/*
 * Draws whole operands from the range boxes and hands them on as text. An ordered pair is kept in
 * programState so that the views of it outlive the call.
 */
#include "generator/operands.h"

#include "common/controls.h"
#include "common/number.h"
#include "common/program_state.h"
#include "common/random.h"

#include <cmath>

namespace sumlark {

std::int32_t RangeBound(GbkView rangeText) {
    const double value = ToNumber(rangeText);
    // Tested before the casts, since converting an infinite or larger value is undefined.
    // 4294967297 passes and wraps to 1.
    const bool fits64Bits = std::abs(value) < 0x1p63;
    return fits64Bits ? static_cast<std::int32_t>(static_cast<std::int64_t>(value)) : 0;
}

GbkText DrawOperand() {
    const std::int32_t rangeFrom = RangeBound(ReadBoxText(编辑框1));
    const std::int32_t rangeTo = RangeBound(ReadBoxText(编辑框2));
    return ToText(RandomInRange(rangeFrom, rangeTo));
}

GbkText DrawHalvedOperand() {
    return HalveDown(DrawOperand());
}

OrderedPair DrawOrderedPair() {
    const GbkView a = programState.operandA = DrawOperand();
    const GbkView b = programState.operandB = DrawOperand();
    if (IsGreater(ToNumber(a), ToNumber(b))) {
        return {.larger = a, .smaller = b};
    }
    return {.larger = b, .smaller = a};
}

GbkText HalveDown(GbkView operand) {
    // 7 gives 3, and 1 gives 0.
    return ToText(FloorToInt(ToNumber(operand) / 2.0));
}

} // namespace sumlark
