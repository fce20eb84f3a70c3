#include "platform/win32/controls/tick_box.h"

namespace sumlark::win32 {
namespace {

class CheckBoxControl final : public TickBox {
public:
    CheckBoxControl(const ControlSite& site, const CheckBox& settings)
        : TickBox{site, BS_AUTOCHECKBOX, settings.ticked},
          onClicked_{settings.onClicked} {}

private:
    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED) {
            Host().Raise(onClicked_);
        }
    }

    EventHandler onClicked_;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const CheckBox& settings) {
    return std::make_unique<CheckBoxControl>(site, settings);
}

} // namespace sumlark::win32
