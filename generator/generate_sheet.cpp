/*
 * Carries one click from the settings checks to the finished Word document. Once Word is
 * connected, it opens a document for the ticked size, types the title line and then draws and
 * types one problem per cell. A failed check, connection or opening ends the run at once, while
 * failed typing is only remembered and reported at the end.
 */
#include "generator/generate_sheet.h"

#include "common/controls.h"
#include "common/program_state.h"
#include "common/random.h"
#include "common/sheet_size.h"
#include "generator/decimal_suffixes.h"
#include "generator/schedule.h"
#include "generator/settings_checks.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "wordsheet/sheet_opening.h"
#include "wordsheet/sheet_typing.h"
#include "wordsheet/word_units.h"

namespace sumlark {
namespace {

constexpr std::chrono::seconds patienceWithBusyWord{30};
constexpr std::int32_t problemPoints = 12;

// False when some problem could not be typed.
bool WriteProblems(SheetSize size) {
    const SheetLayout& layout = LayoutOf(size);
    bool allTyped = true;

    // Once for the sheet: the uptime moves so coarsely that a seed per problem would repeat them.
    SeedRandom(UptimeMs());
    for (int problemNumber = 1; problemNumber <= layout.problemCount; ++problemNumber) {
        WriteControlProperty(MainWindow, Word文档集, Property::SelectionFontSize, problemPoints);
        // Must come before BuildProblemText, which joins the current suffixes to the operands.
        MakeDecimalSuffixes();
        if (const std::optional<GbkText> text = BuildProblemText(size, problemNumber)) {
            // Unlike &&, this form still types the text after an earlier failure.
            allTyped &= TypeIntoSelection(Word文档集, *text);
        }
        // A sheet of n problems takes n - 1 moves.
        if (problemNumber < layout.problemCount) {
            AdvanceCell(problemNumber, layout);
        }
    }
    return allTyped;
}

} // namespace

void GenerateSheet() {
    if (!ValidateSettings()) {
        return;
    }
    // Set before Word is contacted, so it stays 1 even if the connection then fails.
    programState.sheetStarted = 1;

    // Its scope spans every step with Word below, FinishSheet included.
    const BusyCallRetries retries{patienceWithBusyWord};
    if (!DetectWord() || !ConnectWord()) {
        return;
    }

    bool allTyped = true;
    if (const std::optional<SheetSize> size = ReadTickedSize()) {
        if (!OpenSheetDocument(LayoutOf(*size))) {
            return;
        }
        allTyped &= WriteTitleLine();
        allTyped &= WriteProblems(*size);
    }
    allTyped &= FinishSheet();

    if (!allTyped) {
        ShowMessageBox("部分内容没有写入 WORD，这份作业不完整，请重新生成。", "提示：");
    }
}

} // namespace sumlark
