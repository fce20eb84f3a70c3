#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sumlark {

// Bytes of code page 936. Lengths and positions count bytes, so a Chinese character counts two.
using GbkText = std::string;
using GbkView = std::string_view;

enum class LetterCase { Exact, Folded };

inline constexpr std::ptrdiff_t notFound = -1;

// Cuts the first character off a text that isn't empty. A lead byte at the very end stands alone.
constexpr GbkView TakeCharacter(GbkView& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const GbkView character = text.substr(0, first >= 0x81 && first <= 0xFE ? 2 : 1);
    text.remove_prefix(character.size());
    return character;
}

// The 1-based position of the first match at or after start, never inside a double-byte character.
// Only ASCII letters are folded.
std::ptrdiff_t FindText(GbkView text, GbkView sought, std::ptrdiff_t start, LetterCase letterCase);

GbkText TextLeft(GbkView text, std::ptrdiff_t byteCount);

// -1, 0 or 1, by unsigned bytes.
int CompareText(GbkView a, GbkView b);

template <class... Parts>
GbkText ConcatTexts(const Parts&... parts) {
    GbkText text;
    (text.append(parts), ...);
    return text;
}

} // namespace sumlark
