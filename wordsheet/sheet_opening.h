#pragma once

#include "wordsheet/sheet_layout.h"

// Each of these steps that answers false has told the user why, and ends the click.

namespace sumlark {

// Asks the registry only.
[[nodiscard]] bool DetectWord();

// Starts a new Word and keeps its collection in documentCollection.
[[nodiscard]] bool ConnectWord();

// Leaves a new, visible document with the cursor in the paragraph of the title line.
[[nodiscard]] bool OpenSheetDocument(const SheetLayout& layout);

} // namespace sumlark
