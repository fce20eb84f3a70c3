#include "platform/win32/control.h"
#include "platform/win32/text.h"
#include <vector>

namespace sumlark::win32 {
namespace {

class StatusBarControl final : public Control {
public:
    StatusBarControl(const ControlSite& site, const StatusBar& settings)
        : Control{site, STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE | SBARS_TOOLTIPS} {
        std::vector<int> rightEdges;
        int edge = 0;
        for (const StatusPane& pane : settings.panes) {
            edge += pane.width;
            rightEdges.push_back(edge);
        }
        Send(SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));

        std::int32_t paneIndex = 0;
        for (const StatusPane& pane : settings.panes) {
            SetPaneText(paneIndex++, pane.text);
        }
    }

    void SetPaneText(std::int32_t paneIndex, std::string_view text) override {
        // The system would read a border style into the upper bits of a wild index.
        if (paneIndex >= 0 && paneIndex < Send(SB_GETPARTS)) {
            Send(SB_SETTEXTW, static_cast<WPARAM>(paneIndex),
                 reinterpret_cast<LPARAM>(ToWide(text).c_str()));
        }
    }
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const StatusBar& settings) {
    return std::make_unique<StatusBarControl>(site, settings);
}

} // namespace sumlark::win32
