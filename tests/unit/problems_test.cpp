/*
 * Checks the steps that turn settings into the text of a problem: reading a bound, drawing decimal
 * suffixes, choosing a form for a position and composing the text. The random sequence is pinned
 * with SeedRandom, or bypassed by a range that holds a single number. Suffixes and operands live
 * in programState and outlast a call, so several tests also check what a call leaves there.
 */
#include "common/program_state.h"
#include "common/random.h"
#include "generator/decimal_suffixes.h"
#include "generator/operands.h"
#include "generator/problem_forms.h"
#include "generator/schedule.h"
#include "tests/unit/fake_platform.h"

#include <deque>

namespace sumlark::fake {
namespace {

using enum ProblemKind;
using enum ProblemForm;
using enum ChainPattern;
using enum SheetSize;

// The range covers the generator's full span, so the raw number comes back unchanged and shows how
// many were taken before. After seed 1 the first is 41 and the third is 6334.
std::int32_t NextOfSequence() {
    return RandomInRange(0, 32767);
}

Texts Suffixes() {
    return {programState.firstSuffix, programState.secondSuffix};
}

TEST(RangeBound, TruncatesAndWraps) {
    // The fraction is cut off towards zero, then the low 32 bits are kept: 4294967306 is 2^32 + 10
    // and gives 10, and 3000000000 - 2^32 gives -1294967296. A value that doesn't fit 64 bits
    // gives 0.
    const std::pair<GbkView, std::int32_t> cases[] = {
        {"2.9", 2},
        {"-0.5", 0},
        {"abc", 0},
        {"2147483647", 2147483647},
        {"4294967306", 10},
        {"3000000000", -1294967296},
        {"-3000000000", 1294967296},
        {"9223372036854774784", -1024},
        {"9223372036854777856", 0},
        {"-1e999", 0},
    };
    for (const auto& [text, bound] : cases) {
        EXPECT_EQ(RangeBound(text), bound) << text;
    }
}

using DecimalSuffixes = WithWindow;

TEST_F(DecimalSuffixes, TakeTwoNumbersOrNone) {
    const struct {
        bool decimalsOn;
        GbkText places;
        Texts suffixes;
        std::int32_t next;
    } cases[] = {
        {true, "1", {".6", ".9"}, 6334},         {true, "2", {".51", ".27"}, 6334},
        {true, "3", {".141", ".567"}, 6334},     {true, "4", {".1041", ".1467"}, 6334},
        {true, "5", {".10041", ".28467"}, 6334}, {false, "2", {"", ""}, 41},
        {true, "02", {".7", ".8"}, 41},          {true, "２", {".7", ".8"}, 41},
    };
    machine.uptimeMs = 999; // A seed taken from here would show.
    for (const auto& [decimalsOn, places, suffixes, next] : cases) {
        Choose({.decimalsOn = decimalsOn, .decimalPlaces = places});
        // These marks tell a suffix that was left alone from one that was emptied.
        programState.firstSuffix = ".7";
        programState.secondSuffix = ".8";
        SeedRandom(1);
        MakeDecimalSuffixes();
        EXPECT_EQ(Suffixes(), suffixes) << places;
        EXPECT_EQ(NextOfSequence(), next) << places;
    }
}

class Forms : public WithWindow {
protected:
    struct Example {
        ProblemForm form;
        std::deque<int> draws;
        GbkView text;
        Texts suffixes{"", ""};
        ChainPattern pattern = ChainPattern1;
    };

    // Every draw reads the range afresh, so a range of one number dictates it.
    static void Check(std::initializer_list<Example> examples) {
        // The example is copied because its draws are used up while the form is composed.
        for (Example example : examples) {
            const auto terms = static_cast<int>(example.draws.size());
            // Runs before a control is read. When the lower bound is about to be read, both bounds
            // are set to the next number. A draw too many throws at the empty queue, and a draw
            // too few is caught below.
            machine.beforeRead = [&](ControlNumber control) {
                if (control == 编辑框1) {
                    const GbkText number = std::to_string(example.draws.at(0));
                    machine.controls[编辑框1].text = machine.controls[编辑框2].text = number;
                    example.draws.pop_front();
                }
            };
            programState.firstSuffix = example.suffixes[0];
            programState.secondSuffix = example.suffixes[1];
            EXPECT_EQ(ComposeFormText(example.form, terms, example.pattern), example.text);
            EXPECT_THAT(example.draws, testing::IsEmpty()) << example.text;
        }
    }

    const Texts suffixes{".25", ".81"};
};

TEST_F(Forms, GiveTheirTexts) {
    // Subtraction and division put the larger number first, but the suffixes keep their places: 5
    // and 9 give 9.25 - 5.81. A fraction has the larger number below and half the smaller above,
    // so 9 and 4 give 2 / 9. A mixed chain starts with the larger of its first two numbers and
    // halves the other: 30 and 80 give 80 and 15.
    Check({
        {AddForm, {12, 7}, "12 + 7 ="},
        {AddForm, {12, 7}, "12.25 + 7.61 =", {".25", ".61"}},
        {SubtractForm, {5, 9}, "9.25 - 5.81 =", suffixes},
        {SubtractForm, {100, 99}, "100 - 99 ="},
        {MultiplyForm, {6, 7}, "6 \xA1\xC1 7 ="},
        {DivideForm, {4, 9}, "9 \xA1\xC2 4 ="},
        {FractionForm, {9, 4}, "2 / 9 =", suffixes},
        {FractionForm, {1, 1}, "0 / 1 ="},
        {FractionForm, {8, 16}, "4 / 16 ="},
        {ReverseAddForm, {9, 4}, "2 + (     ) = 9", suffixes},
        {ReverseSubtractForm, {9, 4}, "9 - (     ) = 2", suffixes},
        {ChainSumForm, {3, 45, 12, 99, 60}, "3 + 45 + 12 + 99 + 60 =", suffixes},
        {ChainSumForm, {3, 45, 12, 99}, "3 + 45 + 12 + 99 ="},
        {ChainMixForm, {30, 80, 12, 7, 9}, "80 + 12 - 15 + 7 - 4 =", suffixes, ChainPattern1},
        {ChainMixForm, {30, 80, 12, 7, 9}, "80 + 12 + 7 - 15 - 4 =", suffixes, ChainPattern2},
        {ChainMixForm, {30, 80, 12, 7, 9}, "80 + 12 - 15 + 7 + 4 =", suffixes, ChainPattern3},
        {ChainMixForm, {30, 80, 12, 7}, "80 + 12 - 15 + 7 =", suffixes, ChainPattern1},
        {ChainMixForm, {30, 80, 12, 7}, "80 + 12 + 7 - 15 =", suffixes, ChainPattern2},
        {ChainMixForm, {30, 80, 12, 7}, "80 + 12 - 15 + 7 =", suffixes, ChainPattern3},
        {ChainMixForm, {3, 2, 1, 2, 91}, "3 + 1 - 1 + 2 - 45 ="},
    });
}

TEST_F(Forms, NeverDivideByZero) {
    // A zero divisor becomes 1 only if no suffix makes it more than zero, which is why 0.81 stays
    // in the first case.
    Check({
        {DivideForm, {45, 0}, "45.25 ÷ 0.81 =", suffixes},
        {FractionForm, {0, 0}, "0 / 1 ="},
        {DivideForm, {0, 0}, "0 ÷ 1 ="},
        {DivideForm, {45, 0}, "45 ÷ 1 ="},
    });
    // The replacement by 1 touches the text alone; the stored operand is still the 0 that was
    // drawn.
    EXPECT_EQ(programState.operandA, "45");
    EXPECT_EQ(programState.operandB, "0");
}

TEST_F(Forms, NeverSubtractTheLargerNumber) {
    // With equal whole numbers the suffixes decide, so subtraction swaps .25 and .81. Division
    // leaves them as they are, since a quotient below 1 does no harm.
    Check({
        {SubtractForm, {7, 7}, "7.81 - 7.25 =", {".81", ".25"}},
        {DivideForm, {7, 7}, "7.25 ÷ 7.81 =", suffixes},
        {SubtractForm, {7, 7}, "7.81 - 7.25 =", suffixes},
    });
    // The swap happens in the text and not in programState, or the next problem would start with
    // the suffixes reversed.
    EXPECT_EQ(Suffixes(), suffixes);
}

TEST_F(Forms, ChainsEmptyTheSuffixesAndOnlyAPairReplacesTheOperands) {
    Check({{ChainMixForm, {30, 80, 12, 7}, "80 + 12 - 15 + 7 =", suffixes}});
    EXPECT_EQ(Suffixes(), (Texts{"", ""}));
    Check(
        {{AddForm, {1, 2}, "1 + 2 ="}, {ChainSumForm, {1, 2, 3, 4}, "1 + 2 + 3 + 4 =", suffixes}});
    EXPECT_EQ(Suffixes(), (Texts{"", ""}));
    // 30 and 80 come from the mixed chain of the first Check. Neither the addition nor the plain
    // chain that followed has overwritten them.
    EXPECT_EQ(programState.operandA, "30");
    EXPECT_EQ(programState.operandB, "80");
}

// One letter for each problem of the sheet; a mixed chain shows the number of its pattern.
std::string Forecast(ProblemKind kind, SheetSize size, int problemCount) {
    std::string letters;
    for (int number = 1; number <= problemCount; ++number) {
        const ScheduledForm entry = OperatorSchedule(kind, size, number);
        // The enumerators index these strings, so their order must match. No expected sequence
        // contains the '?'.
        letters += entry.form == ChainMixForm ? "123"[static_cast<int>(entry.pattern)]
                                              : "+-*:c?fas"[static_cast<int>(entry.form)];
        // The number of terms depends on the size alone and is given for forms that aren't chains
        // as well.
        EXPECT_EQ(entry.terms, size == Sheet30 ? 4 : 5);
    }
    return letters;
}

TEST(OperatorSchedule, GivesEveryPositionItsForm) {
    const std::pair<ProblemKind, std::string> cases[] = {
        {Addition, std::string(30, '+')},
        {Subtraction, std::string(30, '-')},
        {Multiplication, std::string(30, '*')},
        {Division, std::string(30, ':')},
        {MixedAddSub, "+++++++++---------------"},
        {MixedMulDiv, "*********:::::::::::::::::::::"},
        {MixedFourOps, "+++++-----*****:::::::::::::::"},
        {ChainedAddition, std::string(30, 'c')},
        {ChainedAddSub, "111111122222223333333333333333"},
        {Fraction, std::string(30, 'f')},
        {ReverseAddition, std::string(30, 'a')},
        {ReverseSubtraction, std::string(30, 's')},
    };
    for (const auto& [kind, letters] : cases) {
        EXPECT_EQ(Forecast(kind, Sheet18, 18), letters.substr(0, 18));
        EXPECT_EQ(Forecast(kind, Sheet24, 24), letters.substr(0, 24));
        EXPECT_EQ(Forecast(kind, Sheet30, 30),
                  kind == MixedAddSub ? "+++++++++-+++---++-++---------" : letters);
    }
}

using ProblemText = WithWindow;

TEST_F(ProblemText, IsOfTheFirstKindTickedAtThatMoment) {
    SeedRandom(1);
    Choose({.kind = std::nullopt});
    EXPECT_EQ(BuildProblemText(Sheet18, 1), std::nullopt);

    machine.controls[选择框3].tickState = machine.controls[选择框9].tickState = 1;
    // Boxes 3 and 9 are both ticked, and the lower one decides. The call without a kind took no
    // number, so the sequence of seed 1 still begins here with 42 and 68.
    EXPECT_EQ(BuildProblemText(Sheet18, 2), "42 × 68 =");
}

} // namespace
} // namespace sumlark::fake
