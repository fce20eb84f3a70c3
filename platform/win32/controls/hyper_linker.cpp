#include "platform/win32/controls/hot_control.h"
#include "platform/win32/drawing.h"
#include "platform/win32/processes.h"
#include "platform/win32/text.h"

namespace sumlark::win32 {
namespace {

class HyperLinkerControl final : public HotControl {
public:
    HyperLinkerControl(const ControlSite& site, const HyperLinker& settings)
        : HotControl{site, WC_STATICW, SS_OWNERDRAW | SS_NOTIFY},
          settings_{settings},
          caption_{ToWide(Definition().caption.empty() ? settings.address : Definition().caption)} {
        SetWindowTextW(Handle(), caption_.c_str());
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEMOVE) {
            SetHovered(true);
        }
        return HotControl::OnMessage(message, wParam, lParam);
    }

    // A static control reports the press as its click, and the second press as a double click.
    void OnCommand(WORD notification) override {
        if (notification == STN_CLICKED) {
            visited_ = OpenWebAddress(ToWide(settings_.address));
            Repaint();
        }
    }

    Colour TextColour() const {
        if (IsHovered()) {
            return settings_.hoveredColour;
        }
        return visited_ ? settings_.visitedColour : settings_.normalColour;
    }

    void OnDraw(const DRAWITEMSTRUCT& item) override {
        FillSolid(item.hDC, item.rcItem, GetSysColor(COLOR_BTNFACE));
        DrawCaption(item.hDC, caption_, GuiFont(), ToColorRef(TextColour()), item.rcItem,
                    DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }

    const HyperLinker& settings_;
    std::wstring caption_;
    bool visited_ = false;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const HyperLinker& settings) {
    return std::make_unique<HyperLinkerControl>(site, settings);
}

} // namespace sumlark::win32
