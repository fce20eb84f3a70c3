#include "platform/win32/control.h"

namespace sumlark::win32 {
namespace {

class LabelControl final : public Control {
public:
    LabelControl(const ControlSite& site, const Label& /*settings*/)
        : Control{site, WC_STATICW, SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX} {}
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const Label& settings) {
    return std::make_unique<LabelControl>(site, settings);
}

} // namespace sumlark::win32
