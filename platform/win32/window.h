#pragma once

#include "platform/win32/control.h"
#include "platform/win32/focus.h"

#include <vector>

namespace sumlark::win32 {

class Window final : public ControlHost {
public:
    // Builds the window and its controls, and leaves it hidden.
    explicit Window(const WindowDefinition& definition);
    ~Window();

    // Null once the window is gone.
    HWND Handle() const override { return handle_; }
    WindowNumber Number() const { return definition_.number; }

    // Null when no control has the number.
    Control* Find(ControlNumber number) const;

    void Raise(EventHandler handler) override;
    void RememberFocus(HWND control) override { focusRing_.Remember(control); }

    // Takes the keys that belong to the window before a control sees them.
    bool HandleKey(const MSG& message);

    // At once, or as soon as the running handler has returned.
    void Close();

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateFrame();
    void CreateControls();
    void ArrangeControls() const;
    HWND ParentFor(const ControlDefinition& row) const;

    const WindowDefinition& definition_;
    OwnedIcon smallIcon_;
    OwnedIcon largeIcon_;
    HWND handle_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_; // In the order of creation.
    FocusRing focusRing_;
    int runningHandlers_ = 0;
    bool closeRequested_ = false;
    bool destroying_ = false;
};

} // namespace sumlark::win32
