#include "platform/files.h"

#include "platform/win32/text.h"

#include <algorithm>
#include <vector>

namespace sumlark {
namespace {

win32::OwnedHandle Open(const FilePath& path, DWORD access, DWORD sharing, DWORD disposition) {
    HANDLE file = CreateFileW(path.c_str(), access, sharing, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return win32::OwnedHandle{file == INVALID_HANDLE_VALUE ? nullptr : file};
}

} // namespace

bool WriteBytesToFile(const FilePath& path, Bytes bytes) {
    const auto file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    return file &&
           WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

bool FileHoldsBytes(const FilePath& path, Bytes bytes) {
    const DWORD shareWithAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const auto file = Open(path, GENERIC_READ, shareWithAll, OPEN_EXISTING);
    std::vector<std::byte> held(bytes.size() + 1); // One more, to notice a longer file.
    DWORD read = 0;
    return file &&
           ReadFile(file.get(), held.data(), static_cast<DWORD>(held.size()), &read, nullptr) &&
           std::ranges::equal(Bytes{held}.first(read), bytes);
}

std::optional<FilePath> TemporaryFolder() {
    FilePath folder =
        win32::ReadGrowing([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
    if (folder.empty()) {
        return std::nullopt;
    }
    return folder;
}

} // namespace sumlark
