#pragma once

#include "common/problem_kind.h"
#include "common/sheet_size.h"
#include "common/text.h"
#include "generator/problem_forms.h"

#include <optional>

namespace sumlark {

struct ScheduledForm {
    ProblemForm form;
    int terms;
    ChainPattern pattern;
};

// The form at a position of the sheet, counted from 1. Nothing drawn has a say in it.
ScheduledForm OperatorSchedule(ProblemKind kind, SheetSize size, int problemNumber);

// A problem of the kind that is ticked now. With none ticked, nothing is drawn.
std::optional<GbkText> BuildProblemText(SheetSize size, int problemNumber);

} // namespace sumlark
