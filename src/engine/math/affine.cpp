/*
 * Inverts affine maps, including collapsed ones, and finds the bounds of mapped rectangles.
 */
#include "engine/math/affine.h"

namespace kio {
namespace {

constexpr float kTiny = 1e-20f;

}  // namespace

bool Affine::invertible() const { return std::abs(Cross(xAxis, yAxis)) > kTiny; }

Affine Affine::Inverse() const {
    Affine inverse{{}, {}, {}};
    if (invertible()) {
        const float determinant = Cross(xAxis, yAxis);
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
    } else if (const float norm = Dot(xAxis, xAxis) + Dot(yAxis, yAxis); norm > kTiny) {
        // The pseudo-inverse: the axis that is left still maps back exactly.
        inverse.xAxis = Vec2{xAxis.x, yAxis.x} / norm;
        inverse.yAxis = Vec2{xAxis.y, yAxis.y} / norm;
    }
    // Needs both axes in place: it makes the old origin map back to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

// The centre maps to the centre, and each side adds its absolute reach along x and y. A 2 by 2
// square turned by 45 degrees gets bounds about 2.83 wide and high.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return Rect::Around(Point(rect.center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace kio
