#pragma once

#include <string>
#include <string_view>

/// A "character" is a code point. Every malformed byte reads as one `kReplacement`.
namespace kio::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string Truncate(std::string_view text, int count);

}  // namespace kio::Utf8
