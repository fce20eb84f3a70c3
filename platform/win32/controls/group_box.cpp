#include "platform/win32/control.h"
#include "platform/win32/drawing.h"
#include <uxtheme.h>

namespace sumlark::win32 {
namespace {

// The system's group box, made fit to be a parent: it is opaque and passes notifications on.
class GroupBoxControl final : public Control {
public:
    GroupBoxControl(const ControlSite& site, const GroupBox& /*settings*/)
        : Control{site, WC_BUTTONW, BS_GROUPBOX | BS_LEFT | WS_CLIPCHILDREN} {
        // A theme would choose the caption's colour and flatten the etched frame.
        SetWindowTheme(Handle(), L" ", L" ");
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND) {
            FillSolid(reinterpret_cast<HDC>(wParam), ClientArea(), GetSysColor(COLOR_BTNFACE));
            return TRUE;
        }
        if (message == WM_PRINTCLIENT) {
            return 0; // A themed child asks what lies behind it, and that is never the frame.
        }
        if (const std::optional<LRESULT> result = Reflect(message, wParam, lParam)) {
            return *result;
        }
        return Control::OnMessage(message, wParam, lParam);
    }
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const GroupBox& settings) {
    return std::make_unique<GroupBoxControl>(site, settings);
}

} // namespace sumlark::win32
