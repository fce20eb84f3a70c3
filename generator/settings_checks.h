#pragma once

namespace sumlark {

// False after showing the message of the first check that fails. Changes nothing.
bool ValidateSettings();

} // namespace sumlark
