/*
 * Composes the text of one problem: ComposeFormText picks a helper by form, and the helper draws
 * operands and joins them with signs. The forms with two plain operands append the suffixes from
 * programState, while the others do without them. Helpers that use an ordered pair hold views into
 * programState, so they must finish their text before another pair is drawn.
 */
#include "generator/problem_forms.h"

#include "common/program_state.h"
#include "generator/decimal_suffixes.h"
#include "generator/operands.h"

#include <utility>

namespace sumlark {
namespace {

constexpr GbkView plus = " + ";
constexpr GbkView minus = " - ";
constexpr GbkView equals = " =";

// A problem that divides by zero has no answer.
GbkView NonZero(GbkView divisor) {
    return divisor == "0" ? "1" : divisor;
}

GbkText TwoFreeTerms(GbkView sign) {
    // The operands get their own statements because the order in which a call evaluates its
    // arguments is unspecified, and the draws would then follow no fixed order.
    const GbkText a = DrawOperand();
    const GbkText b = DrawOperand();
    return ConcatTexts(a, programState.firstSuffix, sign, b, programState.secondSuffix, equals);
}

GbkText Difference() {
    const auto [larger, smaller] = DrawOrderedPair();
    GbkView first = programState.firstSuffix;
    GbkView second = programState.secondSuffix;
    // Between equal whole numbers the suffixes decide which term is the larger.
    if (larger == smaller && CompareText(first, second) < 0) {
        // 7 and 7 with .25 and .83 become 7.83 - 7.25. Comparing as text works because suffixes
        // with the same number of places sort like their numbers. Only the local views are
        // swapped.
        std::swap(first, second);
    }
    return ConcatTexts(larger, first, minus, smaller, second, equals);
}

GbkText Quotient() {
    const auto [larger, smaller] = DrawOrderedPair();
    // The suffix is joined before the test for zero, so 0 with .5 stays 0.5 and only a bare 0 is
    // replaced by 1.
    const GbkText divisor = ConcatTexts(smaller, programState.secondSuffix);
    return ConcatTexts(larger, programState.firstSuffix, " ÷ ", NonZero(divisor), equals);
}

GbkText ChainSum(int terms) {
    // Chains use whole numbers, so this problem's suffixes are dropped. WriteProblems has new ones
    // made before the next problem.
    ClearDecimalSuffixes();
    GbkText text = DrawOperand();
    for (int term = 2; term <= terms; ++term) {
        text += ConcatTexts(plus, DrawOperand());
    }
    return ConcatTexts(text, equals);
}

GbkText ChainMix(int terms, ChainPattern pattern) {
    ClearDecimalSuffixes();
    const auto [larger, smaller] = DrawOrderedPair();
    // DrawOperand leaves operandA and operandB alone, so larger and smaller stay valid through
    // these draws.
    const GbkText r1 = DrawOperand();
    const GbkText r2 = DrawOperand();
    // Half of the smaller number is never more than the larger one, so subtracting it can't take
    // the total below zero.
    const GbkText half = HalveDown(smaller);

    // ChainPattern1 and ChainPattern3 share these four terms and differ only in the fifth sign, so
    // they look alike in a chain of four.
    GbkText text = pattern == ChainPattern::ChainPattern2
                       ? ConcatTexts(larger, plus, r1, plus, r2, minus, half)
                       : ConcatTexts(larger, plus, r1, minus, half, plus, r2);
    if (terms == 5) {
        const GbkView lastSign = pattern == ChainPattern::ChainPattern3 ? plus : minus;
        text += ConcatTexts(lastSign, DrawHalvedOperand());
    }
    return ConcatTexts(text, equals);
}

GbkText ProperFraction() {
    const auto [larger, smaller] = DrawOrderedPair();
    // Halving keeps the top at or below the bottom: 5 and 9 give 2 / 9. If both draws are 0, the
    // result is 0 / 1.
    return ConcatTexts(HalveDown(smaller), " / ", NonZero(larger), equals);
}

GbkText MissingAddend() {
    const auto [larger, smaller] = DrawOrderedPair();
    // The given addend is at most the sum, so the blank is never negative: 5 and 9 give 2 + (
    // ) = 9, with 7 as the answer.
    return ConcatTexts(HalveDown(smaller), " + (     ) = ", larger);
}

GbkText MissingSubtrahend() {
    const auto [larger, smaller] = DrawOrderedPair();
    return ConcatTexts(larger, " - (     ) = ", HalveDown(smaller));
}

} // namespace

GbkText ComposeFormText(ProblemForm form, int terms, ChainPattern pattern) {
    switch (form) {
    case ProblemForm::AddForm:
        return TwoFreeTerms(plus);
    case ProblemForm::SubtractForm:
        return Difference();
    case ProblemForm::MultiplyForm:
        return TwoFreeTerms(" × ");
    case ProblemForm::DivideForm:
        return Quotient();
    case ProblemForm::ChainSumForm:
        return ChainSum(terms);
    case ProblemForm::ChainMixForm:
        return ChainMix(terms, pattern);
    case ProblemForm::FractionForm:
        return ProperFraction();
    case ProblemForm::ReverseAddForm:
        return MissingAddend();
    case ProblemForm::ReverseSubtractForm:
        return MissingSubtrahend();
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace sumlark
