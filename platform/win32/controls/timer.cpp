#include "platform/win32/control.h"

namespace sumlark::win32 {
namespace {

// The system ends the timer when it destroys the control.
class TimerControl final : public Control {
public:
    TimerControl(const ControlSite& site, const Timer& settings)
        : Control{site, WC_STATICW, 0},
          onTick_{settings.onTick} {
        SetTimer(Handle(), 1, settings.intervalMs, nullptr);
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER) {
            Host().Raise(onTick_);
            return 0;
        }
        return Control::OnMessage(message, wParam, lParam);
    }

    EventHandler onTick_;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const Timer& settings) {
    return std::make_unique<TimerControl>(site, settings);
}

} // namespace sumlark::win32
