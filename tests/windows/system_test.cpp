/*
 * Checks the platform functions for text, registry, files, clock and processes against a real
 * system. A test prepares the state it needs, such as a registry key held by a TestKey or an
 * environment variable, calls the function and compares the answer. The process tests start
 * recorder.exe and read back the command line it leaves in started.txt. The suite depends on its
 * surroundings: an ANSI code page other than 936, a time zone eight hours ahead of UTC and
 * recorder.exe in the current directory.
 */
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/win32/processes.h"
#include "platform/win32/text.h"
#include "tests/windows/test_key.h"

#include <ctime>
#include <filesystem>
#include <fstream>

namespace sumlark {
namespace {

using namespace std::literals;

// The result views the caller's characters without a copy, so they must outlive it; string
// literals do.
Bytes AsBytes(std::string_view text) {
    return std::as_bytes(std::span{text});
}

TEST(Text, CrossesThroughGbkOnASystemThatIsNotChinese) {
    ASSERT_NE(GetACP(), 936U) << "this suite is meant to run under another code page";
    EXPECT_EQ(win32::ToWide("6 \xA1\xC1 \xC8\xD5"), L"6 × 日");
    EXPECT_EQ(win32::ToGbk(L"6 × 日"), "6 \xA1\xC1 \xC8\xD5");
    // GBK has neither character, so two characters become two question marks.
    EXPECT_EQ(win32::ToGbk(L"한²"), "??");
    EXPECT_EQ(win32::ToWide(""), L"");
}

TEST(Registry, GivesTextsOfAnyLengthAndNothingElse) {
    const TestKey key{HKEY_CURRENT_USER, LR"(Software\Sumlark测试)"};
    // Only the REG_EXPAND_SZ case may expand this. Its 13 stored characters grow to 1007, so room
    // measured by the stored text would not be enough.
    SetEnvironmentVariableW(L"LONG", std::wstring(1000, L'o').c_str());
    const struct {
        std::wstring stored;
        DWORD type;
        std::string read;
    } cases[] = {
        {L"D:\\办公\\\0"s, REG_SZ, "D:\\办公\\"},
        {L"unterminated", REG_SZ, "unterminated"},
        {L"first\0second\0"s, REG_SZ, "first"},
        {L"", REG_SZ, ""},
        {std::wstring(70'000, L'x'), REG_SZ, std::string(70'000, 'x')},
        {L"%LONG%", REG_SZ, "%LONG%"},
        {L"%LONG%\\Office", REG_EXPAND_SZ, std::string(1000, 'o') + "\\Office"},
        {L"Office\0\0"s, REG_MULTI_SZ, "default"},
        {L"ab", REG_DWORD, "default"},
    };
    // In GBK, the second byte of this name is a backslash.
    for (const auto& [stored, type, read] : cases) {
        // Set adds no terminator, so only the cases with an explicit \0 have one. The text "ab"
        // fills four bytes, the size of a real DWORD, so it must be refused for its type and not
        // for its size.
        key.Set(L"乗", stored, type);
        EXPECT_EQ(
            ReadRegistryText(RegistryRoot::CurrentUser, "Software\\Sumlark测试\\乗", "default"),
            read);
    }
    EXPECT_EQ(ReadRegistryText(RegistryRoot::CurrentUser, "Software\\Sumlark测试\\Missing"), "");
    EXPECT_EQ(ReadRegistryText(RegistryRoot::LocalMachine, "Software\\Sumlark测试\\乗"), "");
}

TEST(Files, AreReplacedAndComparedInAFolderThatGbkCannotSpell) {
    const std::wstring folder = LR"(C:\임시 폴더\)";
    std::filesystem::create_directory(folder);
    // The trailing backslash in the folder matters, since the file name is appended to it directly
    // below.
    SetEnvironmentVariableW(L"TMP", folder.c_str());
    ASSERT_EQ(TemporaryFolder(), folder);

    const FilePath path = folder + L"sheet.doc";
    EXPECT_TRUE(WriteBytesToFile(path, AsBytes("a longer text")));
    // The second text is shorter than the first, so a write that did not cut the file would leave
    // "sheetger text".
    EXPECT_TRUE(WriteBytesToFile(path, AsBytes("sheet")));
    {
        // While this stream holds the file open, the write must fail and leave the old contents
        // readable.
        const std::fstream heldByWord{std::filesystem::path{path}, std::ios::in | std::ios::out};
        EXPECT_FALSE(WriteBytesToFile(path, AsBytes("other")));
        EXPECT_TRUE(FileHoldsBytes(path, AsBytes("sheet")));
    }
    // One text is too short, one too long, and one differs only in its last byte.
    for (const std::string_view other : {"shee", "sheets", "sheer"}) {
        EXPECT_FALSE(FileHoldsBytes(path, AsBytes(other))) << other;
    }

    SetEnvironmentVariableW(L"TMP", nullptr);
    std::filesystem::remove_all(folder);
    // A missing file does not count as an empty one, even when no bytes are expected.
    EXPECT_FALSE(FileHoldsBytes(path, {}));
    EXPECT_FALSE(WriteBytesToFile(path, AsBytes("sheet")));
    EXPECT_FALSE(WriteBytesToFile(L"", AsBytes("sheet")));
}

TEST(Clock, TellsTheLocalTimeToTheSecond) {
    constexpr std::chrono::seconds aheadOfUtc = 8h; // The time zone that this suite is run in.
    // Twice, since once a minute the minutes and the seconds are alike.
    for (const DWORD pauseMs : {0U, 1100U}) {
        // The second pause is longer than a second, so the two looks fall in different seconds.
        Sleep(pauseMs);
        const std::time_t before = std::time(nullptr);
        // Taking off the zone's eight hours makes the local count comparable with std::time, which
        // is read on both sides in case the second turns over.
        const std::time_t told = (LocalTime() - aheadOfUtc).time_since_epoch().count();
        EXPECT_GE(told, before);
        EXPECT_LE(told, std::time(nullptr));
    }
}

TEST(Clock, SleepsAsLongAsAskedAndNotAtAllForANegativeTime) {
    const std::uint32_t before = UptimeMs();
    // Passed on unchanged as a DWORD, -1 would mean INFINITE and the test would hang.
    SleepMs(-1);
    SleepMs(200);
    // Unsigned subtraction stays right even if the millisecond count wraps between the readings.
    EXPECT_GE(UptimeMs() - before, 200U - 32);
}

// The current directory is the folder of this program, and of recorder.exe beside it.
class Processes : public testing::Test {
protected:
    // A record left by an earlier run would otherwise be taken for the program under test.
    void SetUp() override { std::filesystem::remove(record); }

    // The recorder runs on its own, so this polls for its line for about ten seconds and returns
    // an empty text if none comes. It then deletes the file, retrying while the recorder may still
    // hold it open, so that the next call reads only its own line.
    static std::string StartedCommandLine() {
        std::string line;
        for (int look = 0; look < 500 && !std::getline(std::ifstream{record}, line); ++look) {
            Sleep(20);
        }
        for (int look = 0; look < 500 && !DeleteFileA(record); ++look) {
            Sleep(20);
        }
        return line;
    }

    static constexpr const char* record = "started.txt";
    const std::wstring unknownToTheShell = L"no-such-scheme://example.com/";
};

TEST_F(Processes, RunProgramSaysWhetherItStarted) {
    EXPECT_FALSE(RunProgram("no_such_program.exe"));
    EXPECT_TRUE(RunProgram("recorder.exe a  b"));
    EXPECT_EQ(StartedCommandLine(), "recorder.exe a  b");
}

TEST_F(Processes, AnAddressThatTheShellRefusesGoesToTheCommandForHtmFiles) {
    const TestKey extension{HKEY_CLASSES_ROOT, L".htm"};
    const TestKey command{HKEY_CLASSES_ROOT, LR"(TestPage\shell\open\command)"};
    // The chain from .htm to TestPage to its open command grows by one link at a time. The call
    // keeps failing until the command names a program that can start.
    EXPECT_FALSE(win32::OpenWebAddress(unknownToTheShell));
    extension.Set(L"", L"TestPage");
    EXPECT_FALSE(win32::OpenWebAddress(unknownToTheShell));
    command.Set(L"", L"no_such_program.exe %1");
    EXPECT_FALSE(win32::OpenWebAddress(unknownToTheShell));

    // The second text is what survives of the command before a space and the address are added. A
    // quoted "%1" is preferred as the place to cut, which is why the bare %1 before it stays in
    // the second case; what follows the cut is dropped.
    const std::pair<std::wstring, std::string> cases[] = {
        {LR"(recorder.exe -url "%1" -rest)", "recorder.exe -url "},
        {LR"(recorder.exe %1 "%1")", "recorder.exe %1 "},
        {L"recorder.exe %1 -rest", "recorder.exe "},
        {L"recorder.exe -plain", "recorder.exe -plain"},
    };
    for (const auto& [registered, kept] : cases) {
        command.Set(L"", registered);
        EXPECT_TRUE(win32::OpenWebAddress(unknownToTheShell));
        EXPECT_EQ(StartedCommandLine(), kept + " no-such-scheme://example.com/");
    }
    // The last working command is still registered, so this refusal comes from the empty address
    // alone.
    EXPECT_FALSE(win32::OpenWebAddress(L""));
}

} // namespace
} // namespace sumlark
