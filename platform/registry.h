#pragma once

#include <string>
#include <string_view>

namespace sumlark {

enum class RegistryRoot { CurrentUser = 3, LocalMachine = 4 };

// The path is the key, a backslash and the value's name. Environment variables in an expandable
// text are expanded. A missing value, or one that is no text, gives the default.
std::string ReadRegistryText(RegistryRoot root, std::string_view path,
                             std::string_view defaultText = {});

} // namespace sumlark
