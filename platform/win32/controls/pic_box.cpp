#include "platform/win32/control.h"
#include "platform/win32/jpeg.h"

namespace sumlark::win32 {
namespace {

// A picture stretched over the whole box.
class PicBoxControl final : public Control {
public:
    PicBoxControl(const ControlSite& site, const PicBox& settings)
        : Control{site, WC_STATICW, SS_OWNERDRAW},
          picture_{DecodeJpeg(ResourceBytes(settings.jpegResource))} {}

private:
    void OnDraw(const DRAWITEMSTRUCT& item) override {
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = picture_.width;
        format.bmiHeader.biHeight = -picture_.height; // Top row first.
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 24;

        SetStretchBltMode(item.hDC, HALFTONE);
        SetBrushOrgEx(item.hDC, 0, 0, nullptr);
        StretchDIBits(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, 0, 0, picture_.width,
                      picture_.height, picture_.pixels.data(), &format, DIB_RGB_COLORS, SRCCOPY);
    }

    Picture picture_;
};

} // namespace

std::unique_ptr<Control> MakeControl(const ControlSite& site, const PicBox& settings) {
    return std::make_unique<PicBoxControl>(site, settings);
}

} // namespace sumlark::win32
