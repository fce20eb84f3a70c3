#pragma once

#include "platform/win32/win32.h"

#include <optional>
#include <string>

namespace sumlark::win32 {

// The value's text, expanded if it is expandable. An empty name is the key's default value.
std::optional<std::wstring> ReadTextValue(HKEY root, const std::wstring& keyPath,
                                          const std::wstring& valueName = {});

} // namespace sumlark::win32
