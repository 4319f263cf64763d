#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/text/fonts/glyph_atlas.h"
#include "engine/text/markup.h"

namespace kio {

/// One character of a laid-out text, in the local units of its object. Tags are not characters; a sprite is one.
struct TextCharacter {
    enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

    char32_t code = 0;
    /// False for blanks, and for marks and joined letters that are drawn with the character before them.
    bool visible = false;
    /// False where a caret cannot stand before it.
    bool startsCluster = false;
    bool rightToLeft = false;
    int line = 0;
    float baseline = 0;
    /// As wide as its advance and as tall as its line.
    Rect box;
    /// Around what is drawn, without the outline; the same as `box` when nothing is.
    Rect ink;
    /// What a colour tag gave it.
    std::optional<Color32> tagColor;
    /// An edge of this colour round this character alone, with a shadow, where the look has no outline: an effect
    /// that lightens letters (gold) sets it, so that they hold on any background. Painting afresh clears it.
    std::optional<Color32> edge;

    /// The corners of `ink` and their colours. Effects may rewrite both; outline and shadow follow the positions
    /// and the alpha.
    std::array<Vec2, 4> positions;
    std::array<Color32, 4> colors;
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float baseline = 0;
    /// Without the blanks at its end.
    Rect box;
};

/// A glyph or sprite of a character.
struct TextGlyph {
    int character = 0;
    GlyphImage image;
    /// Where its pen stands, and the size of its em.
    Vec2 origin;
    float size = 0;
};

struct TextLayout {
    /// In reading order, also in right-to-left text.
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<TextLink> links;
    std::vector<TextGlyph> glyphs;

    /// After shrinking.
    float fontSize = 0;
    /// The room that the lines take, with the outline at their sides.
    Vec2 size;
    /// Around the ink of all characters.
    Rect inkBounds;
    /// Even at its smallest the text did not fit: it sticks out of its box, splits a word or was cut off.
    bool overflows = false;
    /// No font has some of its characters, and they are drawn as the blank box of a missing letter.
    bool lacksGlyphs = false;
    /// Some glyphs were left for a later frame, and are not drawn yet. Their characters keep their place.
    bool waitsForGlyphs = false;
};

}  // namespace kio
