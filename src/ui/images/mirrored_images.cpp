/*
 * Builds meshes for sprites that are mirrored or sliced beyond the usual nine parts. Each
 * `PopulateMesh` lists grid lines that pair a position in the rectangle with a fraction of the
 * sprite, and passes them to `AddGrid`. Fractions that run back to 0 mirror the picture, and two
 * neighbouring lines with the same fraction stretch a single line of the sprite between them.
 */
#include "ui/images/mirrored_images.h"

#include <algorithm>
#include <array>

#include "engine/object/object.h"

namespace kio {

// Gives the part of the sprite, from its left edge, that keeps its size. A strip of 20 pixels in a
// sprite 80 wide leaves 1 - 0.25 = 0.75.
float ImageFromHalf::UnstretchedFraction() const {
    switch (sliceType_) {
        case SliceType::Normalized: return 1 - sliceSizeNormalized_;
        case SliceType::Pixels: return 1 - InverseLerp(0, sprite()->size.x, sliceSizePixel_);
        case SliceType::UseSpriteBorder: return InnerFractions().xMax();
        case SliceType::LastPixel:
        case SliceType::None: break;
    }
    return 1;
}

std::vector<SpriteGraphic::GridLine> ImageFromHalf::Columns() const {
    const Rect& rect = object().rect();
    const GridLine left{rect.x, 0};
    const GridLine middle{rect.center().x, 1};
    const GridLine right{rect.xMax(), 0};

    const float kept = UnstretchedFraction();
    const float border = sprite()->size.x * pixelsPerUnitMultiplier() * kept;
    // Without room for both kept parts, the whole half is squeezed or stretched evenly. With a
    // sprite 100 wide, a multiplier of 1 and 0.8 kept, this holds up to a width of 160.
    if (sliceType_ == SliceType::None || rect.width <= 2 * border) return {left, middle, right};

    const GridLine innerLeft{rect.x + border, kept};
    const GridLine innerRight{rect.xMax() - border, kept};
    // Here `kept` is 1, so both inner lines show the sprite's right edge and no centre line is
    // needed.
    if (sliceType_ == SliceType::LastPixel) return {left, innerLeft, innerRight, right};
    return {left, innerLeft, middle, innerRight, right};
}

void ImageFromHalf::PopulateMesh(Mesh& mesh) {
    if (!sprite()) return;
    const Rect& rect = object().rect();
    const auto columns = Columns();
    const GridLine rows[] = {{rect.y, 0}, {rect.yMax(), 1}};
    // Cells in the right half are cut the other way, to mirror those on the left.
    AddGrid(mesh, columns, rows, [](int, int column, int columnCount) { return column >= columnCount / 2; });
    // `AddGrid` adds rows from the bottom, so the last vertices are the top edge. A skew of 0.2 on
    // a width of 200 moves its ends to 20 and 180.
    for (Vertex& top : std::span(mesh.vertices).last(columns.size())) {
        top.position.x = Lerp(top.position.x, rect.center().x, skewTop_);
    }
}

void ImageFromQuarter::PopulateMesh(Mesh& mesh) {
    if (!sprite()) return;
    const auto lines = [&](float Vec2::* axis) {
        const float start = object().rect().min().*axis;
        const float end = object().rect().max().*axis;
        // Corners keep their size until they would overlap, and then meet in the middle. A corner
        // of 50 in a length of 200 gives lines at 0, 50, 150 and 200.
        const float corner = std::min(sprite()->size.*axis * pixelsPerUnitMultiplier(), (end - start) / 2);
        return std::array<GridLine, 4>{{{start, 0}, {start + corner, 1}, {end - corner, 1}, {end, 0}}};
    };
    AddGrid(mesh, lines(&Vec2::x), lines(&Vec2::y),
            [](int row, int column, int) { return column == 2 || (row == 2 && column == 1); });
}

void Image25Sliced::PopulateMesh(Mesh& mesh) {
    if (!sprite()) return;
    const Rect& rect = object().rect();
    const auto lines = [&](float Vec2::* axis) {
        const float start = rect.min().*axis;
        const float end = rect.max().*axis;
        const float native = sprite()->size.*axis * pixelsPerUnitMultiplier();
        const float from = InnerFractions().min().*axis;
        const float to = InnerFractions().max().*axis;
        const float middle = (rect.PointAt(midOffset_) + midConstantOffset_).*axis;
        const float half = native * (to - from) / 2;
        // For a native length of 100, `from` 0.3, `to` 0.7 and a centred middle in a length of
        // 300, the lines lie at 0, 30, 130, 170, 270 and 300. The bands 30 to 130 and 170 to 270
        // each repeat one line of the sprite.
        return std::array<GridLine, 6>{{{start, 0},
                                        {start + native * from, from},
                                        {middle - half, from},
                                        {middle + half, to},
                                        {end - native * (1 - to), to},
                                        {end, 1}}};
    };
    AddGrid(mesh, lines(&Vec2::x), lines(&Vec2::y), [](int, int, int) { return false; });
}

}  // namespace kio
