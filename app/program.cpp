#include "app/main_window.h"
#include "common/program_state.h"
#include "platform/runtime.h"
#include "platform/window.h"

#include <cfenv>

namespace sumlark {
namespace {

void AllocateGlobals() {
    programState = {};
}

// The reference into Word's process must go while COM still runs. The texts free themselves.
void ReleaseGlobals() {
    ReleaseObject(programState.documentCollection);
}

} // namespace

int ProgramEntry() {
    InitRuntime();
    // A library that OLE has just loaded may have changed the rounding or unmasked a trap.
    std::fesetenv(FE_DFL_ENV);
    AllocateGlobals();
    RegisterExitRoutine(ReleaseGlobals);
    LoadWindow(mainWindowDefinition);
    RunMessageLoop();
    return 0;
}

} // namespace sumlark
