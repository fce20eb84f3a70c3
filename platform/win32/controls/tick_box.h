#pragma once

#include "platform/win32/control.h"

namespace sumlark::win32 {

// What check boxes and radio boxes share: their look and their TickState.
class TickBox : public Control {
public:
    TickBox(const ControlSite& site, DWORD buttonType, bool ticked)
        : Control{site, WC_BUTTONW, buttonType | BS_MULTILINE | BS_LEFT | BS_VCENTER | WS_TABSTOP} {
        Tick(ticked);
    }

    PropertyValue Read(Property property) const override {
        if (property != Property::TickState) {
            return Control::Read(property);
        }
        return Send(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
    }

    void Write(Property property, const PropertyValue& value) override {
        if (property != Property::TickState) {
            return Control::Write(property, value);
        }
        Tick(std::get<std::int32_t>(value) != 0);
    }

private:
    void Tick(bool ticked) { Send(BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED); }
};

} // namespace sumlark::win32
