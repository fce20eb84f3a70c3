#include "platform/processes.h"

#include "platform/win32/processes.h"
#include "platform/win32/registry.h"
#include "platform/win32/text.h"

#include <shellapi.h>

namespace sumlark {
namespace {

// Empty when the process can't be created.
win32::OwnedHandle StartProcess(std::wstring commandLine, WORD showCommand) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return nullptr;
    }
    const win32::OwnedHandle thread{started.hThread};
    return win32::OwnedHandle{started.hProcess};
}

// The shell's library is large, and most runs never need it, so it isn't loaded at start-up.
// It stays loaded afterwards, since it may finish its work in the background.
bool OpenThroughShell(const std::wstring& address) {
    HMODULE shell = LoadLibraryW(L"shell32.dll"); // A known DLL: no folder is searched for it.
    auto* entry = reinterpret_cast<void*>(shell ? GetProcAddress(shell, "ShellExecuteW") : nullptr);
    auto* execute = reinterpret_cast<decltype(ShellExecuteW)*>(entry);
    if (!execute) {
        return false;
    }
    constexpr INT_PTR highestErrorCode = 32;
    HINSTANCE result = execute(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > highestErrorCode;
}

// The command line that opens ".htm" files, up to its placeholder. Empty when there is none.
std::wstring BrowserCommand() {
    const std::wstring fileType = win32::ReadTextValue(HKEY_CLASSES_ROOT, L".htm").value_or(L"");
    if (fileType.empty()) {
        return {};
    }
    const std::wstring command =
        win32::ReadTextValue(HKEY_CLASSES_ROOT, fileType + LR"(\shell\open\command)").value_or(L"");
    const std::size_t quoted = command.find(LR"("%1")");
    return command.substr(0, quoted != std::wstring::npos ? quoted : command.find(L"%1"));
}

} // namespace

bool RunProgram(std::string_view commandLine) {
    const auto process = StartProcess(win32::ToWide(commandLine), SW_SHOWNORMAL);
    if (!process) {
        return false;
    }
    WaitForInputIdle(process.get(), 1000);
    return true;
}

bool win32::OpenWebAddress(const std::wstring& address) {
    if (address.empty()) {
        return false;
    }
    if (OpenThroughShell(address)) {
        return true;
    }
    const std::wstring browser = BrowserCommand();
    return !browser.empty() && StartProcess(browser + L' ' + address, SW_SHOW);
}

} // namespace sumlark
