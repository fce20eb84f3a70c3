/*
 * Clicks the button that makes a sheet and checks what reaches the fake Word: the calls in order,
 * the texts typed, the template file, the message boxes and the objects still referenced. A test
 * first arranges the global machine, then clicks, then reads back what the click left in the
 * machine and in programState. The hook wordAccepts serves two ends: it refuses chosen calls, and
 * it changes the machine in the middle of a sheet. Since the machine is shared, loops call Restart
 * before a case, so that refusals, files and the journal of the case before don't leak into it.
 */
#include "common/program_state.h"
#include "tests/unit/fake_platform.h"

#include <algorithm>

namespace sumlark::fake {
namespace {

using enum ProblemKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const GbkText incomplete = "提示：|部分内容没有写入 WORD，这份作业不完整，请重新生成。";
const FilePath fixedPath = LR"(c:\windows\doc.doc)";
const FilePath temporaryPath = LR"(c:\temp\doc.doc)";

// Matches by prefix, so "Selection.Move" refuses MoveUp, MoveDown and MoveRight alike. A second
// Refuse replaces the first instead of adding to it. The lambda holds its own copy of the prefix,
// because it outlives the argument.
void Refuse(const std::string& start) {
    machine.wordAccepts = [=](const std::string& call) { return !call.starts_with(start); };
}

void Append(Texts& texts, const Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
}

// The count is clamped to the journal's length, so a journal that is too short fails the
// comparison instead of forming an iterator before its beginning.
Texts JournalEnd(std::ptrdiff_t count) {
    return {machine.journal.end() - std::min(count, std::ssize(machine.journal)),
            machine.journal.end()};
}

using Sheet = WithWindow;

TEST_F(Sheet, CostsExactlyTheseCalls) {
    const GbkText title = "  加法运算题                               姓名：                评分：";
    const GbkText signature = "家长签字：                                      2013年2月26日";
    const std::string nextCell = "Selection.MoveRight(12,1,0)";
    const struct {
        int problemCount;
        std::size_t columns;
        std::string path, contents;
    } sizes[] = {
        {18, 3, R"(c:\windows\doc.doc)", "SHEET18"},
        {24, 4, R"(c:\windows\d24.doc)", "SHEET24"},
        {30, 5, R"(c:\windows\d30.doc)", "SHEET30"},
    };
    for (const auto& [problemCount, columns, path, contents] : sizes) {
        // Documents.Parent hands out a second reference to Application#1, which is dropped as soon
        // as the Selection is there. That release is therefore not the last one: the program still
        // holds Word after the click.
        Texts expected{
            "Retries on(30000)",
            "Create Word.Application",
            "Application.Documents",
            "Write " + path,
            "Documents.add(" + path + ")",
            "Application.Visible=true",
            "Documents.Parent",
            "Application.Selection",
            "Release Application#1",
            "Selection.MoveUp(7,1,0)",
            "Selection.MoveDown(4,2,0)",
            "Selection.TypeText(" + title + ")",
            "Selection.MoveDown(4,1,0)",
            "Selection.MoveRight(12,0,0)",
            "Selection.Font",
        };
        // Six rows of 3, 4 or 5 problems make 18, 24 or 30.
        for (int row = 1; row <= 6; ++row) {
            for (std::size_t column = 1; column <= columns; ++column) {
                // The font size is set again before each problem, and the move comes after the
                // text, so the cursor already stands in the next cell when a row ends.
                Append(expected, {"Font.Size=12.0", "Selection.TypeText(5 + 5 =)", nextCell});
            }
            // Between two rows the cursor passes as many cells as the sheet has columns; after the
            // last row it takes two steps. For 18 problems that makes 18 + 5 * 3 + 2 = 35 moves.
            Append(expected, Texts(row < 6 ? columns : 2, nextCell));
        }
        // Font and Selection are released between the two sleeps, and the retries end last, so
        // that they cover the calls before.
        Append(expected, {
                             "Selection.MoveDown(4,13,0)",
                             "Selection.TypeText(" + signature + ")",
                             "Sleep(555)",
                             "Release Font#1",
                             "Release Selection#1",
                             "Sleep(555)",
                             "Retries off",
                         });

        Restart();
        // A range from 5 to 5 leaves one possible operand, so the text is "5 + 5 =" whatever the
        // random numbers are.
        Choose({.problemCount = problemCount, .rangeFrom = "5", .rangeTo = "5"});
        Click(超级按钮1);
        EXPECT_THAT(machine.journal, testing::ElementsAreArray(expected));
        // Exactly one file may exist afterwards, so a template of another size or a leftover copy
        // would fail here.
        EXPECT_THAT(machine.files, ElementsAre(testing::Pair(testing::_, contents)));
        EXPECT_EQ(programState.sheetStarted, 1);
    }
}

// A seed taken at the start of the click would come from 777 and give other problems. The hook
// switches the uptime at the last move before the first problem, and the expected texts belong to
// that later value.
TEST_F(Sheet, IsSeededOnceFromTheUptimeJustBeforeItsFirstProblem) {
    const struct {
        std::uint32_t uptimeMs;
        GbkText first, second;
    } cases[] = {
        {1, "35.51 + 1.27 =", "79.99 + 59.74 ="},
        {3'600'000, "50.79 + 55.43 =", "89.82 + 93.18 ="},
    };
    for (const auto& sheet : cases) {
        Restart();
        machine.uptimeMs = 777;
        machine.wordAccepts = [&](const std::string& call) {
            if (call == "Selection.MoveRight(12,0,0)") {
                machine.uptimeMs = sheet.uptimeMs; // And there it stays, as under a fast Word.
            }
            return true;
        };
        Choose({.decimalsOn = true});
        Click(超级按钮1);
        EXPECT_EQ(machine.typed.at(1), sheet.first);
        EXPECT_EQ(machine.typed.at(2), sheet.second);
        // The title, 18 problems and the signature make 20 different texts. Seeding again for each
        // problem would repeat the first one, because the uptime no longer changes.
        EXPECT_EQ(std::set(machine.typed.begin(), machine.typed.end()).size(), 20U);
    }
}

TEST_F(Sheet, GetsAWordOfItsOwnAndLetsGoOfTheEarlierOne) {
    Click(超级按钮1);
    EXPECT_THAT(machine.liveObjects, ElementsAre("Application#1", "Documents#1"));
    machine.journal.clear();
    // There is no Restart before this second click, as the references kept by the first click are
    // what it must replace.
    Click(超级按钮1);
    EXPECT_THAT(machine.liveObjects, ElementsAre("Application#2", "Documents#2"));
    // Five entries reach just past the release of the old Documents. The old Application goes
    // before the new Word is created, but the old Documents goes when its successor has been
    // fetched.
    machine.journal.resize(5);
    EXPECT_EQ(machine.journal,
              (Texts{"Retries on(30000)", "Release Application#1", "Create Word.Application",
                     "Application.Documents", "Release Documents#1"}));
}

TEST_F(Sheet, LeavesCellsEmptyWhileNoKindIsTicked) {
    // The hook runs when Word is called, thus after the settings checks have passed with a kind
    // ticked. It then unticks that kind, which shows that the kind is read again for each problem.
    machine.wordAccepts = [](const std::string& /*call*/) {
        machine.controls[选择框1].tickState = 0;
        return true;
    };
    Click(超级按钮1);
    EXPECT_THAT(machine.typed, ElementsAre(testing::StartsWith("家长签字")));
    // The cursor makes the same 35 moves as on a full sheet of 18, so a missing problem leaves a
    // blank cell and doesn't shift the others.
    EXPECT_THAT(machine.journal, Contains("Selection.MoveRight(12,1,0)").Times(35));
    EXPECT_THAT(machine.messageBoxes, IsEmpty());
}

TEST_F(Sheet, WithoutASizeGoesStraightToItsEnd) {
    Refuse("Application.Selection"); // Word has none without a document.
    Choose({.problemCount = 0});
    Click(超级按钮1);
    EXPECT_THAT(machine.files, IsEmpty());
    // Both sleeps belong to the end of a sheet, so they show that the click got there without a
    // template or a document.
    EXPECT_THAT(machine.journal, Contains("Sleep(555)").Times(2));
    EXPECT_THAT(machine.liveObjects, ElementsAre("Application#1", "Documents#1"));
    EXPECT_EQ(machine.messageBoxes, Texts{incomplete});
}

using WordDetection = WithWindow;

TEST_F(WordDetection, LooksForTheFolderNameInEitherCase) {
    const std::pair<GbkText, bool> cases[] = {
        {R"(D:\PROGRA~1\MICROS~1\OFFICE12\)", true},
        {R"(D:\Offices\Tools\)", true},
        {R"(D:\Word\)", false},
        {"", false},
    };
    for (const auto& [folder, installed] : cases) {
        Restart();
        machine.wordFolder = folder;
        // The old text would itself pass for an installed Word. The cases without one thus prove
        // that the folder just looked up is judged, and that it overwrites the box even when it is
        // empty.
        machine.controls[编辑框19].text = "Office";
        Click(超级按钮1);
        const Texts missing{"无法打开表格：|电 脑 没 有 安 装 WORD 软 件."};
        EXPECT_EQ(machine.messageBoxes, installed ? Texts{} : missing) << folder;
        EXPECT_EQ(machine.wordInstances, installed ? 1 : 0);
        EXPECT_EQ(machine.controls[编辑框19].text, folder);
        // The mark is set before Word is looked for, so it stays 1 even if the click ends with the
        // message.
        EXPECT_EQ(programState.sheetStarted, 1);
    }
}

using TemplateFile = WithWindow;

TEST_F(TemplateFile, ReachesWordOnlyWithTheRightBytes) {
    const std::string fixed = R"(Documents.add(c:\windows\doc.doc))";
    const std::string temporary = R"(Documents.add(c:\temp\doc.doc))";
    const struct {
        std::set<FilePath> unwritable;
        std::map<FilePath, std::string> files;
        Texts added;
    } cases[] = {
        {{}, {{fixedPath, "stale"}}, {fixed}},
        {{fixedPath}, {}, {temporary}},
        {{fixedPath}, {{fixedPath, "stale"}}, {temporary}},
        {{fixedPath}, {{fixedPath, "SHEET18"}}, {fixed}},
        {{fixedPath, temporaryPath}, {{temporaryPath, "SHEET18"}}, {temporary}},
        {{fixedPath, temporaryPath}, {{fixedPath, "stale"}, {temporaryPath, "stale"}}, {}},
    };
    for (const auto& [unwritable, files, added] : cases) {
        Restart();
        machine.unwritable = unwritable;
        machine.files = files;
        Click(超级按钮1);
        std::erase_if(machine.journal,
                      [](const std::string& call) { return !call.starts_with("Documents.add"); });
        EXPECT_EQ(machine.journal, added);
        EXPECT_EQ(machine.messageBoxes.empty(), !added.empty());
    }
}

using Failures = WithWindow;

// Once Word runs, it is made visible before the message, or the user would be left with a process
// that can't be seen. If Create itself fails there is nothing to show, so Create is the last call
// before the box.
TEST_F(Failures, BeforeTheDocumentEndTheClickAndLeaveNoHiddenWord) {
    const GbkText noWord = "无法打开表格：|无法启动 WORD 软件，请检查 WORD 是否安装正确。";
    const struct {
        void (*sabotage)();
        GbkText messageBox;
        std::string lastCall;
        std::multiset<std::string> stillHeld;
    } cases[] = {
        {[] { Refuse("Create"); }, noWord, "Create Word.Application", {}},
        {[] { Refuse("Application.Documents"); },
         noWord,
         "Application.Visible=true",
         {"Application#1"}},
        {[] {
             machine.unwritable = {fixedPath};
             machine.temporaryFolder.reset();
         },
         "无法打开表格：|无法写入作业模板文件。",
         "Application.Visible=true",
         {"Application#1", "Documents#1"}},
        {[] { Refuse("Documents.add"); },
         "无法打开表格：|WORD 无法新建作业文档。",
         "Application.Visible=true",
         {"Application#1", "Documents#1"}},
    };
    for (const auto& [sabotage, messageBox, lastCall, stillHeld] : cases) {
        Restart();
        sabotage();
        Click(超级按钮1);
        EXPECT_EQ(machine.messageBoxes, Texts{messageBox});
        EXPECT_EQ(JournalEnd(3), (Texts{lastCall, "MessageBox", "Retries off"}));
        EXPECT_EQ(machine.liveObjects, stillHeld);
        // One owner at most may remain, namely programState; a second one would keep Documents
        // referenced after programState lets go of it.
        EXPECT_LE(programState.documentCollection.use_count(), 1) << "the control still shares it";
    }
}

TEST_F(Failures, OfAWordTooBusyToShowItselfShowItAfterTheMessage) {
    // This prefix refuses both Application.Documents and Application.Visible. As the first attempt
    // to show Word fails, a second one follows when the user has closed the message.
    Refuse("Application.");
    Click(超级按钮1);
    EXPECT_EQ(JournalEnd(4), (Texts{"Application.Visible=true", "MessageBox",
                                    "Application.Visible=true", "Retries off"}));
}

TEST_F(Failures, OfTypingAreReportedOnceAtTheEnd) {
    // Seed 1 gives 42 and 68 for the first problem and 35 and 1 for the second, so the second
    // prefix hits a problem inside the sheet.
    for (const std::string refused : {"Selection.TypeText(  加法", "Selection.TypeText(35 + 1 =",
                                      "Selection.TypeText(家长", "Documents.Parent"}) {
        Restart();
        Refuse(refused);
        Click(超级按钮1);
        EXPECT_EQ(machine.messageBoxes, Texts{incomplete}) << refused;
        EXPECT_EQ(JournalEnd(3), (Texts{"Sleep(555)", "MessageBox", "Retries off"}));
        // One refused text leaves 19 of 20, so typing goes on after a failure. Without
        // Documents.Parent there is no Selection to type with, and nothing is typed.
        EXPECT_EQ(machine.typed.size(), refused == "Documents.Parent" ? 0U : 19U);
    }
}

TEST_F(Failures, OfAnythingElseStaySilent) {
    for (const char* refused :
         {"Selection.Move", "Selection.Font", "Font.Size", "Application.Visible"}) {
        Restart();
        Refuse(refused);
        Click(超级按钮1);
        EXPECT_THAT(machine.messageBoxes, IsEmpty()) << refused;
        // The title, the 18 problems and the signature all arrive, although the layout or the
        // window may be wrong.
        EXPECT_EQ(machine.typed.size(), 20U);
    }
}

} // namespace
} // namespace sumlark::fake
