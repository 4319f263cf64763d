#pragma once

#include <span>

#include "engine/canvas/drawable.h"
#include "engine/graphics/sprite.h"

namespace kio {

/// A graphic that makes a mesh of its own from one sprite.
class SpriteGraphic : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { Change(sprite_, sprite); }

    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    /// At least 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);

    const Texture* texture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

protected:
    /// A column or row of vertices: where it lies, and which line of the sprite it shows, from 0 to 1.
    struct GridLine {
        float position;
        float fraction;
    };
    /// Whether a cell is cut from its top left to its bottom right corner, and not the other way.
    using FallingDiagonal = bool (*)(int row, int column, int columnCount);

    /// Adds the vertices row by row from the bottom, and two triangles for each cell between them.
    void AddGrid(Mesh& mesh, std::span<const GridLine> columns, std::span<const GridLine> rows,
                 FallingDiagonal falls) const;
    /// The part inside the sprite's border, in fractions of the sprite.
    Rect InnerFractions() const;
    /// Gives the object the sprite's size, so many times along each axis.
    void SetSizeInSprites(Vec2 times);

private:
    Sprite sprite_;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace kio
