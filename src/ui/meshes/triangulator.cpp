/*
 * Turns an outline into triangle indices by cutting off one corner at a time. Triangulate keeps
 * the indices of the corners still left, in counter-clockwise order as told by Area, and Snip
 * decides whether a corner may go.
 */
#include "ui/meshes/triangulator.h"

#include <algorithm>
#include <numeric>

namespace kio {
namespace {

/// Its edges count as inside.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0 && Cross(b - a, point - a) >= 0;
}

}  // namespace

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> remaining(points_.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // The sign tests in Snip and InsideTriangle hold only for counter-clockwise corners.
    if (Area() <= 0) std::reverse(remaining.begin(), remaining.end());

    std::vector<int> triangles;
    const auto wrapped = [&](std::size_t place) { return place < remaining.size() ? place : 0; };
    // Two rounds without a cut mean that no ear is left; each cut renews the allowance.
    std::size_t attempts = 2 * remaining.size();
    // Without points the start value wraps round, but the loop does not run.
    for (std::size_t tip = remaining.size() - 1; remaining.size() > 2;) {
        if (attempts-- == 0) return triangles;
        const std::size_t before = wrapped(tip);
        tip = wrapped(before + 1);
        const std::size_t after = wrapped(tip + 1);
        if (!Snip(remaining[before], remaining[tip], remaining[after], remaining)) continue;

        triangles.insert(triangles.end(), {remaining[before], remaining[tip], remaining[after]});
        remaining.erase(remaining.begin() + static_cast<int>(tip));
        attempts = 2 * remaining.size();
    }
    // Reversing the whole list also turns each triangle: a counter-clockwise square yields
    // 3,0,1,1,2,3 and returns 3,2,1,1,0,3.
    std::reverse(triangles.begin(), triangles.end());
    return triangles;
}

float Triangulator::Area() const {
    float twice = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) twice += Cross(points_[i], points_[(i + 1) % points_.size()]);
    return twice / 2;
}

bool Triangulator::Snip(int a, int b, int c, const std::vector<int>& remaining) const {
    // Rejects corners that bend inwards or lie on a straight line.
    if (Cross(points_[b] - points_[a], points_[c] - points_[a]) <= 0) return false;
    return std::none_of(remaining.begin(), remaining.end(), [&](int other) {
        return other != a && other != b && other != c &&
               InsideTriangle(points_[a], points_[b], points_[c], points_[other]);
    });
}

}  // namespace kio
