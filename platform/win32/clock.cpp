#include "platform/clock.h"

#include "platform/win32/win32.h"

#include <algorithm>

namespace sumlark {

std::uint32_t UptimeMs() {
    return GetTickCount();
}

std::chrono::local_seconds LocalTime() {
    using namespace std::chrono;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const local_days today{year{now.wYear} / now.wMonth / now.wDay};
    return today + hours{now.wHour} + minutes{now.wMinute} + seconds{now.wSecond};
}

void SleepMs(std::int32_t milliseconds) {
    Sleep(static_cast<DWORD>(std::max(milliseconds, 0)));
}

} // namespace sumlark
