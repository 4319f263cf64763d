#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

// The tags of rich text. Values may be quoted; a tag left open runs to the end; whatever is not a well-formed tag
// of this list is ordinary text.
//
//   <color=#RRGGBB> or <#RRGGBB> ... </color>    also #RGB and #RRGGBBAA
//   <size=130%> ... </size>                      of the text's font size
//   <link=id> ... </link>
//   <style=name> ... </style>                    see DefineTextStyle
//   <sprite name=coin>                           the sprite "inline/coin", as one character
//   <br>, <lt>                                   a new line, a "<"

namespace kio {

/// Makes text from outside (a name, a chat message) show literally wherever it is put into rich text.
std::string EscapeMarkup(std::string_view text);

/// Adds to the style sheet: `<style=name>` stands for `opening`, and its `</style>` for `closing`.
/// A style cannot use another.
void DefineTextStyle(std::string name, std::string opening, std::string closing);

/// A range of characters that a `<link>` tag encloses.
struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;
};

struct StyledCharacter {
    /// The code of a character that is a sprite.
    static constexpr char32_t kSprite = 0xFFFC;

    char32_t code = 0;
    float scale = 1;
    std::optional<Color32> color;
    Sprite sprite;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    /// In the order they open.
    std::vector<TextLink> links;
};

StyledText ParseMarkup(std::string_view markup);
/// Takes every character as it stands.
StyledText ParsePlainText(std::string_view text);

}  // namespace kio
