#include "platform/win32/control.h"

#include "platform/runtime.h"
#include "platform/win32/drawing.h"
#include "platform/win32/text.h"

#include <olectl.h>

namespace sumlark::win32 {
namespace {

constexpr std::string_view noSuchProperty = "控件没有这项属性。";

HWND CreateChild(const ControlSite& site, const wchar_t* className, DWORD style, DWORD exStyle) {
    const ControlDefinition& definition = site.definition;
    const auto [left, top, width, height] = definition.place;
    auto* id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(definition.number));
    return CreateWindowExW(exStyle, className, ToWide(definition.caption).c_str(),
                           WS_CHILD | WS_CLIPSIBLINGS | style, left, top, width, height,
                           site.parent, id, GetModuleHandleW(nullptr), nullptr);
}

// The control that a notification comes from; null for any other message.
HWND SenderOf(UINT message, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    case WM_DRAWITEM:
        return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    default:
        return nullptr;
    }
}

} // namespace

Control::Control(const ControlSite& site, const wchar_t* className, DWORD style, DWORD exStyle)
    : host_{site.host},
      definition_{site.definition},
      handle_{CreateChild(site, className, style, exStyle)} {
    if (!handle_) {
        FatalRuntimeError("无法创建控件。");
    }
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(GuiFont()));
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
}

PropertyValue Control::Read(Property /*property*/) const {
    FatalRuntimeError(noSuchProperty);
}

void Control::Write(Property /*property*/, const PropertyValue& /*value*/) {
    FatalRuntimeError(noSuchProperty);
}

void Control::SetPaneText(std::int32_t /*paneIndex*/, std::string_view /*text*/) {
    FatalRuntimeError(noSuchProperty);
}

Unit& Control::HostedUnit() {
    FatalRuntimeError(noSuchProperty);
}

std::optional<LRESULT> Control::Reflect(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND sender = SenderOf(message, lParam);
    if (!sender) {
        return std::nullopt;
    }
    return SendMessageW(sender, OCM__BASE + message, wParam, lParam);
}

LRESULT Control::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case OCM_COMMAND:
        OnCommand(HIWORD(wParam));
        return 0;
    case OCM_CTLCOLORBTN:
    case OCM_CTLCOLOREDIT:
    case OCM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(OnColours(reinterpret_cast<HDC>(wParam)));
    case OCM_DRAWITEM:
        OnDraw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_NCPAINT:
        // Without a border there is nothing to paint, and no need for a device context.
        if ((GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) == 0) {
            return 0;
        }
        break;
    case WM_SETFOCUS:
        Host().RememberFocus(handle_);
        break;
    }
    return CallWindowProcW(systemProcedure_, handle_, message, wParam, lParam);
}

HBRUSH Control::OnColours(HDC dc) {
    SetTextColor(dc, ToColorRef(black));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT Control::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(handle_, message, wParam, lParam);
}

std::wstring Control::Text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    const int length = GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

RECT Control::ClientArea() const {
    RECT area{};
    GetClientRect(handle_, &area);
    return area;
}

void Control::Repaint() const {
    // The window may have closed during a call that dispatches messages, such as the shell's.
    // A null handle would stand for the whole desktop.
    if (handle_) {
        RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE);
    }
}

LRESULT Control::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto& self = *reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const LRESULT result = self.OnMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        self.handle_ = nullptr;
    }
    return result;
}

} // namespace sumlark::win32
