#pragma once

#include "common/controls.h"
#include "common/problem_kind.h"
#include "platform/files.h"
#include "platform/window.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sumlark::fake {

using Texts = std::vector<std::string>;

struct Control {
    const ControlDefinition* definition = nullptr;
    std::int32_t tickState = 0;
    std::string text;
    std::unique_ptr<Unit> unit;
};

// All that the fake platform's functions read and write. By default Word is there and obliges.
struct Machine {
    // Objects of Word that are referenced now, such as "Documents#1" of the first instance.
    std::multiset<std::string> liveObjects;
    // What happened outside the program, in order: "Selection.MoveUp(7,1,0)", "Sleep(555)".
    Texts journal;
    Texts typed;
    Texts messageBoxes; // Each as "title|message".
    int wordInstances = 0;
    std::function<bool(const std::string& call)> wordAccepts = [](auto&) { return true; };

    std::map<ControlNumber, Control> controls;
    std::map<std::int32_t, std::string> panes;
    std::function<void(ControlNumber)> beforeRead = [](ControlNumber) {};

    std::string wordFolder = R"(D:\Program Files\Microsoft Office\Office12\)";
    std::map<FilePath, std::string> files;
    std::set<FilePath> unwritable;
    std::optional<FilePath> temporaryFolder = LR"(c:\temp\)";
    std::uint32_t uptimeMs = 1;
    std::chrono::local_seconds localTime{std::chrono::local_days{std::chrono::year{2013} / 2 / 26} +
                                         std::chrono::seconds{10 * 3600 + 5 * 60 + 3}};

    const WindowDefinition* window = nullptr;
    std::function<void()> user = [] {}; // Acts in the message loop, then closes the window.
    void (*exitRoutine)() = nullptr;
};

inline Machine machine;

// Back to a machine on which the program hasn't started.
void Reset();

// Back to the main window as it is at start.
void Restart();

// As the user does it: a check box flips, then its event is raised.
void Click(ControlNumber control);

struct Settings {
    std::optional<ProblemKind> kind = ProblemKind::Addition;
    int problemCount = 18; // Any other number than the three ticks no size.
    bool decimalsOn = false;
    std::string decimalPlaces = "2";
    std::string rangeFrom = "1";
    std::string rangeTo = "100";
};

void Choose(const Settings& settings);

class WithWindow : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { Reset(); }
};

} // namespace sumlark::fake
