#include "platform/win32/focus.h"

#include <algorithm>

namespace sumlark::win32 {
namespace {

bool CanTakeFocus(const Control* control) {
    return IsWindowVisible(control->Handle()) && IsWindowEnabled(control->Handle());
}

// Focus rectangles stay hidden until the keyboard has been used.
void FocusByKeyboard(HWND control) {
    if (control) {
        SendMessageW(control, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        SetFocus(control);
    }
}

} // namespace

void FocusRing::Add(const Control& control) {
    if (control.Is<EditBox, CheckBox, RadioBox, SuperBtn>()) {
        stops_.push_back(&control);
    }
}

void FocusRing::Restore() const {
    if (HWND control = remembered_ ? remembered_ : Neighbour(stops_, false)) {
        SetFocus(control);
    }
}

bool FocusRing::HandleKey(WPARAM key, bool shifted) const {
    switch (key) {
    case VK_TAB:
        FocusByKeyboard(Neighbour(stops_, shifted));
        return true;
    case VK_LEFT:
    case VK_UP:
        return MoveAmongRadioBoxes(true);
    case VK_RIGHT:
    case VK_DOWN:
        return MoveAmongRadioBoxes(false);
    default:
        return false;
    }
}

HWND FocusRing::Neighbour(Stops stops, bool backwards) {
    if (backwards) {
        std::ranges::reverse(stops);
    }
    if (const auto focused = std::ranges::find(stops, GetFocus(), &Control::Handle);
        focused != stops.end()) {
        std::rotate(stops.begin(), focused + 1, stops.end());
    }
    const auto next = std::ranges::find_if(stops, CanTakeFocus);
    return next == stops.end() ? nullptr : (*next)->Handle();
}

bool FocusRing::MoveAmongRadioBoxes(bool backwards) const {
    const auto focused = std::ranges::find(stops_, GetFocus(), &Control::Handle);
    if (focused == stops_.end() || !(*focused)->Is<RadioBox>()) {
        return false;
    }
    Stops group = stops_;
    std::erase_if(group, [&](const Control* stop) {
        return !stop->Is<RadioBox>() ||
               stop->Definition().parent != (*focused)->Definition().parent;
    });
    HWND next = Neighbour(group, backwards);
    FocusByKeyboard(next);
    SendMessageW(next, BM_CLICK, 0, 0);
    return true;
}

} // namespace sumlark::win32
