// The yardsticks for start-up. One is the least that a program with a window of Sumlark's size can
// do. The other adds what the system charges for OLE and for Sumlark's controls, and nothing else.

#include "platform/win32/win32.h"

#include <array>

#ifdef WITH_CONTROLS
// Starts OLE, registers the common control classes and fills the window with 32 controls, 29 of
// them visible. The classes must be registered before the status bar can be created.
static void AddControls(HWND window) {
    OleInitialize(nullptr);
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);

    struct Kind {
        const wchar_t* className;
        int count;
        DWORD style;
    };
    constexpr auto kinds = std::to_array<Kind>({
        {WC_BUTTONW, 3, WS_VISIBLE | BS_GROUPBOX},
        {WC_BUTTONW, 12, WS_VISIBLE | BS_AUTOCHECKBOX},
        {WC_BUTTONW, 5, WS_VISIBLE | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, 1, WS_VISIBLE},
        {WC_EDITW, 4, WS_VISIBLE},
        {WC_STATICW, 3, WS_VISIBLE},
        {WC_STATICW, 3, 0},
        {STATUSCLASSNAMEW, 1, WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | SBARS_TOOLTIPS},
    });
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    // The place runs on from one kind to the next and fills a grid of eight columns. Place 10 is
    // column 2 of row 1, so it lands at x = 136, y = 165. The status bar follows the grid too, as
    // its CCS styles keep it from moving to the window's bottom edge.
    int place = 0;
    for (const auto& [className, count, style] : kinds) {
        for (const int end = place + count; place < end; ++place) {
            HWND control =
                CreateWindowExW(0, className, L"加法", WS_CHILD | style, place % 8 * 68,
                                135 + place / 8 * 30, 64, 26, window, nullptr, nullptr, nullptr);
            // FALSE asks for no redraw, since the window is not shown yet.
            SendMessageW(control, WM_SETFONT, font, FALSE);
        }
    }
}
#endif

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Empty";
    RegisterClassW(&windowClass);
    const int left = (GetSystemMetrics(SM_CXSCREEN) - 557) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - 317) / 2;
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Empty",
                                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, left, top, 557, 317,
                                  nullptr, nullptr, instance, nullptr);
#ifdef WITH_CONTROLS
    // The controls are added while the window is still hidden, so showing it paints them together
    // with it.
    AddControls(window);
#endif
    ShowWindow(window, SW_SHOWNORMAL);
    // Closing destroys the window without a WM_QUIT, so the loop has to test the window itself.
    for (MSG message{}; IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    return 0;
}
