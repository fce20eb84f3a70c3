#pragma once

#include "platform/win32/win32.h"

#include <string>
#include <string_view>

namespace sumlark::win32 {

// Never the system's code page, which is GBK only on a Chinese Windows.
inline constexpr UINT gbkCodePage = 936;

std::wstring ToWide(std::string_view gbk);

// A character that GBK lacks becomes "?".
std::string ToGbk(std::wstring_view wide);

// For the calls that fill a buffer and return the text's length, or the room that they need.
std::wstring ReadGrowing(auto fill) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const std::size_t length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length * 2);
    }
}

} // namespace sumlark::win32
