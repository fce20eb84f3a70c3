#pragma once

#include "wordsheet/sheet_layout.h"

// Word is never asked where the cursor stands: the moves are counted to fit the templates.

namespace sumlark {

// Types the title of the ticked kind and enters the first cell. False when the typing failed.
[[nodiscard]] bool WriteTitleLine();

// From the cell of this problem to the cell of the next.
void AdvanceCell(int problemNumber, const SheetLayout& layout);

// Types the signature line under the table and lets go of the sheet, which stays open in Word.
// False when the typing failed.
[[nodiscard]] bool FinishSheet();

} // namespace sumlark
