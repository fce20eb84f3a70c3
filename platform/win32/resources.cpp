#include "platform/win32/resources.h"

#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/win32/text.h"

#include <cstring>

namespace sumlark {
namespace {

constexpr std::string_view damagedProgram = "程序文件已损坏，无法读取其中的资源。";

Bytes Load(const wchar_t* type, const wchar_t* name) {
    HRSRC resource = FindResourceW(nullptr, name, type);
    const void* data = resource ? LockResource(LoadResource(nullptr, resource)) : nullptr;
    if (!data) {
        FatalRuntimeError(damagedProgram);
    }
    return {static_cast<const std::byte*>(data), SizeofResource(nullptr, resource)};
}

// An icon's directory is a header and an entry for each image, which ends in the image's id.
WORD ImageId(Bytes directory, std::size_t image) {
    constexpr std::size_t headerSize = 6;
    constexpr std::size_t entrySize = 14;
    const std::size_t entryEnd = headerSize + image * entrySize;
    if (entryEnd > directory.size()) {
        FatalRuntimeError(damagedProgram);
    }
    WORD id = 0;
    std::memcpy(&id, &directory[entryEnd - sizeof id], sizeof id);
    return id;
}

} // namespace

Bytes ResourceBytes(std::string_view name) {
    return Load(RT_RCDATA, win32::ToWide(name).c_str());
}

win32::OwnedIcon win32::LoadIconImage(std::string_view name, std::size_t image, int side) {
    constexpr DWORD formatVersion = 0x00030000;
    const WORD id = ImageId(Load(RT_GROUP_ICON, ToWide(name).c_str()), image);
    const Bytes bits = Load(RT_ICON, MAKEINTRESOURCEW(id));
    return OwnedIcon{CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<std::byte*>(bits.data())),
        static_cast<DWORD>(bits.size()), TRUE, formatVersion, side, side, LR_DEFAULTCOLOR)};
}

} // namespace sumlark
