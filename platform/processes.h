#pragma once

#include <string_view>

namespace sumlark {

// Starts the command line and waits up to a second for it to be ready for input, not for its end.
// False, and silent, when it can't be started.
bool RunProgram(std::string_view commandLine);

} // namespace sumlark
