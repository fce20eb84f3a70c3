#pragma once

#include <string>

namespace sumlark::win32 {

// Opens the address in the user's browser, without waiting for it and without a word on failure.
bool OpenWebAddress(const std::wstring& address);

} // namespace sumlark::win32
