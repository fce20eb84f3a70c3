/*
 * Answers the main window's events. Creation seeds the random sequence and clears the flag that
 * the destruction handler later tests, a click on a kind box updates the hint and the other boxes,
 * and the timer rewrites the clock pane.
 */
#include "app/handlers.h"

#include "app/maker.h"
#include "common/controls.h"
#include "common/date_time.h"
#include "common/program_state.h"
#include "common/random.h"
#include "platform/clock.h"
#include "platform/processes.h"

namespace sumlark {
namespace {

constexpr std::int32_t clockPane = 0;
constexpr std::int32_t hintPane = 1;

} // namespace

void OnMainWindowCreated() {
    SeedRandom(UptimeMs());
    programState.sheetStarted = 0;
}

void OnMainWindowDestroying() {
    if (programState.sheetStarted == 1) {
        RunProgram(ConcatTexts("explorer.exe ", makerWebAddress));
    }
}

void OnKindBoxClicked(ProblemKind kind) {
    const KindBox& clicked = BoxOf(kind);
    if (!IsTicked(clicked.box)) {
        // A click that unticks the box leaves hint and boxes alone, so the window can end up with
        // no kind ticked.
        return;
    }
    SetStatusPaneText(MainWindow, 状态条1, hintPane, clicked.kindHint);
    for (const KindBox& other : kindBoxes) {
        if (other.kind != kind) {
            WriteControlProperty(MainWindow, other.box, Property::TickState, 0);
        }
    }
}

void OnClockTick() {
    SetStatusPaneText(MainWindow, 状态条1, clockPane, ToText(CurrentDateTime()));
}

} // namespace sumlark
