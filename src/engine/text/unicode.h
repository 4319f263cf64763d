#pragma once

/// The kinds of character that text treats specially.
namespace kio::Unicode {

constexpr bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }
constexpr bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

/// A blank that a line may end at.
constexpr bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x200B || c == 0x3000; }

/// Never drawn: joiners, direction marks and variation selectors.
constexpr bool IsFormatting(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE01EF);
}

}  // namespace kio::Unicode
