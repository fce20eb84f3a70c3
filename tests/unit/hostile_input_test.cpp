/*
 * Throws random settings at the button and accepts two outcomes: one message with nothing typed,
 * or a complete sheet of well-formed problems. Dice makes the texts for the range and the decimal
 * places, and IsWellFormed judges what was typed. The clicks share one window without a restart,
 * so state left by one click is carried into the next. The generator has a constant seed, which
 * makes a failing click number repeatable.
 */
#include "tests/unit/fake_platform.h"

#include <random>
#include <regex>

namespace sumlark::fake {
namespace {

class Dice {
public:
    // The limit must not be 0, as it is the divisor.
    std::size_t Below(std::size_t limit) { return engine_() % limit; }

    // Arbitrary bytes, among pieces that lead deep into the number parser.
    GbkText Text() {
        static const Texts pieces{
            "0",
            "1",
            "7",
            "-",
            "+",
            ".",
            "e",
            " ",
            "e99",
            "inf",
            "0x",
            "2147483647",
            "-2147483648",
            "9223372036854775808",
            "\xA3",
            "９",
            "．",
            "　",
            GbkText(3000, '9'),
            GbkText(400, '0'),
        };
        GbkText text;
        // Joins zero to four parts, about a quarter of them a single random byte, so empty texts
        // and broken double-byte characters occur too.
        for (std::size_t count = Below(5); count > 0; --count) {
            text += Below(4) == 0 ? GbkText(1, static_cast<char>(Below(256)))
                                  : pieces[Below(pieces.size())];
        }
        return text;
    }

private:
    std::mt19937 engine_{2013};
};

bool IsWellFormed(const GbkText& problem) {
    static const std::regex shape = [] {
        // No leading zeros and no sign: a negative or padded operand fails the match.
        const std::string whole = "(0|[1-9][0-9]{0,9})";
        const std::string number = whole + R"((\.[1-9][0-9]{0,4})?)";
        return std::regex{number + " (\\+|-|×|÷) " + number + " =|" + whole + "( [-+] " + whole +
                          "){3,4} =|" + whole + " / " + whole + " =|" + whole +
                          R"( [-+] \(     \) = )" + whole};
    }();
    // The pattern lets a divisor of 0 through, so it is excluded here. "÷ 0.81 =" remains valid
    // because it doesn't end in "÷ 0 =".
    return std::regex_match(problem, shape) && !problem.ends_with("÷ 0 =") &&
           !problem.ends_with("/ 0 =");
}

using HostileInput = WithWindow;

TEST_F(HostileInput, GivesOneMessageOrAWholeSheet) {
    constexpr int clicks = 1500;
    Dice dice;
    int sheets = 0;
    for (int click = 0; click < clicks; ++click) {
        const Settings settings{
            .kind = kindBoxes.at(dice.Below(kindBoxes.size())).kind,
            .problemCount = 18 + 6 * static_cast<int>(dice.Below(3)),
            .decimalsOn = dice.Below(2) == 0,
            .decimalPlaces = dice.Below(3) == 0 ? dice.Text() : std::to_string(1 + dice.Below(5)),
            .rangeFrom = dice.Text(),
            .rangeTo = dice.Text(),
        };
        SCOPED_TRACE(click);
        // The uptime seeds the sheet, so moving it on varies the problems.
        machine.uptimeMs += 16;
        machine.typed.clear();
        machine.messageBoxes.clear();
        Choose(settings);
        Click(超级按钮1);

        if (!machine.messageBoxes.empty()) {
            ASSERT_EQ(machine.messageBoxes.size(), 1U);
            ASSERT_EQ(machine.typed, Texts{});
            continue;
        }
        ++sheets;
        ASSERT_EQ(std::ssize(machine.typed), settings.problemCount + 2);
        const Texts problems{machine.typed.begin() + 1, machine.typed.end() - 1};
        ASSERT_THAT(problems, testing::Each(testing::Truly(IsWellFormed)));
    }
    // Both outcomes must really occur: more than 500 sheets, and at least one message in 1500
    // clicks.
    EXPECT_GT(sheets, clicks / 3);
    EXPECT_LT(sheets, clicks);
}

} // namespace
} // namespace sumlark::fake
