// The eyes of the Python tools inside Wine. It starts a program and reports on it from outside:
// one command a line in, one line of JSON out. See __init__.py for the commands.

#include "platform/win32/win32.h"

#include <winternl.h>

#include <array>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sumlark::win32::OwnedHandle;

// The program under observation, set by "start" and used by the commands after it. While it is
// null, ExitCode answers "null".
OwnedHandle process;
// Picks out the program's windows in TopWindows and its focus in Describe.
DWORD mainThread = 0;

// Takes what follows the command as one text, spaces included, after dropping the single space
// between them. UTF-8 needs at least as many bytes as UTF-16 needs units, so a buffer of that many
// units is enough before it is cut to the real length.
std::wstring RestOf(std::istream& arguments) {
    std::string utf8;
    std::getline(arguments.ignore(), utf8);
    std::wstring wide(utf8.size(), L'\0');
    const int size = static_cast<int>(utf8.size());
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size)));
    return wide;
}

std::string Json(std::wstring_view text) {
    std::ostringstream json;
    json << '"' << std::hex << std::setfill('0');
    for (const wchar_t unit : text) {
        json << "\\u" << std::setw(4) << static_cast<unsigned>(unit);
    }
    json << '"';
    return json.str();
}

// The order is left, top, width, height, not the four edges of a RECT.
std::string Json(const RECT& area) {
    std::ostringstream json;
    json << '[' << area.left << ',' << area.top << ',' << area.right - area.left << ','
         << area.bottom - area.top << ']';
    return json.str();
}

std::string JsonList(const auto& items, auto describe) {
    std::string json;
    for (const auto& item : items) {
        // The comma is left out while the text is still empty, so no items give [].
        json += (json.empty() ? "" : ",") + describe(item);
    }
    return '[' + json + ']';
}

// The limit of 20 seconds keeps a hung program from hanging the probe as well. A call that times
// out returns 0, which looks the same as an answer of 0.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 20'000, &result);
    return static_cast<LRESULT>(result);
}

using TextBuffer = std::array<wchar_t, 1024>;

// A status bar answers only into memory of its own process.
std::string DescribePanes(HWND bar) {
    // The block is allocated inside the program, and its address means something only there. It
    // has room for the larger of the two answers, a TextBuffer.
    void* remote =
        VirtualAllocEx(process.get(), nullptr, sizeof(TextBuffer), MEM_COMMIT, PAGE_READWRITE);
    // The type of the third argument decides how much is copied back: 16 bytes for a RECT, 2048
    // for a TextBuffer.
    const auto fetch = [&](UINT message, LRESULT pane, auto answer) {
        Send(bar, message, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process.get(), remote, &answer, sizeof answer, nullptr);
        return answer;
    };
    std::vector<std::string> panes;
    for (LRESULT pane = 0; pane < Send(bar, SB_GETPARTS); ++pane) {
        // A pane is described by its right edge and its text.
        panes.push_back('[' + std::to_string(fetch(SB_GETRECT, pane, RECT{}).right) + ',' +
                        Json(fetch(SB_GETTEXTW, pane, TextBuffer{}).data()) + ']');
    }
    // MEM_RELEASE requires a size of 0 and frees the whole block.
    VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
    return JsonList(panes, std::identity{});
}

// From the top of the stack down.
std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// Keeps the visible top-level windows of the program's main thread. The topmost comes first, and
// Start relies on that when it looks at the front one.
std::vector<HWND> TopWindows() {
    std::vector<HWND> windows = ChildrenOf(GetDesktopWindow());
    std::erase_if(windows, [](HWND window) {
        return GetWindowThreadProcessId(window, nullptr) != mainThread || !IsWindowVisible(window);
    });
    return windows;
}

// Describes a window and, by calling itself through JsonList, the whole tree below it. The handle
// is written as a plain number, the form in which ReadWindow takes it back.
std::string Describe(HWND window) {
    TextBuffer buffer{};
    GetClassNameW(window, buffer.data(), static_cast<int>(buffer.size()));
    const std::wstring className = buffer.data();
    // Without this, a window that fails to answer WM_GETTEXT would be reported with its class name
    // as its text.
    buffer = {};
    Send(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    GetWindowInfo(window, &info);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // The focus belongs to another thread, so GetFocus could not see it.
    GetGUIThreadInfo(mainThread, &thread);

    std::ostringstream json;
    // The tick is asked only of buttons and the panes only of status bars, because the numbers of
    // such messages can mean something else to another class.
    json << std::boolalpha << R"({"handle":)" << reinterpret_cast<UINT_PTR>(window)
         << R"(,"number":)" << GetDlgCtrlID(window) << R"(,"class_name":)" << Json(className)
         << R"(,"text":)" << Json(buffer.data()) << R"(,"style":)" << info.dwStyle << R"(,"area":)"
         << Json(info.rcWindow) << R"(,"client":)" << Json(info.rcClient) << R"(,"focused":)"
         << (thread.hwndFocus == window) << R"(,"ticked":)"
         << (className == WC_BUTTONW && Send(window, BM_GETCHECK) == BST_CHECKED) << R"(,"panes":)"
         << (className == STATUSCLASSNAMEW ? DescribePanes(window) : "[]") << R"(,"children":)"
         << JsonList(ChildrenOf(window), Describe) << '}';
    return json.str();
}

// A window counts as painted when neither it nor a window below it has an area waiting to be
// redrawn.
bool IsPainted(HWND window) {
    for (HWND child : ChildrenOf(window)) {
        if (!IsPainted(child)) {
            return false;
        }
    }
    return !GetUpdateRect(window, nullptr, FALSE);
}

// True once the program's first window is painted.
bool Start(const std::wstring& program) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The path goes in as the application name, so spaces in it need no quotes. No handles are
    // inherited, which keeps the program off the probe's own input and output.
    if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &started)) {
        return false;
    }
    const OwnedHandle thread{started.hThread};
    process.reset(started.hProcess);
    mainThread = started.dwThreadId;

    // This wait and the loop below share one limit, as the loop measures its 30 seconds from
    // before the start. On a timeout the answer is false, but the process stays set and can still
    // be killed.
    WaitForInputIdle(process.get(), 30'000);
    while (Clock::now() - began < std::chrono::seconds{30}) {
        if (const std::vector<HWND> windows = TopWindows();
            !windows.empty() && IsPainted(windows.front())) {
            Send(windows.front(), WM_NULL); // The last piece of painting may still be under way.
            return true;
        }
        Sleep(1);
    }
    return false;
}

std::string ExitCode() {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.get(), &code);
    // The cast to a signed type turns an exit code of 0xFFFFFFFF into -1.
    return code == STILL_ACTIVE ? "null" : std::to_string(static_cast<LONG>(code));
}

HWND ReadWindow(std::istream& arguments) {
    UINT_PTR handle = 0;
    arguments >> handle;
    return reinterpret_cast<HWND>(handle);
}

// Numbers missing from the end of the line stay 0. With "send" the answer is the window's own
// result; with "post" it only says whether the message was queued.
std::string Post(std::istream& arguments, bool waitForAnswer) {
    HWND window = ReadWindow(arguments);
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    arguments >> message >> wParam >> lParam;
    return std::to_string(waitForAnswer ? Send(window, message, wParam, lParam)
                                        : PostMessageW(window, message, wParam, lParam));
}

std::string Copy(const std::wstring& text) {
    // Counts the terminator as well: two characters take six bytes.
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(GlobalLock(block), text.c_str(), size);
    GlobalUnlock(block);
    const bool copied =
        OpenClipboard(nullptr) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
    return copied ? "true" : "false";
}

// Wine's GetProcessHandleCount answers 0, but its list of all handles is real.
std::size_t CountHandles() {
    // The vector is only raw room. Its first element begins the system's answer, and the entries
    // run on from there across the elements behind it.
    std::vector<SYSTEM_HANDLE_INFORMATION> table(100'000);
    NtQuerySystemInformation(SystemHandleInformation, table.data(),
                             static_cast<ULONG>(table.size() * sizeof table.front()), nullptr);
    const SYSTEM_HANDLE_ENTRY* entries = table.front().Handle;
    std::size_t count = 0;
    for (ULONG i = 0; i < table.front().Count; ++i) {
        // The list covers the processes of the whole system, so the entries of others are skipped.
        count += entries[i].OwnerPid == GetProcessId(process.get()) ? 1 : 0;
    }
    return count;
}

std::string Counts() {
    std::ostringstream json;
    json << R"({"handles":)" << CountHandles() << R"(,"GDI objects":)"
         << GetGuiResources(process.get(), GR_GDIOBJECTS) << R"(,"USER objects":)"
         << GetGuiResources(process.get(), GR_USEROBJECTS) << '}';
    return json.str();
}

std::string ProcessorSeconds() {
    FILETIME unused{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(process.get(), &unused, &unused, &kernel, &user);
    const auto seconds = [](FILETIME time) {
        // A FILETIME counts units of 100 ns in two halves of 32 bits. A low half of 15,625,000
        // gives 1.5625 seconds.
        return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) / 1e7;
    };
    return std::to_string(seconds(kernel) + seconds(user));
}

// Returns one piece of JSON for one command. A command that matches none of the names gets the
// exit code, as does "kill".
std::string Obey(std::istream& line) {
    std::string command;
    line >> command;
    if (command == "start") {
        return Start(RestOf(line)) ? "true" : "false";
    }
    if (command == "windows") {
        return JsonList(TopWindows(), Describe);
    }
    if (command == "send" || command == "post") {
        return Post(line, command == "send");
    }
    if (command == "repaint") {
        // Only marks this one window, without its children, as due for painting; the program
        // paints it when it gets to it.
        return std::to_string(RedrawWindow(ReadWindow(line), nullptr, nullptr,
                                           RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN));
    }
    if (command == "copy") {
        return Copy(RestOf(line));
    }
    if (command == "counts") {
        return Counts();
    }
    if (command == "cpu") {
        return ProcessorSeconds();
    }
    if (command == "codepage") {
        return std::to_string(GetACP());
    }
    if (command == "kill") {
        TerminateProcess(process.get(), 1);
        // TerminateProcess does not wait for the end, so without this the exit code could still
        // read "null".
        WaitForSingleObject(process.get(), 10'000);
    }
    return ExitCode();
}

} // namespace

int main() {
    for (std::string text; std::getline(std::cin, text);) {
        std::istringstream line{text};
        // std::endl also flushes, which the tool needs, since it waits for this line before it
        // goes on.
        std::cout << Obey(line) << std::endl;
    }
}
