#include "platform/win32/drawing.h"

#include <algorithm>

namespace sumlark::win32 {
namespace {

int LayOutText(HDC dc, std::wstring_view text, HFONT font, RECT area, UINT format) {
    HGDIOBJ previousFont = SelectObject(dc, font);
    const int height =
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format | DT_NOPREFIX);
    SelectObject(dc, previousFont);
    return height;
}

// The layout is made for the default GUI font of a Chinese Windows at 96 dpi. Another face makes
// the blanks under the edit boxes too narrow, and a larger size cuts the captions off.
HFONT ChooseGuiFont() {
    constexpr int pixels = 12;
    auto* stockFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTW description{};
    GetObjectW(stockFont, sizeof description, &description);
    if (description.lfCharSet == GB2312_CHARSET && description.lfHeight == -pixels) {
        return stockFont;
    }
    static const OwnedFont simSun = CreateChineseFont(L"SimSun", pixels, false);
    return simSun.get();
}

} // namespace

COLORREF Lighten(COLORREF colour) {
    const int red = GetRValue(colour);
    const int green = GetGValue(colour);
    const int blue = GetBValue(colour);
    const int amount = std::min(32, 255 - std::max({red, green, blue}));
    return RGB(red + amount, green + amount, blue + amount);
}

OwnedFont CreateChineseFont(std::wstring_view face, int pixels, bool bold) {
    LOGFONTW font{};
    font.lfHeight = -pixels;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    font.lfOutPrecision = OUT_STROKE_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return OwnedFont{CreateFontIndirectW(&font)};
}

HFONT GuiFont() {
    static HFONT font = ChooseGuiFont();
    return font;
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void DrawCaption(HDC dc, std::wstring_view caption, HFONT font, COLORREF colour, RECT area,
                 UINT format) {
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    LayOutText(dc, caption, font, area, format);
}

int MeasureCaption(HDC dc, std::wstring_view caption, HFONT font, RECT area, UINT format) {
    return LayOutText(dc, caption, font, area, format | DT_CALCRECT);
}

} // namespace sumlark::win32
