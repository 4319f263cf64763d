#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace kio {

/// Sprites are measured in canvas units; this many of them make one world unit.
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

/// A named part of a texture. It keeps the texture loaded.
struct SpriteData {
    std::string name;
    TexturePtr texture;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    /// The native size in canvas units, whatever resolution it was baked at.
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    /// The rim that slicing does not stretch, in canvas units.
    Insets border;

    /// The texture coordinate of a point of the sprite: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 Uv(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }
};

/// Null is "no sprite".
using Sprite = std::shared_ptr<const SpriteData>;

}  // namespace kio
