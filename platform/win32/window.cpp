#include "platform/win32/window.h"

#include "platform/runtime.h"
#include "platform/win32/resources.h"
#include "platform/win32/runtime.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <utility>

namespace sumlark::win32 {
namespace {

constexpr const wchar_t* className = L"SumlarkWindow";

bool IsHeld(int key) {
    return GetKeyState(key) < 0;
}

OwnedIcon IconOf(const WindowDefinition& definition, int sideMetric) {
    return LoadIconImage(definition.iconResource, definition.iconImage,
                         GetSystemMetrics(sideMetric));
}

} // namespace

Window::Window(const WindowDefinition& definition)
    : definition_{definition},
      smallIcon_{IconOf(definition, SM_CXSMICON)},
      largeIcon_{IconOf(definition, SM_CXICON)} {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    CreateFrame();
    CreateControls();
    ArrangeControls();
}

Window::~Window() {
    UnregisterClassW(className, GetModuleHandleW(nullptr));
}

void Window::CreateFrame() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = largeIcon_.get();
    windowClass.hIconSm = smallIcon_.get();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);

    const int width = definition_.width;
    const int height = definition_.height;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    if (!CreateWindowExW(0, className, ToWide(definition_.title).c_str(),
                         WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, left, top,
                         width, height, nullptr, nullptr, windowClass.hInstance, this)) {
        FatalRuntimeError("无法创建窗口。");
    }

    // The system may have fitted the window to a small screen.
    RECT created{};
    GetWindowRect(handle_, &created);
    if (created.right - created.left != width || created.bottom - created.top != height) {
        SetWindowPos(handle_, nullptr, left, top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    }
}

void Window::CreateControls() {
    std::for_each(
        definition_.controls.rbegin(), definition_.controls.rend(),
        [this](const ControlDefinition& row) {
            const ControlSite site{.host = *this, .parent = ParentFor(row), .definition = row};
            const auto make = [&](const auto& settings) { return MakeControl(site, settings); };
            focusRing_.Add(*controls_.emplace_back(std::visit(make, row.kind)));
        });
}

// Each control goes on top of those created before it.
void Window::ArrangeControls() const {
    for (const auto& control : controls_) {
        const ControlDefinition& row = control->Definition();
        if (HWND parent = ParentFor(row); parent != GetParent(control->Handle())) {
            SetParent(control->Handle(), parent);
        }
        const UINT showing = control->Is<Timer, UnitHost>() ? 0 : SWP_SHOWWINDOW;
        SetWindowPos(control->Handle(), HWND_TOP, row.place.left, row.place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | showing);
    }
}

// The window takes in a control whose group box comes later, until that exists.
HWND Window::ParentFor(const ControlDefinition& row) const {
    const Control* group = row.parent ? Find(*row.parent) : nullptr;
    return group ? group->Handle() : handle_;
}

Control* Window::Find(ControlNumber number) const {
    for (const auto& control : controls_) {
        if (control->Definition().number == number) {
            return control.get();
        }
    }
    return nullptr;
}

void Window::Raise(EventHandler handler) {
    if (!handler || RuntimeHasFailed()) {
        return;
    }
    ++runningHandlers_;
    handler();
    if (--runningHandlers_ == 0 && std::exchange(closeRequested_, false)) {
        // Posted, so that the control whose event this was finishes its message first.
        PostMessageW(handle_, WM_CLOSE, 0, 0);
    }
}

void Window::Close() {
    if (runningHandlers_ > 0) {
        closeRequested_ = true;
    } else if (!destroying_) {
        DestroyWindow(handle_);
    }
}

bool Window::HandleKey(const MSG& message) {
    const bool ours = message.hwnd == handle_ || IsChild(handle_, message.hwnd);
    if (message.message != WM_KEYDOWN || !ours || IsHeld(VK_CONTROL) || IsHeld(VK_MENU)) {
        return false;
    }
    if (message.wParam == VK_ESCAPE && !IsHeld(VK_SHIFT)) {
        PostMessageW(handle_, WM_CLOSE, 0, 0);
        return true;
    }
    return focusRing_.HandleKey(message.wParam, IsHeld(VK_SHIFT));
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        focusRing_.Restore();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        destroying_ = true;
        Raise(definition_.onDestroying);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        PostQuitMessage(0);
        return DefWindowProcW(std::exchange(handle_, nullptr), message, wParam, lParam);
    default:
        const std::optional<LRESULT> reflected = Control::Reflect(message, wParam, lParam);
        return reflected ? *reflected : DefWindowProcW(handle_, message, wParam, lParam);
    }
}

LRESULT Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        void* created = reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams;
        static_cast<Window*>(created)->handle_ = handle;
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    return window ? window->OnMessage(message, wParam, lParam)
                  : DefWindowProcW(handle, message, wParam, lParam);
}

} // namespace sumlark::win32
