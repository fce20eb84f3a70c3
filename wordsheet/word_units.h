#pragma once

#include "common/text.h"
#include "platform/automation.h"
#include "platform/controls.h"

#include <cstdint>
#include <memory>

// Word is driven through two invisible controls of the main window. An operation that fails in
// Word shows nothing, and none of them ever tells Word to quit.

namespace sumlark {

// Holds Word's Application. Its one property is AppVisible.
std::unique_ptr<Unit> MakeWordApp();

// Holds Word's Documents and, from their first use, the Selection and its Font.
// Its one property is SelectionFontSize.
std::unique_ptr<Unit> MakeWordDocuments();

enum WdUnits : std::int32_t { wdParagraph = 4, wdScreen = 7, wdCell = 12 };
enum WdMovementType : std::int32_t { wdMove = 0 };

// Always a new instance. The earlier one is let go of and keeps running.
void StartWord(ControlNumber app);

// Whether the last write of AppVisible showed Word. Word itself is not asked.
bool WasWordShown(ControlNumber app);

void AttachDocuments(ControlNumber documents, ControlNumber app);

// Empty when Word gave none.
ComObject GetDocumentCollection(ControlNumber documents);

void MoveSelectionUp(ControlNumber documents, WdUnits unit, int count, WdMovementType extend);
void MoveSelectionDown(ControlNumber documents, WdUnits unit, int count, WdMovementType extend);
void MoveSelectionRight(ControlNumber documents, WdUnits unit, int count, WdMovementType extend);

[[nodiscard]] bool TypeIntoSelection(ControlNumber documents, GbkView text);

void ReleaseWordObjects(ControlNumber documents);

// Closes only a document that the control itself holds, which a sheet never is.
void CloseDocument(ControlNumber documents);

} // namespace sumlark
