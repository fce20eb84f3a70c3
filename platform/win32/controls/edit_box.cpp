#include "platform/win32/control.h"
#include "platform/win32/drawing.h"
#include "platform/win32/text.h"
#include <algorithm>
#include <imm.h>
#include <uxtheme.h>

namespace sumlark::win32 {
namespace {

bool PassesDigitFilter(WPARAM character) {
    return character < L' ' || character == L'-' || (character >= L'0' && character <= L'9');
}

class EditBoxControl final : public Control {
public:
    EditBoxControl(const ControlSite& site, const EditBox& settings)
        : Control{site, WC_EDITW,
                  ES_AUTOHSCROLL | WS_TABSTOP | (settings.centred ? DWORD{ES_CENTER} : ES_LEFT),
                  WS_EX_CLIENTEDGE},
          settings_{settings},
          background_{CreateSolidBrush(ToColorRef(settings.backgroundColour))},
          lastFittingText_{Text()} {
        // A theme would flatten the sunken border and line it with white.
        SetWindowTheme(Handle(), L" ", L" ");
        Send(EM_SETLIMITTEXT, settings.maxBytes.value_or(0));
        if (settings.digitsOnly) {
            // Nothing that an input method composes would be let in.
            ImmAssociateContext(Handle(), nullptr);
        }
        CentreLine();
    }

    PropertyValue Read(Property property) const override {
        if (property != Property::BoxText) {
            return Control::Read(property);
        }
        return ToGbk(Text());
    }

    void Write(Property property, const PropertyValue& value) override {
        if (property != Property::BoxText) {
            return Control::Write(property, value);
        }
        SetWindowTextW(Handle(), ToWide(std::get<std::string>(value)).c_str());
    }

private:
    // The system puts the line at the top of the client area. So that area is narrowed to the
    // line's height, and the strips above and below it are painted as part of the frame.
    void CentreLine() {
        const RECT inside = ClientArea();
        const WindowDc dc{Handle()};
        const int lineHeight = MeasureCaption(dc.get(), L"0", GuiFont(), inside, DT_SINGLELINE);
        spareHeight_ = std::max(inside.bottom - lineHeight, 0L);
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void PaintStrips() const {
        const RECT line = ClientArea();
        const LONG left = GetSystemMetrics(SM_CXEDGE);
        const LONG top = GetSystemMetrics(SM_CYEDGE);
        const LONG lineTop = top + spareHeight_ / 2;
        const RECT above{left, top, left + line.right, lineTop};
        const RECT below{left, lineTop + line.bottom, above.right,
                         top + line.bottom + spareHeight_};
        const WindowDc dc{Handle()};
        FillRect(dc.get(), &above, background_.get());
        FillRect(dc.get(), &below, background_.get());
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CHAR && settings_.digitsOnly && !PassesDigitFilter(wParam)) {
            return 0;
        }
        const LRESULT result = Control::OnMessage(message, wParam, lParam);
        switch (message) {
        case WM_NCCALCSIZE: {
            // In both forms of the message, the client rectangle comes first.
            RECT& client = *reinterpret_cast<RECT*>(lParam);
            client.top += spareHeight_ / 2;
            client.bottom -= spareHeight_ - spareHeight_ / 2;
            return result;
        }
        case WM_NCPAINT:
            PaintStrips();
            return result;
        case WM_NCHITTEST:
            return HTCLIENT; // A click on a strip is a click into the box.
        default:
            return result;
        }
    }

    // The system's limit counts characters, so it lets a pasted double-byte one through.
    void OnCommand(WORD notification) override {
        if (notification != EN_CHANGE || !settings_.maxBytes) {
            return;
        }
        if (ToGbk(Text()).size() <= *settings_.maxBytes) {
            lastFittingText_ = Text();
        } else {
            SetWindowTextW(Handle(), lastFittingText_.c_str());
        }
    }

    HBRUSH OnColours(HDC dc) override {
        SetTextColor(dc, ToColorRef(settings_.textColour));
        SetBkColor(dc, ToColorRef(settings_.backgroundColour));
        return background_.get();
    }

    const EditBox& settings_;
    OwnedBrush background_;
    std::wstring lastFittingText_;
    LONG spareHeight_ = 0;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const EditBox& settings) {
    return std::make_unique<EditBoxControl>(site, settings);
}

} // namespace sumlark::win32
