#pragma once

#include "common/text.h"

namespace sumlark {

enum class ProblemForm {
    AddForm,             // 12 + 7 =
    SubtractForm,        // 9 - 5 =
    MultiplyForm,        // 6 × 7 =
    DivideForm,          // 9 ÷ 4 =
    ChainSumForm,        // 3 + 45 + 12 + 99 + 60 =
    ChainMixForm,        // 80 + 12 - 15 + 7 - 4 =
    FractionForm,        // 2 / 9 =
    ReverseAddForm,      // 2 + (     ) = 9
    ReverseSubtractForm, // 9 - (     ) = 2
};

// The signs of a ChainMixForm. A chain of four terms lacks the last.
enum class ChainPattern {
    ChainPattern1, // + - + -
    ChainPattern2, // + + - -
    ChainPattern3, // + - + +
};

// Draws the form's operands and joins them with the current suffixes.
// Only the two chains use terms (4 or 5), and only ChainMixForm the pattern.
GbkText ComposeFormText(ProblemForm form, int terms, ChainPattern pattern);

} // namespace sumlark
