#pragma once

#include "platform/win32/control.h"

#include <vector>

namespace sumlark::win32 {

// Moves the keyboard focus among a window's tab stops. The system's dialog keys can't: they follow
// the stacking order within each parent, and this order runs across parents.
class FocusRing {
public:
    // In tab order. Controls that are no tab stops are passed over.
    void Add(const Control& control);

    void Remember(HWND focused) { remembered_ = focused; }

    // Gives the focus to the control that had it last, or else to the first.
    void Restore() const;

    // Tab, Shift+Tab, and the arrow keys on a radio box. False for any other key.
    bool HandleKey(WPARAM key, bool shifted) const;

private:
    using Stops = std::vector<const Control*>;

    // The next stop after the focused one that is shown and enabled, wrapping around.
    static HWND Neighbour(Stops stops, bool backwards);

    bool MoveAmongRadioBoxes(bool backwards) const;

    Stops stops_;
    HWND remembered_ = nullptr;
};

} // namespace sumlark::win32
