#pragma once

namespace sumlark {

// One click of the generate button. It ends with a whole sheet in Word or with one message box.
void GenerateSheet();

} // namespace sumlark
