/*
 * Declares the main window's definition, which ProgramEntry hands to LoadWindow.
 */
#pragma once

#include "platform/window.h"

namespace sumlark {

extern const WindowDefinition mainWindowDefinition;

} // namespace sumlark
