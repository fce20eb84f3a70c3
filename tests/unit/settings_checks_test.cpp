/*
 * Clicks with settings that break one or more rules and expects the message of the first broken
 * rule, before Word is touched. Settings at the edge of the rules must get through to Word.
 */
#include "common/program_state.h"
#include "tests/unit/fake_platform.h"

namespace sumlark::fake {
namespace {

using enum ProblemKind;
using SettingsChecks = WithWindow;

TEST_F(SettingsChecks, TheFirstThatFailsEndsTheClickWithNothingChanged) {
    const GbkText noKind = "提示： |没有选择要生成的加、减、乘、除、分数、连续加减法题库！";
    const GbkText noPlaces = "提示： |没有输入生成 几位小数点！";
    const GbkText outOfRange = "提示： |支持输入的小数点位数范围 1－－5位 之间！";
    const GbkText tooMany = "提示：|30题的作业，小数点如果大于3位，将无法显示出来！";
    const GbkText chain = "提示：|连续加减法题型不支持小数点生成！";
    const GbkText fraction = "提示：|分数题型不支持小数点生成！";
    const GbkText reverse = "提示：|逆向题型不支持小数点生成！";
    const std::pair<Settings, GbkText> cases[] = {
        {{std::nullopt, 30, true, ""}, noKind},   {{Fraction, 30, true, ""}, noPlaces},
        {{Fraction, 30, true, "6"}, outOfRange},  {{Addition, 18, true, " "}, outOfRange},
        {{Addition, 18, true, "0"}, outOfRange},  {{Addition, 18, false, ""}, outOfRange},
        {{Addition, 18, false, "-"}, outOfRange}, {{Fraction, 30, true, "5"}, tooMany},
        {{Addition, 30, false, "4"}, tooMany},    {{ChainedAddition, 18, true}, chain},
        {{ChainedAddSub, 18, true}, chain},       {{Fraction, 18, true}, fraction},
        {{ReverseAddition, 18, true}, reverse},   {{ReverseSubtraction, 18, true}, reverse},
    };
    for (const auto& [settings, messageBox] : cases) {
        Restart();
        Choose(settings);
        Click(超级按钮1);
        EXPECT_EQ(machine.messageBoxes, Texts{messageBox});
        // The box is the sole entry, so not even the retries were switched on.
        EXPECT_EQ(machine.journal, Texts{"MessageBox"});
        EXPECT_EQ(programState.sheetStarted, 0);
    }
}

TEST_F(SettingsChecks, PassAtTheirLimits) {
    const Settings cases[] = {
        {Addition, 18, true, "1"},
        {MixedFourOps, 24, true, "5"},
        {Division, 30, true, "3"},
        {Fraction, 24, false, "5"},
    };
    for (const Settings& settings : cases) {
        Choose(settings);
        Click(超级按钮1);
    }
    EXPECT_EQ(machine.messageBoxes, Texts{});
    // There is no Restart between the cases, so the count adds up to one Word for each.
    EXPECT_EQ(machine.wordInstances, 4);
}

} // namespace
} // namespace sumlark::fake
