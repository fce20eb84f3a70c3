#pragma once

#include "platform/win32/win32.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace sumlark {

// A registry key that starts empty and is deleted with all that it holds.
class TestKey {
public:
    TestKey(HKEY root, std::wstring path) : root_{root}, path_{std::move(path)} { Delete(); }
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;
    ~TestKey() { Delete(); }

    // Stores exactly these characters: no terminator is added.
    void Set(const std::wstring& name, std::wstring_view text, DWORD type = REG_SZ) const {
        const std::wstring guarded = std::wstring{text} + L"XX"; // Wine peeks past the end for one.
        EXPECT_EQ(RegSetKeyValueW(root_, path_.c_str(), name.c_str(), type, guarded.data(),
                                  static_cast<DWORD>(text.size() * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

private:
    void Delete() const { RegDeleteTreeW(root_, path_.c_str()); }

    HKEY root_;
    std::wstring path_;
};

} // namespace sumlark
