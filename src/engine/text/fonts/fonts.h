#pragma once

#include <string>
#include <string_view>

namespace kio {

class Font;

/// The installed fonts, as one typeface: the display face first, then bold faces for what it lacks.
/// A font file is opened when a text first needs it.
namespace Fonts {

/// The font to draw a character in; the display face when no font has it. `language` is a tag such as "ja", "ko" or
/// "zh-Hant", and decides the regional shapes of Han characters.
Font& For(char32_t character, std::string_view language);

/// The characters of a UTF-8 text that no font has, each once; empty when all of it can be drawn.
std::string MissingCharacters(std::string_view text);

}  // namespace Fonts
}  // namespace kio
