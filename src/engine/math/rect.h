#pragma once

#include "engine/math/vector.h"

namespace kio {

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// An axis-aligned rectangle; (x, y) is its corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2, center + size / 2); }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return PointAt({0.5f, 0.5f}); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// (0, 0) is the bottom left corner, (1, 1) the top right.
    constexpr Vec2 PointAt(Vec2 fraction) const { return min() + size() * fraction; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& b) const {
        return b.xMax() > x && b.x < xMax() && b.yMax() > y && b.y < yMax();
    }
    constexpr Rect Inset(const Insets& by) const {
        return FromCorners(min() + Vec2{by.left, by.bottom}, max() - Vec2{by.right, by.top});
    }
    /// The common part; `empty()` when there is none.
    constexpr Rect Intersection(const Rect& b) const {
        return FromCorners({x > b.x ? x : b.x, y > b.y ? y : b.y},
                           {xMax() < b.xMax() ? xMax() : b.xMax(), yMax() < b.yMax() ? yMax() : b.yMax()});
    }
    /// The smallest rectangle around both.
    constexpr Rect Union(const Rect& b) const {
        return FromCorners({x < b.x ? x : b.x, y < b.y ? y : b.y},
                           {xMax() > b.xMax() ? xMax() : b.xMax(), yMax() > b.yMax() ? yMax() : b.yMax()});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kio
