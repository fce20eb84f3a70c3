/*
 * Decides which form each problem on a sheet takes and has its text composed. BuildProblemText
 * reads the ticked kind, OperatorSchedule finds the form, chain length and pattern for it, and
 * ComposeFormText draws the problem. The schedule is one flat table whose later rows override
 * earlier ones, so the order of its rows carries meaning.
 */
#include "generator/schedule.h"

#include "wordsheet/sheet_layout.h"

#include <array>

namespace sumlark {
namespace {

using enum ProblemKind;
using enum ProblemForm;
using enum ChainPattern;
using enum SheetSize;

// A form that holds from one problem on, until the kind's next stretch begins.
struct Stretch {
    ProblemKind kind;
    int from = 1;
    ProblemForm form;
    ChainPattern pattern = ChainPattern1;
    // Empty for a stretch that holds on every sheet size.
    std::optional<SheetSize> onlyOn{};
};

// Rows of one kind must stand in rising order of from, because the last match wins. With 30
// problems MixedAddSub subtracts in 10, 14 to 16, 19 and from 22 on, and adds in the rest. On the
// smaller sheets it adds up to 9 and subtracts from 10 on.
constexpr auto schedule = std::to_array<Stretch>({
    {.kind = Addition, .form = AddForm},
    {.kind = Subtraction, .form = SubtractForm},
    {.kind = Multiplication, .form = MultiplyForm},
    {.kind = Division, .form = DivideForm},

    {.kind = MixedAddSub, .from = 1, .form = AddForm},
    {.kind = MixedAddSub, .from = 10, .form = SubtractForm},
    {.kind = MixedAddSub, .from = 11, .form = AddForm, .onlyOn = Sheet30},
    {.kind = MixedAddSub, .from = 14, .form = SubtractForm, .onlyOn = Sheet30},
    {.kind = MixedAddSub, .from = 17, .form = AddForm, .onlyOn = Sheet30},
    {.kind = MixedAddSub, .from = 19, .form = SubtractForm, .onlyOn = Sheet30},
    {.kind = MixedAddSub, .from = 20, .form = AddForm, .onlyOn = Sheet30},
    {.kind = MixedAddSub, .from = 22, .form = SubtractForm, .onlyOn = Sheet30},

    {.kind = MixedMulDiv, .from = 1, .form = MultiplyForm},
    {.kind = MixedMulDiv, .from = 10, .form = DivideForm},

    {.kind = MixedFourOps, .from = 1, .form = AddForm},
    {.kind = MixedFourOps, .from = 6, .form = SubtractForm},
    {.kind = MixedFourOps, .from = 11, .form = MultiplyForm},
    {.kind = MixedFourOps, .from = 16, .form = DivideForm},

    {.kind = ChainedAddition, .form = ChainSumForm},

    {.kind = ChainedAddSub, .from = 1, .form = ChainMixForm, .pattern = ChainPattern1},
    {.kind = ChainedAddSub, .from = 8, .form = ChainMixForm, .pattern = ChainPattern2},
    {.kind = ChainedAddSub, .from = 15, .form = ChainMixForm, .pattern = ChainPattern3},

    {.kind = Fraction, .form = FractionForm},
    {.kind = ReverseAddition, .form = ReverseAddForm},
    {.kind = ReverseSubtraction, .form = ReverseSubtractForm},
});

} // namespace

ScheduledForm OperatorSchedule(ProblemKind kind, SheetSize size, int problemNumber) {
    // Every kind has a row from problem 1 for all sizes, so for numbers from 1 up this blank start
    // is always replaced.
    Stretch current{};
    for (const Stretch& stretch : schedule) {
        // An empty onlyOn falls back to the size asked for and so matches it.
        const bool applies = stretch.kind == kind && stretch.onlyOn.value_or(size) == size;
        if (applies && stretch.from <= problemNumber) {
            // Keeps overwriting to the end of the table: problem 12 of MixedFourOps matches the
            // rows from 1, 6 and 11 and ends with MultiplyForm.
            current = stretch;
        }
    }
    return {.form = current.form, .terms = LayoutOf(size).chainTerms, .pattern = current.pattern};
}

std::optional<GbkText> BuildProblemText(SheetSize size, int problemNumber) {
    const std::optional<ProblemKind> kind = ReadTickedKind();
    if (!kind) {
        // WriteProblems then types nothing but still moves on to the next cell.
        return std::nullopt;
    }
    const auto [form, terms, pattern] = OperatorSchedule(*kind, size, problemNumber);
    return ComposeFormText(form, terms, pattern);
}

} // namespace sumlark
