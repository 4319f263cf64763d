#pragma once

#include "engine/graphics/texture.h"

namespace kio {

/// The picture of one glyph or inline sprite. Lengths are in ems, from the pen on the baseline.
struct GlyphImage {
    /// Null for a glyph without ink, such as a space.
    TexturePtr texture;
    /// A distance field takes the text's colour, outline and shadow; anything else keeps its own colours.
    bool isDistanceField = false;
    Rect ink;
    /// The texture coordinates of the ink's corners.
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
};

/// The distance fields of all fonts share pages, so that all text can be drawn together.
namespace GlyphAtlas {

inline constexpr int kTexelsPerEm = 64;

/// Stores a field, margin included. `inkOrigin` is the bottom left of the part within the margin, in texels.
GlyphImage AddField(const Bitmap& field, Vec2 inkOrigin);

}  // namespace GlyphAtlas
}  // namespace kio
