#pragma once

#include "engine/math/rect.h"

namespace kio {

/// A map of the plane: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    /// False once an axis is scaled to nothing.
    bool invertible() const;
    /// Always finite: a collapsed axis maps back to 0.
    Affine Inverse() const;
    /// The smallest upright rectangle around the mapped `rect`.
    Rect Bounds(const Rect& rect) const;

    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace kio
