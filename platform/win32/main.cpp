#include "platform/runtime.h"
#include "platform/win32/win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const int exitCode = sumlark::ProgramEntry();
    sumlark::EndRuntime();
    return exitCode;
}
