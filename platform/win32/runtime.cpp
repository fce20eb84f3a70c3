#include "platform/runtime.h"

#include "platform/win32/runtime.h"
#include "platform/win32/text.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace sumlark {
namespace {

void (*exitRoutine)() = nullptr;
bool failed = false;

void EnterProgramFolder() {
    const std::wstring program = win32::ReadGrowing(
        [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); });
    // With its backslash, since a bare "D:" would not mean the drive's root.
    SetCurrentDirectoryW(program.substr(0, program.rfind(L'\\') + 1).c_str());
}

// Allocates nothing: lack of memory may be what it has to report.
void ShowFatalError(std::string_view message) {
    std::array<wchar_t, 256> text{};
    message = message.substr(0, text.size() - 1);
    MultiByteToWideChar(win32::gbkCodePage, 0, message.data(), static_cast<int>(message.size()),
                        text.data(), static_cast<int>(text.size()));
    MessageBoxW(nullptr, text.data(), L"错误", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

} // namespace

void InitRuntime() {
    OleInitialize(nullptr);
    EnterProgramFolder();
}

void RegisterExitRoutine(void (*routine)()) {
    exitRoutine = routine;
}

void EndRuntime() {
    if (auto* routine = std::exchange(exitRoutine, nullptr)) {
        routine();
    }
    OleUninitialize();
}

void FatalRuntimeError(std::string_view message) {
    if (!std::exchange(failed, true)) {
        ShowFatalError(message);
    }
    exitRoutine = nullptr;
    EndRuntime();
    // Without static destructors, which could release a COM object now that OLE is gone.
    std::_Exit(-1);
}

bool win32::RuntimeHasFailed() {
    return failed;
}

void* AllocateMemory(std::size_t byteCount) {
    void* block = HeapAlloc(GetProcessHeap(), 0, byteCount);
    if (!block) {
        FatalRuntimeError(win32::outOfMemory);
    }
    return block;
}

void FreeMemory(void* block) {
    if (block) {
        HeapFree(GetProcessHeap(), 0, block);
    }
}

} // namespace sumlark

void* operator new(std::size_t byteCount) {
    return sumlark::AllocateMemory(byteCount);
}

void operator delete(void* block) noexcept {
    sumlark::FreeMemory(block);
}

void operator delete(void* block, std::size_t /*byteCount*/) noexcept {
    sumlark::FreeMemory(block);
}
