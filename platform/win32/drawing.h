#pragma once

#include "platform/win32/win32.h"
#include "platform/window.h"

namespace sumlark::win32 {

constexpr COLORREF ToColorRef(Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// Brighter by 32 in all three channels, or by as much as the brightest has room for.
COLORREF Lighten(COLORREF colour);

OwnedFont CreateChineseFont(std::wstring_view face, int pixels, bool bold);

// The font of every control that has none of its own.
HFONT GuiFont();

void FillSolid(HDC dc, const RECT& area, COLORREF colour);

// On a transparent background, with "&" as itself. The format is DrawText's.
void DrawCaption(HDC dc, std::wstring_view caption, HFONT font, COLORREF colour, RECT area,
                 UINT format);

// The height that DrawCaption would fill of the area.
int MeasureCaption(HDC dc, std::wstring_view caption, HFONT font, RECT area, UINT format);

// A window's device context, frame included, for the length of a scope.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_{window}, dc_{GetWindowDC(window)} {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() { ReleaseDC(window_, dc_); }

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

} // namespace sumlark::win32
