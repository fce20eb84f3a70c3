#pragma once

#include "common/problem_kind.h"

namespace sumlark {

void OnMainWindowCreated();

// Opens the maker's web page if a sheet was started in this run.
void OnMainWindowDestroying();

// Makes the twelve boxes a selector: the one just ticked shows its hint and clears the others.
void OnKindBoxClicked(ProblemKind kind);

void OnClockTick();

} // namespace sumlark
