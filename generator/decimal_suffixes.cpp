/*
 * Draws the decimal parts that some problem forms append to their whole operands. They stay in
 * programState, where the forms pick them up.
 */
#include "generator/decimal_suffixes.h"

#include "common/controls.h"
#include "common/number.h"
#include "common/program_state.h"
#include "common/random.h"

#include <array>

namespace sumlark {
namespace {

struct SuffixBounds {
    GbkView decimalPlaces;
    std::int32_t lower;
    std::int32_t upper;
};

// The lower bounds keep the first digit from being 0, so the suffix has exactly the chosen number
// of places: "2" draws 10 to 99 and gives, say, ".37".
constexpr auto suffixBounds = std::to_array<SuffixBounds>({
    {"1", 1, 9},
    {"2", 10, 99},
    {"3", 100, 999},
    {"4", 1000, 9999},
    {"5", 10000, 99999},
});

void RenewSuffix(GbkText& suffix) {
    for (const SuffixBounds& bounds : suffixBounds) {
        // The texts must match byte for byte, so a full-width digit finds no row.
        if (CompareText(ReadBoxText(编辑框3), bounds.decimalPlaces) == 0) {
            suffix = ConcatTexts(".", ToText(RandomInRange(bounds.lower, bounds.upper)));
            return;
        }
    }
}

} // namespace

void MakeDecimalSuffixes() {
    if (IsTicked(单选框5)) {
        RenewSuffix(programState.firstSuffix);
        RenewSuffix(programState.secondSuffix);
    } else {
        ClearDecimalSuffixes();
    }
}

void ClearDecimalSuffixes() {
    programState.firstSuffix.clear();
    programState.secondSuffix.clear();
}

} // namespace sumlark
