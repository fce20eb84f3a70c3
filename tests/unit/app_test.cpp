#include "app/maker.h"
#include "platform/runtime.h"
#include "tests/unit/fake_platform.h"

#include <algorithm>

namespace sumlark::fake {
namespace {

Texts JournalOfClosingAfter(void (*user)()) {
    Reset();
    machine.user = user;
    EXPECT_EQ(ProgramEntry(), 0);
    machine.journal.emplace_back("Exit routine");
    machine.exitRoutine();
    return {std::ranges::find(machine.journal, "Close") + 1, machine.journal.end()};
}

TEST(Closing, OpensTheWebPageOnlyAfterAClickThatPassedTheChecks) {
    const GbkText openPage = ConcatTexts("Run explorer.exe ", makerWebAddress);
    const auto refusedClick = [] {
        Click(选择框1);
        Click(超级按钮1);
    };
    const auto clickWithoutWord = [] {
        machine.wordFolder.clear();
        Click(超级按钮1);
    };
    const auto twoSheets = [] {
        Click(超级按钮1);
        Click(超级按钮1);
    };
    EXPECT_EQ(JournalOfClosingAfter([] {}), Texts{"Exit routine"});
    EXPECT_EQ(JournalOfClosingAfter(refusedClick), Texts{"Exit routine"});
    EXPECT_EQ(JournalOfClosingAfter(clickWithoutWord), (Texts{openPage, "Exit routine"}));
    EXPECT_EQ(JournalOfClosingAfter(twoSheets),
              (Texts{openPage, "Release Application#2", "Exit routine", "Release Documents#2"}));
}

using StatusPanes = WithWindow;

TEST_F(StatusPanes, ATickShowsTheTimeAndLeavesTheHint) {
    Click(选择框2);
    std::get<Timer>(machine.controls.at(时钟1).definition->kind).onTick();
    EXPECT_THAT(machine.panes, testing::ElementsAre(testing::Pair(0, "2013年2月26日10时5分3秒"),
                                                    testing::Pair(1, "  选择减法题库")));
}

} // namespace
} // namespace sumlark::fake
