#pragma once

#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace kio {

/// Cuts a polygon of either winding into triangles, by clipping ears.
class Triangulator {
public:
    explicit Triangulator(std::vector<Vec2> points) : points_(std::move(points)) {}

    /// Three indices for each triangle, clockwise. An outline that crosses itself or is flat gives those found
    /// before it ran out of ears, counter-clockwise.
    std::vector<int> Triangulate() const;
    /// Positive for a counter-clockwise outline.
    float Area() const;

private:
    bool Snip(int a, int b, int c, const std::vector<int>& remaining) const;

    std::vector<Vec2> points_;
};

}  // namespace kio
