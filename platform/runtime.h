#pragma once

#include <cstddef>
#include <string_view>

namespace sumlark {

// The program defines this. The platform calls it once, and EndRuntime after it.
int ProgramEntry();

// Starts OLE on this thread and makes the program's own folder the current directory.
void InitRuntime();

void RegisterExitRoutine(void (*routine)());

// Runs the exit routine, once, and then shuts OLE down.
void EndRuntime();

// Shows the message and ends the process with code -1, without the exit routine.
[[noreturn]] void FatalRuntimeError(std::string_view message);

// The heap behind new and delete. Running out of memory is a fatal error.
void* AllocateMemory(std::size_t byteCount);
void FreeMemory(void* block);

} // namespace sumlark
