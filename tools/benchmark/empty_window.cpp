// The yardstick for start-up: the least that a program with a window of Sumlark's size can do.

#include "platform/win32/win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Empty";
    RegisterClassW(&windowClass);
    // Centres the window: on a screen 1920 wide, (1920 - 557) / 2 puts the left edge at 681.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - 557) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - 317) / 2;
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Empty",
                                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, left, top,
                                  557, 317, nullptr, nullptr, instance, nullptr);
    // DefWindowProcW destroys the window on WM_CLOSE but posts no WM_QUIT, so IsWindow is what
    // ends the loop.
    for (MSG message{}; IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    return 0;
}
