/*
 * Appends the triangles of one sprite to a mesh: stretched whole, cut into nine slices, or partly
 * uncovered. The fills use one fraction for both the place in the rectangle and the texture
 * coordinate, so the picture is uncovered, not squeezed. Slicing keeps the two apart, so that the
 * border holds its size while the rest stretches. Indices count from the vertices already in the
 * mesh, so sprites can be added one after another.
 */
#include "engine/graphics/sprite_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/slice_lines.h"

namespace kio {
namespace {

void AddRadialFill(Mesh& mesh, const SpriteData& sprite, const Rect& rect, ImageFill fill, float amount) {
    const auto add = [&](Vec2 fraction) { mesh.vertices.push_back({rect.PointAt(fraction), sprite.Uv(fraction)}); };
    // The order of `FillOrigin` matters here: each step is a quarter turn anticlockwise, from Left
    // at pi to Bottom at 3 pi / 2, which points down.
    const float start = kPi + static_cast<float>(fill.origin) * kPi / 2;
    const auto addOnEdge = [&](float turns) {
        const float angle = start + turns * (fill.clockwise ? -2 : 2) * kPi;
        const Vec2 ray{std::cos(angle), std::sin(angle)};
        // Dividing by the larger component pushes the ray out to the edge of the unit square. From
        // Left, an eighth of a turn clockwise gives the ray (-0.71, 0.71), which lands on (0, 1),
        // the top left corner.
        add(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    // A fan from the centre, through every corner that the sweep passes.
    const auto center = static_cast<std::uint32_t>(mesh.vertices.size());
    add({0.5f, 0.5f});
    addOnEdge(0);
    // Seen from the middle of an edge, the corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. An
    // amount of 0.5 passes two of them, which makes three triangles.
    for (float corner = 0.125f; corner < amount; corner += 0.25f) addOnEdge(corner);
    addOnEdge(amount);
    for (std::uint32_t i = center + 2; i < mesh.vertices.size(); ++i) mesh.AddTriangle(center, i - 1, i);
}

}  // namespace

void AddSimpleSprite(Mesh& mesh, const SpriteData& sprite, const Rect& rect) {
    mesh.AddQuad(rect, sprite.uvBottomLeft, sprite.uvTopRight);
}

void AddSlicedSprite(Mesh& mesh, const SpriteData& sprite, const Rect& rect, float borderScale, bool fillCenter) {
    const Insets& border = sprite.border;
    if (border == Insets{}) return AddSimpleSprite(mesh, sprite, rect);

    const SliceLines xs = Slice(rect.x, rect.width, sprite.size.x, border.left, border.right, borderScale);
    const SliceLines ys = Slice(rect.y, rect.height, sprite.size.y, border.bottom, border.top, borderScale);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            mesh.vertices.push_back(
                {{xs.position[column], ys.position[row]}, sprite.Uv({xs.fraction[column], ys.fraction[row]})});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Leaves out slices without width or height. A length of 30 with two borders of 20
            // shrinks them to 15 each, so the middle column is empty.
            if (xs.position[column] >= xs.position[column + 1] || ys.position[row] >= ys.position[row + 1]) continue;
            const std::uint32_t corner = first + row * 4 + column;
            mesh.AddTriangle(corner, corner + 4, corner + 5);
            mesh.AddTriangle(corner + 5, corner + 1, corner);
        }
    }
}

void AddFilledSprite(Mesh& mesh, const SpriteData& sprite, const Rect& rect, ImageFill fill, float amount) {
    if (amount <= 0) return;
    if (amount >= 1) return AddSimpleSprite(mesh, sprite, rect);
    if (fill.method == FillMethod::Radial) return AddRadialFill(mesh, sprite, rect, fill, amount);

    // With Right and an amount of 0.25, the part runs from 0.75 to 1.
    const float start = fill.origin == FillOrigin::Right || fill.origin == FillOrigin::Top ? 1 - amount : 0;
    const Rect part = fill.method == FillMethod::Horizontal ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
    mesh.AddQuad(Rect::FromCorners(rect.PointAt(part.min()), rect.PointAt(part.max())), sprite.Uv(part.min()),
                 sprite.Uv(part.max()));
}

}  // namespace kio
