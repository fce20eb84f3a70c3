#include "platform/controls.h"
#include "platform/runtime.h"
#include "platform/win32/text.h"
#include "platform/win32/window.h"
#include "platform/window.h"

#include <optional>

namespace sumlark {
namespace {

std::optional<win32::Window> loadedWindow;

win32::Control& FindControl(WindowNumber window, ControlNumber control) {
    const bool loaded = loadedWindow && loadedWindow->Number() == window;
    win32::Control* found = loaded ? loadedWindow->Find(control) : nullptr;
    if (!found) {
        FatalRuntimeError("找不到控件。");
    }
    return *found;
}

} // namespace

void LoadWindow(const WindowDefinition& definition) {
    win32::Window& window = loadedWindow.emplace(definition);
    window.Raise(definition.onCreated);
    // In a process's first call, what its launcher asked for, "maximized" say, can take the place
    // of the command. This window has one size only, so that call is spent beforehand.
    ShowWindow(window.Handle(), SW_HIDE);
    ShowWindow(window.Handle(), SW_SHOWNORMAL);
    RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void RunMessageLoop() {
    if (!loadedWindow) {
        return;
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!loadedWindow->HandleKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    loadedWindow->Close(); // It still stands if the quit message came from outside.
    loadedWindow.reset();
}

PropertyValue ReadControlProperty(WindowNumber window, ControlNumber control, Property property) {
    return FindControl(window, control).Read(property);
}

void WriteControlProperty(WindowNumber window, ControlNumber control, Property property,
                          const PropertyValue& value) {
    FindControl(window, control).Write(property, value);
}

void SetStatusPaneText(WindowNumber window, ControlNumber statusBar, std::int32_t paneIndex,
                       std::string_view text) {
    FindControl(window, statusBar).SetPaneText(paneIndex, text);
}

Unit& FindUnit(WindowNumber window, ControlNumber control) {
    return FindControl(window, control).HostedUnit();
}

void ShowMessageBox(std::string_view message, std::string_view title) {
    MessageBoxW(nullptr, win32::ToWide(message).c_str(), win32::ToWide(title).c_str(),
                MB_OK | MB_TASKMODAL);
}

} // namespace sumlark
