#pragma once

#include "common/text.h"

#include <cstdint>

namespace sumlark {

// Views of operandA and operandB, valid until the next pair is drawn.
struct OrderedPair {
    GbkView larger;
    GbkView smaller;
};

// The whole part of the text's number, wrapped to 32 bits; 0 when it doesn't even fit 64.
std::int32_t RangeBound(GbkView rangeText);

// Every draw reads the two range boxes afresh.
GbkText DrawOperand();
GbkText DrawHalvedOperand();
OrderedPair DrawOrderedPair();

GbkText HalveDown(GbkView operand);

} // namespace sumlark
