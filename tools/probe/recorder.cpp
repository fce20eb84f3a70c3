// Takes the place of the shell and of the browser in tests: it adds its command line to
// started.txt in its own folder, and ends.

#include "platform/win32/win32.h"

#include <filesystem>
#include <fstream>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::wstring program(1024, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    std::ofstream record{std::filesystem::path{program}.replace_filename("started.txt"),
                         std::ios::app};
    record << GetCommandLineA() << '\n';
    return 0;
}
