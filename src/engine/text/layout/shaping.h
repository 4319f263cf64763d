#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts/glyph_atlas.h"
#include "engine/text/markup.h"

namespace kio {

class Font;

/// Lengths here are in ems of the text's font size, so one shaping serves every size and box.
struct ShapedGlyph {
    /// Null for a sprite.
    Font* font = nullptr;
    unsigned id = 0;
    /// From the left edge of its character, on the baseline.
    Vec2 offset;
};

/// Characters that are drawn as one (a letter with its marks, a ligature) form a cluster. Its first character has
/// the glyphs and the advance.
struct ShapedCharacter : StyledCharacter {
    bool startsCluster = false;
    bool mayStartLine = false;
    float advance = 0;
    /// Extra room that its script needs between lines.
    float leading = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
};

/// Characters stay in reading order.
struct ShapedText {
    std::vector<ShapedCharacter> characters;
    std::vector<std::int8_t> bidiLevels;
    std::vector<ShapedGlyph> glyphs;
};

ShapedText Shape(const std::vector<StyledCharacter>& characters, std::string_view language, bool rightToLeft);

/// Renders the glyph if this is its first use. Nothing while it waits for a later frame's glyph budget.
std::optional<GlyphImage> ImageOf(const ShapedCharacter& character, const ShapedGlyph& glyph);

}  // namespace kio
