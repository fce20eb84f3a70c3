/*
 * Searches, cuts and compares GBK text. FindText moves on by whole characters and tests for the
 * sought text at each one, while TextLeft and CompareText work on plain bytes.
 */
#include "common/text.h"

#include <algorithm>

// Clang only ever lints these sources, and knows no execution character set but UTF-8.
#ifndef __clang__
static_assert(sumlark::GbkView{"×"} == "\xA1\xC1", "narrow literals must be compiled to GBK");
#endif

namespace sumlark {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameCharacter(GbkView a, GbkView b, LetterCase letterCase) {
    // Only single bytes are folded, because the second byte of a GBK character can have the value
    // of an ASCII letter.
    if (letterCase == LetterCase::Folded && a.size() == 1 && b.size() == 1) {
        return LowerAscii(a.front()) == LowerAscii(b.front());
    }
    return a == b;
}

bool StartsWith(GbkView text, GbkView prefix, LetterCase letterCase) {
    while (!prefix.empty()) {
        if (text.empty() ||
            !SameCharacter(TakeCharacter(text), TakeCharacter(prefix), letterCase)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::ptrdiff_t FindText(GbkView text, GbkView sought, std::ptrdiff_t start, LetterCase letterCase) {
    // An empty text has no match, even for an empty sought text.
    for (GbkView rest = text; !rest.empty(); TakeCharacter(rest)) {
        // With 3 of 5 bytes left, the position is 5 - 3 + 1 = 3.
        const std::ptrdiff_t position = std::ssize(text) - std::ssize(rest) + 1;
        if (position >= start && StartsWith(rest, sought, letterCase)) {
            return position;
        }
    }
    return notFound;
}

GbkText TextLeft(GbkView text, std::ptrdiff_t byteCount) {
    // A negative count would turn into a huge one in the cast and return the whole text.
    const auto length = static_cast<std::size_t>(std::max<std::ptrdiff_t>(byteCount, 0));
    return GbkText{text.substr(0, length)};
}

int CompareText(GbkView a, GbkView b) {
    return std::clamp(a.compare(b), -1, 1);
}

} // namespace sumlark
