#include "platform/win32/controls/hot_control.h"
#include "platform/win32/drawing.h"
#include "platform/win32/text.h"
#include <utility>
#include <windowsx.h>

namespace sumlark::win32 {
namespace {

void DrawFrame(HDC dc, const RECT& area, int topLeftColour, int bottomRightColour) {
    const auto [left, top, right, bottom] = area;
    FillSolid(dc, {left, top, right, top + 1}, GetSysColor(topLeftColour));
    FillSolid(dc, {left, top, left + 1, bottom}, GetSysColor(topLeftColour));
    FillSolid(dc, {left, bottom - 1, right, bottom}, GetSysColor(bottomRightColour));
    FillSolid(dc, {right - 1, top, right, bottom}, GetSysColor(bottomRightColour));
}

// A flat push button: the system takes its clicks, and it paints itself.
class SuperBtnControl final : public HotControl {
public:
    SuperBtnControl(const ControlSite& site, const SuperBtn& settings)
        : HotControl{site, WC_BUTTONW, BS_OWNERDRAW | WS_TABSTOP},
          caption_{Text()},
          font_{CreateChineseFont(ToWide(settings.fontFace), settings.fontPixels, settings.bold)},
          settings_{settings} {}

private:
    // Made at the pointer's first visit, not at start-up. The window owns and destroys it.
    void AddTooltip() {
        constexpr LPARAM maxWidth = 400;
        tooltip_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0,
                            0, 0, Host().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        std::wstring text = ToWide(settings_.tooltip);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Host().Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(Handle());
        tool.lpszText = text.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, maxWidth);
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEMOVE) {
            // A pressed button has the capture, and hears of moves outside itself too.
            const RECT area = ClientArea();
            const bool inside = PtInRect(&area, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            const bool dragging = (wParam & MK_LBUTTON) != 0;
            SetHovered(inside && (IsHovered() || !dragging));
        } else if (message == WM_SETCURSOR && !tooltip_) {
            AddTooltip(); // This comes just ahead of the move that the tooltip must see.
        } else if (message == WM_KILLFOCUS || message == WM_CANCELMODE) {
            SetHovered(false);
        } else if (message == WM_ERASEBKGND) {
            return TRUE; // OnDraw covers everything, and erasing first would flicker.
        }
        return HotControl::OnMessage(message, wParam, lParam);
    }

    // Messages are dispatched while the handler waits for a server, so a click can arrive in it.
    void OnCommand(WORD notification) override {
        if (notification == BN_CLICKED && !std::exchange(handlingClick_, true)) {
            Host().Raise(settings_.onClicked);
            handlingClick_ = false;
        }
    }

    void OnDraw(const DRAWITEMSTRUCT& item) override {
        const bool pressed = (item.itemState & ODS_SELECTED) != 0;
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        FillSolid(item.hDC, item.rcItem, pressed || IsHovered() ? Lighten(face) : face);
        if (pressed) {
            DrawFrame(item.hDC, item.rcItem, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        } else if (IsHovered()) {
            DrawFrame(item.hDC, item.rcItem, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
        }

        constexpr UINT format = DT_CENTER | DT_WORDBREAK;
        RECT area = item.rcItem;
        const int height = MeasureCaption(item.hDC, caption_, font_.get(), area, format);
        area.top += (area.bottom - area.top - height) / 2;
        if (pressed) {
            OffsetRect(&area, 1, 1);
        }
        DrawCaption(item.hDC, caption_, font_.get(), GetSysColor(COLOR_BTNTEXT), area, format);
    }

    std::wstring caption_;
    OwnedFont font_;
    const SuperBtn& settings_;
    HWND tooltip_ = nullptr;
    bool handlingClick_ = false;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const SuperBtn& settings) {
    return std::make_unique<SuperBtnControl>(site, settings);
}

} // namespace sumlark::win32
