/*
 * Drives a real toolkit window with Win32 messages and checks what it shows and which callbacks it
 * raises. LoadWindow builds the window from the constant definition, whose callbacks append to the
 * shared events list, as does NotedUnit when it is destroyed. The tests compare that list to prove
 * the order of things. The fixture clears the list before it loads the window, and afterwards
 * closes what is still open and runs the message loop to its end. The tests after the fixture's
 * check a colour function and the way a failing process ends.
 */
#include "platform/runtime.h"
#include "platform/win32/drawing.h"
#include "platform/win32/jpeg.h"
#include "platform/win32/resources.h"
#include "platform/win32/win32.h"
#include "platform/window.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace sumlark {
namespace {

using testing::ElementsAre;

constexpr WindowNumber testWindow{1};
constexpr ControlNumber button{11};
constexpr ControlNumber box{12};
constexpr ControlNumber bar{13};
constexpr ControlNumber link{14};
constexpr ControlNumber unit{15};
constexpr ControlNumber edit{16};

std::vector<std::string> events;
// OnClicked calls this without a check, so a test must set it before it clicks the button.
std::function<void()> duringClick;

// Looks the window up by title each time, so the answer turns null once the window is gone.
HWND Frame() {
    return FindWindowW(nullptr, L"Toolkit test");
}

HWND Child(ControlNumber number) {
    return GetDlgItem(Frame(), static_cast<int>(number));
}

// The meaning of wParam depends on the message: for WM_GETTEXT it is the room in the buffer, for
// SB_GETTEXTW the index of the pane. The status bar is told no size, so pane texts must stay under
// 100 characters.
std::wstring TextOf(HWND window, UINT message = WM_GETTEXT, WPARAM wParam = 100) {
    std::array<wchar_t, 100> text{};
    SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

struct NotedUnit final : Unit {
    ~NotedUnit() override { events.emplace_back("unit destroyed"); }
    void WriteProperty(Property /*property*/, const PropertyValue& /*value*/) override {}
};

void OnClicked() {
    events.emplace_back("click begins");
    duringClick();
    events.emplace_back("click ends");
}

void OnCreated() {
    events.emplace_back(IsWindowVisible(Frame()) ? "created, shown" : "created, hidden");
}

void OnDestroying() {
    events.emplace_back(Child(unit) ? "destroying, with controls" : "destroying, bare");
    // A close sent from inside the destruction must not start a second one; the click test expects
    // a single "destroying" entry.
    SendMessageW(Frame(), WM_CLOSE, 0, 0);
}

constexpr auto panes = std::to_array<StatusPane>({{50, "first"}, {50, "second"}});

constexpr auto controls = std::to_array<ControlDefinition>({
    {button, {}, {0, 0, 90, 20}, "", SuperBtn{"宋体", 16, true, "tip", OnClicked}},
    {box, {}, {0, 20, 90, 20}, "", CheckBox{.onClicked = [] { events.emplace_back("ticked"); }}},
    {bar, {}, {0, 40, 150, 20}, "", StatusBar{panes}},
    {edit, {}, {0, 80, 90, 20}, "", EditBox{}},
    {link, {}, {0, 60, 90, 20}, "", HyperLinker{"an address", black, black, black}},
    {unit, {}, {}, "", UnitHost{[]() -> std::unique_ptr<Unit> {
         return std::make_unique<NotedUnit>();
     }}},
});

constexpr WindowDefinition definition{
    testWindow, "Toolkit test", 200, 150, "PROGRAM", 8, controls, OnCreated, OnDestroying,
};

class Toolkit : public testing::Test {
protected:
    void SetUp() override {
        // This has to come before LoadWindow, which already makes OnCreated add an entry.
        events.clear();
        LoadWindow(definition);
    }

    void TearDown() override {
        if (Frame()) {
            // Posted and not sent, so that the close is handled by the loop below.
            PostMessageW(Frame(), WM_CLOSE, 0, 0);
        }
        RunMessageLoop();
    }
};

TEST_F(Toolkit, NeitherAClickNorACloseBreaksIntoARunningClick) {
    // The handler clicks its own button again, closes the window and ticks the box, all while the
    // first click is still running.
    duringClick = [] {
        SendMessageW(Child(button), BM_CLICK, 0, 0);
        SendMessageW(Frame(), WM_CLOSE, 0, 0);
        SendMessageW(Child(box), BM_CLICK, 0, 0);
        // Draining the queue here would bring out a click or close that had merely been posted for
        // later, still inside the running click.
        for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            DispatchMessageW(&message);
        }
    };
    PostMessageW(Child(button), BM_CLICK, 0, 0);
    RunMessageLoop();
    // The second click leaves no trace, the tick gets through at once, and the close waits until
    // "click ends". The controls still exist when OnDestroying runs, and the unit goes after it.
    EXPECT_THAT(events, ElementsAre("created, hidden", "click begins", "ticked", "click ends",
                                    "destroying, with controls", "unit destroyed"));
}

TEST_F(Toolkit, AWrittenTickRaisesNoEvent) {
    // A nonzero tick such as 7 reads back as 1.
    WriteControlProperty(testWindow, box, Property::TickState, 7);
    EXPECT_EQ(ReadControlProperty(testWindow, box, Property::TickState), PropertyValue{1});
    EXPECT_THAT(events, ElementsAre("created, hidden"));
}

TEST_F(Toolkit, APaneThatIsNotThereIsIgnored) {
    // The valid indexes are 0 and 1. The low byte of 256 and of -256 is 0, so an index cut down to
    // a byte would overwrite the first pane.
    for (const std::int32_t paneIndex : {-1, 2, 256, -256}) {
        SetStatusPaneText(testWindow, bar, paneIndex, "wrong");
    }
    SetStatusPaneText(testWindow, bar, 1, "第二");
    EXPECT_EQ(TextOf(Child(bar), SB_GETTEXTW, 0), L"first");
    EXPECT_EQ(TextOf(Child(bar), SB_GETTEXTW, 1), L"第二");
}

TEST_F(Toolkit, ALinkWithoutCaptionShowsItsAddress) {
    EXPECT_EQ(TextOf(Child(link)), L"an address");
}

TEST_F(Toolkit, OnlyTheButtonAndTheLinkShowTheHand) {
    for (const auto& [control, cursor] :
         {std::pair{button, IDC_HAND}, {box, IDC_ARROW}, {link, IDC_HAND}, {edit, IDC_IBEAM}}) {
        // Sending the message directly makes the control choose its cursor without moving the real
        // pointer.
        SendMessageW(Child(control), WM_SETCURSOR, reinterpret_cast<WPARAM>(Child(control)),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, cursor)) << static_cast<int>(control);
    }
}

std::vector<std::uint32_t> PixelsOf(HICON icon) {
    ICONINFO parts{};
    GetIconInfo(icon, &parts);
    // GetIconInfo hands over copies of both bitmaps, which the caller must delete.
    const win32::Owner<HBITMAP, DeleteObject> colours{parts.hbmColor};
    const win32::Owner<HBITMAP, DeleteObject> mask{parts.hbmMask};
    std::vector<std::uint32_t> pixels(std::size_t{32} * 32);
    const LONG bytes = GetBitmapBits(colours.get(), 32 * 32 * 4, pixels.data());
    // GetBitmapBits tells how many bytes it copied. At 32 bits a pixel, a 16 by 16 icon gives 1024
    // bytes, so 256 pixels remain of the 1024 made room for.
    pixels.resize(static_cast<std::size_t>(bytes) / 4);
    return pixels;
}

TEST_F(Toolkit, BothIconsComeFromTheOneImage) {
    const auto icon = [](int which) {
        return PixelsOf(reinterpret_cast<HICON>(GetClassLongPtrW(Frame(), which)));
    };
    const auto image = [](std::size_t number, int side) {
        return PixelsOf(win32::LoadIconImage("PROGRAM", number, side).get());
    };
    const win32::OwnedIcon systemsChoice{static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"PROGRAM", IMAGE_ICON, 16, 16, 0))};
    EXPECT_EQ(icon(GCLP_HICONSM), PixelsOf(systemsChoice.get()));
    EXPECT_EQ(icon(GCLP_HICON), image(8, 32));
    // A different image must not match, or the comparison above would prove nothing.
    EXPECT_NE(icon(GCLP_HICON), image(7, 32));
}

TEST(Lighten, KeepsTheHue) {
    // The channels rise by the same amount, 32 where there is room. Here the largest, 236, has
    // room for only 19, and in the last case 255 leaves none.
    EXPECT_EQ(win32::Lighten(RGB(236, 233, 216)), RGB(255, 252, 235));
    EXPECT_EQ(win32::Lighten(RGB(212, 208, 200)), RGB(244, 240, 232));
    EXPECT_EQ(win32::Lighten(RGB(0, 0, 255)), RGB(0, 0, 255));
}

// Stands in for the user of a process that is about to fail, and tells what that user saw.
void DismissTheErrorBox() {
    // Should the exit routine run after all, the process ends with 0, and the test that expects -1
    // fails.
    RegisterExitRoutine([] { std::_Exit(0); });
    // The timer belongs to no window, so the error box's own message loop runs it. It looks every
    // 50 ms until a dialog with that title exists.
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        if (HWND dialog = FindWindowW(L"#32770", L"错误")) {
            std::fputs(IsWindowVisible(Frame()) ? "box over a window" : "box alone", stderr);
            EndDialog(dialog, IDOK);
        }
    });
}

TEST(FatalErrorDeathTest, ShowsABoxAndEndsWithoutTheExitRoutine) {
    // The first asks for more memory than a process can address. The last reads a control although
    // this test, being outside the fixture, has loaded no window.
    const std::function<void()> failures[] = {
        [] { events.reserve(std::size_t{1} << 55); },
        [] { win32::DecodeJpeg(ResourceBytes("SHEET18")); },
        [] { ResourceBytes("MISSING"); },
        [] { ReadControlProperty(testWindow, box, Property::TickState); },
    };
    for (const auto& fail : failures) {
        // The statement runs in a child process, where the comma makes sure that the timer is set
        // before the failure.
        EXPECT_EXIT((DismissTheErrorBox(), fail()), testing::ExitedWithCode(-1), "box alone");
    }
}

} // namespace
} // namespace sumlark
