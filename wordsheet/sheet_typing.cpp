#include "wordsheet/sheet_typing.h"

#include "common/controls.h"
#include "common/date_time.h"
#include "common/problem_kind.h"
#include "platform/clock.h"
#include "wordsheet/word_units.h"

namespace sumlark {
namespace {

constexpr std::int32_t closingPauseMs = 555;

GbkText Blanks(std::size_t count) {
    GbkText blanks(count, ' ');
    return blanks;
}

GbkText TitleLine(ProblemKind kind) {
    return ConcatTexts(Blanks(2), BoxOf(kind).caption, "运算题", Blanks(31), "姓名：", Blanks(16),
                       "评分：");
}

GbkText SignatureLine() {
    const GbkText now = ToText(CurrentDateTime());
    // One byte further than the position, since "日" has two.
    const GbkText signatureDate = TextLeft(now, FindText(now, "日", 1, LetterCase::Exact) + 1);
    return ConcatTexts("家长签字：", Blanks(38), signatureDate);
}

void MoveCells(int count) {
    for (int move = 0; move < count; ++move) {
        MoveSelectionRight(Word文档集, wdCell, 1, wdMove);
    }
}

} // namespace

bool WriteTitleLine() {
    const std::optional<ProblemKind> kind = ReadTickedKind();
    const bool typed = !kind || TypeIntoSelection(Word文档集, TitleLine(*kind));
    MoveSelectionDown(Word文档集, wdParagraph, 1, wdMove);
    MoveSelectionRight(Word文档集, wdCell, 0, wdMove);
    return typed;
}

void AdvanceCell(int problemNumber, const SheetLayout& layout) {
    const bool endsRow = problemNumber % layout.columnCount == 0;
    MoveCells(endsRow ? layout.rowAdvanceMoves : 1);
}

bool FinishSheet() {
    // Into the last spacer row, then further than the document goes: Word stops at its end.
    MoveCells(3);
    MoveSelectionDown(Word文档集, wdParagraph, 13, wdMove);
    const bool typed = TypeIntoSelection(Word文档集, SignatureLine());

    SleepMs(closingPauseMs);
    ReleaseWordObjects(Word文档集);
    SleepMs(closingPauseMs);
    CloseDocument(Word文档集);
    return typed;
}

} // namespace sumlark
