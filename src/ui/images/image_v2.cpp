/*
 * Builds the mesh of a sprite from five vertical and five horizontal lines. `Lines` decides for
 * one axis where they lie and which part of the sprite each shows, and `AddGrid` joins them into
 * cells. `PopulateMesh` then colours each vertex and moves it by the corner offsets. Gradient and
 * bending act on vertices alone, so what lies between them is interpolated.
 */
#include "ui/images/image_v2.h"

#include <algorithm>

#include "engine/object/object.h"

namespace kio {

void ImageV2::SetGradient(GradientType type, const Gradient& gradient, GradientBlendType blend) {
    Change(gradientType_, type);
    Change(gradient_, gradient);
    Change(gradientBlendType_, blend);
}

void ImageV2::SetNativeSize() {
    // The comparison relies on the order of the enumerators: both mirrored kinds double the width,
    // and only the quarter doubles the height.
    SetSizeInSprites(
        {sliceType_ >= SliceType::SlicedHalf ? 2.f : 1.f, sliceType_ == SliceType::SlicedQuarter ? 2.f : 1.f});
}

std::array<SpriteGraphic::GridLine, 5> ImageV2::Lines(float Vec2::* axis, bool mirrored) const {
    const float start = object().rect().min().*axis;
    const float length = object().size().*axis;
    const float spriteLength = sprite()->size.*axis / pixelsPerUnitMultiplier();
    const float inner = InnerFractions().min().*axis;
    const float outer = InnerFractions().max().*axis;

    const auto lines = [&](float before, float after, std::array<float, 5> fractions) {
        const float first = start + before;
        const float last = start + length - after;
        return std::array<GridLine, 5>{{{start, fractions[0]},
                                        {first, fractions[1]},
                                        {(first + last) / 2, fractions[2]},
                                        {last, fractions[3]},
                                        {start + length, fractions[4]}}};
    };
    // Nothing is sliced here, but the even grid still gives the gradient and the bending inner
    // vertices to work on.
    if (sliceType_ == SliceType::Simple) return lines(length / 4, length / 4, {0, 0.25f, 0.5f, 0.75f, 1});
    // The sprite runs forwards to the centre and then backwards. With a sprite length of 100,
    // `outer` 0.8 and a rectangle from 0 to 300, the lines lie at 0, 80, 150, 220 and 300 and show
    // 0, 0.8, 1, 0.8 and 0.
    if (mirrored) return lines(spriteLength * outer, spriteLength * outer, {0, outer, 1, outer, 0});

    const float before = spriteLength * inner;
    const float after = spriteLength * (1 - outer);
    // Where the borders overlap, each side gives up half of the excess: 30 + 30 in a length of 40
    // is 20 too much, so both shrink to 20 and meet.
    const float shrink = sliceType_ == SliceType::Sliced ? std::max(before + after - length, 0.f) / 2 : 0;
    return lines(before - shrink, after - shrink, {0, inner, (inner + outer) / 2, outer, 1});
}

Color ImageV2::ColorAt(Vec2 position) const {
    if (gradientType_ == GradientType::None) return color();
    const Rect& rect = object().rect();
    const Color shade =
        gradient_.Evaluate(gradientType_ == GradientType::Vertical ? InverseLerp(rect.y, rect.yMax(), position.y)
                                                                   : InverseLerp(rect.x, rect.xMax(), position.x));
    switch (gradientBlendType_) {
        case GradientBlendType::Add: return color() + shade;
        case GradientBlendType::Multiply: return color() * shade;
        // The graphic's own colour is dropped here, its alpha included.
        case GradientBlendType::Override: break;
    }
    return shade;
}

// Weights are bilinear: a vertex on a corner follows that corner's offset alone, and one in the
// middle of an edge starts with half of each neighbour's. The division needs a rectangle that is
// not empty, which `PopulateMesh` checks first.
Vec2 ImageV2::Bent(Vec2 position) const {
    const Rect& rect = object().rect();
    // Each weight is taken where the corners before it have left the vertex.
    const auto across = [&] { return (position.x - rect.x) / rect.width; };
    const auto up = [&] { return (position.y - rect.y) / rect.height; };
    position += cornerOffsets_.BL * ((1 - across()) * (1 - up()));
    position += cornerOffsets_.TL * ((1 - across()) * up());
    position += cornerOffsets_.TR * (across() * up());
    position += cornerOffsets_.BR * (across() * (1 - up()));
    return position;
}

void ImageV2::PopulateMesh(Mesh& mesh) {
    if (!sprite() || object().rect().empty()) return;
    // Every diagonal points at the centre, which keeps mirrored parts seamless.
    AddGrid(mesh, Lines(&Vec2::x, sliceType_ >= SliceType::SlicedHalf),
            Lines(&Vec2::y, sliceType_ == SliceType::SlicedQuarter),
            [](int row, int column, int) { return (row < 2) != (column < 2); });
    for (Vertex& vertex : mesh.vertices) {
        // The colour comes first, since the gradient is measured on the unbent rectangle.
        vertex.color = ColorAt(vertex.position);
        vertex.position = Bent(vertex.position);
    }
}

}  // namespace kio
