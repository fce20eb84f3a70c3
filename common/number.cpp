/*
 * Converts between GBK text and numbers. ToNumber folds the text to ASCII, skips blanks, takes one
 * sign and leaves the magnitude to std::from_chars, with IsHuge settling what an out-of-range
 * result means. FloorToInt brings a double back to 32 bits.
 */
#include "common/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sumlark {
namespace {

constexpr char notAscii = '?';

// Expects one character as TakeCharacter cuts it, so a size other than 1 means two bytes.
char AsciiTwin(GbkView character) {
    if (character.size() == 1) {
        return character.front();
    }
    const auto lead = static_cast<unsigned char>(character[0]);
    const auto trail = static_cast<unsigned char>(character[1]);
    // Row A3 of GBK follows the order of ASCII, so clearing the top bit gives the twin: A3 B5
    // becomes 35, the digit 5.
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        return static_cast<char>(trail & 0x7F);
    }
    switch (lead << 8 | trail) {
    case 0xA1A1:
        return ' ';
    case 0xA1AB:
        return '~';
    case 0xA1EE:
    case 0xA1EF:
        return '*';
    default:
        return notAscii;
    }
}

std::string ToHalfWidth(GbkView text) {
    std::string ascii;
    while (!text.empty()) {
        ascii += AsciiTwin(TakeCharacter(text));
    }
    return ascii;
}

void Skip(std::string_view& text, std::string_view characters) {
    // If nothing but skippable characters is left, the search gives npos. The minimum turns that
    // into the text's length, since removing more than the text holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// Cuts an optional sign off the text and gives it as 1 or -1.
double TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1.0 : 1.0;
}

// For an unsigned number that no double can hold: is it too large, rather than too small?
bool IsHuge(std::string_view number) {
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const auto firstSignificant = static_cast<double>(digits.find_first_not_of("0."));

    std::string_view exponentText = number.substr(digits.size());
    Skip(exponentText, "eE");
    const double sign = TakeSign(exponentText);
    // A double, because a long row of exponent digits would overflow an integer.
    double exponent = 0;
    for (const char digit : exponentText) {
        exponent = exponent * 10 + (digit - '0');
    }
    // Estimates the power of ten. 1e400 gives 1 - 0 + 400, which is huge; 0.001e-400 gives 1 - 4 -
    // 400, which is tiny.
    return point - firstSignificant + sign * exponent > 0;
}

} // namespace

double ToNumber(GbkView text) {
    const std::string ascii = ToHalfWidth(text);
    std::string_view rest = ascii;
    Skip(rest, " \t\n\v\f\r");
    const double sign = TakeSign(rest);

    // from_chars would also take "inf", "nan" and a second sign.
    if (rest.find_first_of("0123456789.") != 0) {
        // The empty text ends here too, because the search then gives npos.
        return 0;
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    // from_chars leaves magnitude untouched when the number is out of range, so a tiny one stays 0
    // and only a huge one needs setting.
    if (error == std::errc::result_out_of_range && IsHuge({rest.data(), end})) {
        magnitude = std::numeric_limits<double>::infinity();
    }
    return sign * magnitude;
}

GbkText ToText(std::int32_t number) {
    return std::to_string(number);
}

std::int32_t FloorToInt(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) {
        return 0;
    }
    // 2.9999999999999996 becomes 3, while a negative value is simply floored: -0.5 gives -1.
    const bool justBelowWhole = value > 0 && std::ceil(value) - value < 1e-12;
    const double whole = justBelowWhole ? std::ceil(value) : std::floor(value);
    // The clamp must come before the cast, as converting a double that doesn't fit is undefined.
    return static_cast<std::int32_t>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace sumlark
