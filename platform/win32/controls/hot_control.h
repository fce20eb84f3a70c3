#pragma once

#include "platform/win32/control.h"

namespace sumlark::win32 {

// What the button and the link share: the pointing hand, and a look of their own under it.
class HotControl : public Control {
protected:
    using Control::Control;

    bool IsHovered() const { return hovered_; }

    void SetHovered(bool hovered) {
        if (hovered == hovered_) {
            return;
        }
        hovered_ = hovered;
        if (hovered) {
            TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, Handle(), HOVER_DEFAULT};
            TrackMouseEvent(&request);
        }
        Repaint();
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETCURSOR) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        if (message == WM_MOUSELEAVE) {
            SetHovered(false);
        }
        return Control::OnMessage(message, wParam, lParam);
    }

private:
    bool hovered_ = false;
};

} // namespace sumlark::win32
