#include "common/date_time.h"
#include "common/number.h"
#include "common/random.h"
#include "common/text.h"
#include "tests/unit/fake_platform.h"

#include <cmath>
#include <limits>

namespace sumlark {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

TEST(FindText, CountsBytesAndKeepsCharactersWhole) {
    using enum LetterCase;
    const struct {
        GbkView text, sought;
        int start;
        LetterCase letterCase;
        int position;
    } cases[] = {
        {"2013年2月26日", "日", 1, Exact, 12},
        {"abcabc", "bc", 3, Exact, 5},
        {"abc", "abcd", 1, Exact, -1},
        {"", "a", 1, Exact, -1},
        {"OFFICE", "ffice", 1, Exact, -1},
        {"OFFICE", "ffice", 1, Folded, 2},
        {"\x81"
         "ffice",
         "ffice", 1, Exact, -1}, // The first "f" is half of a character.
        {"\x81"
         "ffice",
         "ffice", 2, Exact, -1},
        {"\x81"
         "F",
         "\x81"
         "f",
         1, Folded, -1},
        {"日", "\xC8", 1, Exact, -1},
        {"a\xC8", "\xC8", 1, Exact, 2},
    };
    for (const auto& [text, sought, start, letterCase, position] : cases) {
        EXPECT_EQ(FindText(text, sought, start, letterCase), position) << text << " / " << sought;
    }
}

TEST(Text, IsCutAndComparedByBytes) {
    EXPECT_EQ(TextLeft("年月", 2), "\xC4\xEA");
    EXPECT_EQ(TextLeft("ab", -1), "");
    EXPECT_EQ(TextLeft("ab", 9), "ab");
    EXPECT_EQ(CompareText("年", "z"), 1);
    EXPECT_EQ(CompareText("", "zzz"), -1);
    EXPECT_EQ(CompareText({}, ""), 0);
}

TEST(ToNumber, TakesTheLeadingDecimalNumber) {
    const std::pair<GbkText, double> cases[] = {
        {"12abc", 12},
        {" \t+2.5e1x", 25},
        {"-.5", -0.5},
        {"7.", 7},
        {"3e", 3},
        {"3e+", 3},
        {"1,5", 1},
        {"　－１２．５Ｅ１", -125},
        {"1～2", 1},
        {"1\xA3", 1},
        {"\x81"
         "5",
         0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"+-1", 0},
        {"- 1", 0},
        {"0x10", 0},
        {"inf", 0},
        {"-nan", 0},
        {"1e999", infinity},
        {"-1e" + GbkText(400, '9'), -infinity},
        {"1e-999", 0},
        {GbkText(5000, '9'), infinity},
        {GbkText(5000, '9') + "e-9", infinity},
        {"0." + GbkText(5000, '0') + "1e9", 0},
        {GbkText(5000, '0') + "42", 42},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ToNumber(text), number) << text.substr(0, 20);
    }
}

TEST(FloorToInt, ForgivesOnlyAPositiveValueJustBelowAWholeNumber) {
    const std::pair<double, std::int32_t> cases[] = {
        {3.5, 3},   {3 - 1e-13, 3},   {3 - 1e-11, 2},    {-3 - 1e-13, -4},
        {-0.5, -1}, {1e300, largest}, {std::nan(""), 0},
    };
    for (const auto& [value, whole] : cases) {
        EXPECT_EQ(FloorToInt(value), whole) << value;
    }
}

TEST(DateTime, LeavesOutTheZerosAtTheEndOfTheTime) {
    using namespace std::chrono;
    const std::pair<seconds, GbkView> cases[] = {
        {9h + 5min + 7s, "2024年3月5日9时5分7秒"},
        {14h + 30min, "2024年3月5日14时30分"},
        {14h, "2024年3月5日14时"},
        {0s, "2024年3月5日"},
        {7s, "2024年3月5日0时0分7秒"},
        {5min, "2024年3月5日0时5分"},
        {-1s, "2024年3月4日23时59分59秒"},
    };
    for (const auto& [timeOfDay, text] : cases) {
        fake::machine.localTime = local_days{2024y / March / 5} + timeOfDay;
        EXPECT_EQ(ToText(CurrentDateTime()), text);
    }
    EXPECT_EQ(ToText(DateTime{2.25}), "1900年1月1日6时");
}

TEST(RandomInRange, FollowsItsSequence) {
    // After a seed of 1 the sequence is 41, 18467, 6334, 26500, 19169.
    SeedRandom(1);
    EXPECT_EQ(RandomInRange(0, largest), 41);
    EXPECT_EQ(RandomInRange(7, 7), 7);
    EXPECT_EQ(RandomInRange(-10, -1), 0);
    EXPECT_EQ(RandomInRange(100, 1), 1 + 18467 % 100);
    EXPECT_EQ(RandomInRange(-5, 9), 6334 % 10);
    EXPECT_EQ(RandomInRange(10000, 99999), 10000 + 26500);
    EXPECT_EQ(RandomInRange(largest - 1, largest), largest);
}

} // namespace
} // namespace sumlark
