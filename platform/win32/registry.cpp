#include "platform/registry.h"

#include "platform/win32/registry.h"
#include "platform/win32/text.h"

#include <cwchar>

namespace sumlark {
namespace {

win32::OwnedKey OpenKey(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    const bool opened = RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
    return win32::OwnedKey{opened ? key : nullptr};
}

std::wstring Expand(const std::wstring& text) {
    return win32::ReadGrowing([&](wchar_t* buffer, DWORD size) {
        const DWORD withTerminator = ExpandEnvironmentStringsW(text.c_str(), buffer, size);
        return withTerminator == 0 ? 0 : withTerminator - 1;
    });
}

} // namespace

std::optional<std::wstring> win32::ReadTextValue(HKEY root, const std::wstring& keyPath,
                                                 const std::wstring& valueName) {
    const OwnedKey key = OpenKey(root, keyPath);
    if (!key) {
        return std::nullopt;
    }

    std::wstring text;
    DWORD type = REG_NONE;
    DWORD byteCount = 0;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        text.resize(byteCount / sizeof(wchar_t) + 1);
        byteCount = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(text.data()), &byteCount);
    }
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return std::nullopt;
    }

    // The registry holds whatever bytes it was given, with or without a terminator.
    text.resize(wcsnlen(text.data(), byteCount / sizeof(wchar_t)));
    return type == REG_EXPAND_SZ ? Expand(text) : text;
}

std::string ReadRegistryText(RegistryRoot root, std::string_view path,
                             std::string_view defaultText) {
    // Split after widening: in GBK, the second byte of a character can look like a backslash.
    std::wstring valueName = win32::ToWide(path);
    std::wstring keyPath;
    if (const std::size_t split = valueName.rfind(L'\\'); split != std::wstring::npos) {
        keyPath = valueName.substr(0, split);
        valueName.erase(0, split + 1);
    }
    HKEY rootKey = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const auto text = win32::ReadTextValue(rootKey, keyPath, valueName);
    return text ? win32::ToGbk(*text) : std::string{defaultText};
}

} // namespace sumlark
