#include "platform/win32/control.h"

namespace sumlark::win32 {
namespace {

class UnitHostControl final : public Control {
public:
    UnitHostControl(const ControlSite& site, const UnitHost& settings)
        : Control{site, WC_STATICW, 0},
          unit_{settings.makeUnit()} {}

    Unit& HostedUnit() override { return unit_ ? *unit_ : Control::HostedUnit(); }

    void Write(Property property, const PropertyValue& value) override {
        HostedUnit().WriteProperty(property, value);
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DESTROY) {
            unit_.reset();
        }
        return Control::OnMessage(message, wParam, lParam);
    }

    std::unique_ptr<Unit> unit_;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const UnitHost& settings) {
    return std::make_unique<UnitHostControl>(site, settings);
}

} // namespace sumlark::win32
