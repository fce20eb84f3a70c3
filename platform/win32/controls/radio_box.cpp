#include "platform/win32/controls/tick_box.h"

namespace sumlark::win32 {

// No control starts a group, so the system itself keeps one radio box of each parent ticked.
std::unique_ptr<Control> MakeControl(const ControlSite& site, const RadioBox& settings) {
    return std::make_unique<TickBox>(site, BS_AUTORADIOBUTTON, settings.ticked);
}

} // namespace sumlark::win32
