/*
 * Holds what graphics with a mesh of their own share: the sprite, its scale, and a way to turn
 * lines into triangles. A subclass works out its lines, often from `InnerFractions`, and hands
 * them to `AddGrid`. Both read the sprite directly, so callers must make sure that there is one.
 */
#include "ui/images/sprite_graphic.h"

#include <algorithm>

#include "engine/object/object.h"

namespace kio {

void SpriteGraphic::SetPixelsPerUnitMultiplier(float multiplier) {
    // Subclasses divide by the multiplier, so it must stay above 0.
    Change(pixelsPerUnitMultiplier_, std::max(multiplier, 0.01f));
}

void SpriteGraphic::AddGrid(Mesh& mesh, std::span<const GridLine> columns, std::span<const GridLine> rows,
                            FallingDiagonal falls) const {
    for (const GridLine& row : rows) {
        for (const GridLine& column : columns) {
            mesh.vertices.push_back({{column.position, row.position}, sprite_->Uv({column.fraction, row.fraction})});
        }
    }
    const int width = static_cast<int>(columns.size());
    for (int row = 0; row + 1 < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column + 1 < width; ++column) {
            // Vertices are numbered row by row from 0, so the grid must be the first thing in the
            // mesh. With 5 columns, row 1 and column 2 give 7, and the vertex above is 12.
            const std::uint32_t bottomLeft = row * width + column;
            const std::uint32_t topLeft = bottomLeft + width;
            // Both cuts list their corners clockwise, so that all triangles face the same way.
            if (falls(row, column, width)) {
                mesh.AddTriangle(bottomLeft, topLeft, bottomLeft + 1);
                mesh.AddTriangle(bottomLeft + 1, topLeft, topLeft + 1);
            } else {
                mesh.AddTriangle(bottomLeft, topLeft, topLeft + 1);
                mesh.AddTriangle(bottomLeft, topLeft + 1, bottomLeft + 1);
            }
        }
    }
}

// A sprite 100 wide with borders of 20 on the left and 30 on the right gives 0.2 to 0.7 across.
Rect SpriteGraphic::InnerFractions() const {
    const Insets& border = sprite_->border;
    const Vec2 size = sprite_->size;
    return Rect::FromCorners({InverseLerp(0, size.x, border.left), InverseLerp(0, size.y, border.bottom)},
                             {1 - InverseLerp(0, size.x, border.right), 1 - InverseLerp(0, size.y, border.top)});
}

void SpriteGraphic::SetSizeInSprites(Vec2 times) {
    if (sprite_) object().SetSize(sprite_->size * times);
}

}  // namespace kio
