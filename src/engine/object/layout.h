#pragma once

#include "engine/math/rect.h"

namespace kio {

/// Points of a rectangle, as anchors and pivots name them.
namespace Edge {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Edge

/// Where a rectangle lies in its parent's: `At(0, -40).Sized(600, 90)`, `AtBottom(120)`, `Fill(24)`.
///
/// The anchors span a part of the parent. The rectangle is that span plus `sizeDelta` in size, and its pivot lies
/// `position` away from the matching point of the span.
struct Placement {
    Vec2 anchorMin = Edge::kCenter;
    Vec2 anchorMax = Edge::kCenter;
    Vec2 pivot = Edge::kCenter;
    Vec2 position;
    Vec2 sizeDelta;

    constexpr Placement Sized(float width, float height) const {
        return {anchorMin, anchorMax, pivot, position, {width, height}};
    }
    constexpr Placement Sized(Vec2 size) const { return Sized(size.x, size.y); }
    constexpr Placement Sized(float side) const { return Sized(side, side); }

    /// Gives `size` to each axis that has neither a size nor a stretch yet: how a widget applies its natural size.
    constexpr Placement OrSized(Vec2 size) const {
        return Sized(anchorMin.x == anchorMax.x && sizeDelta.x == 0 ? size.x : sizeDelta.x,
                     anchorMin.y == anchorMax.y && sizeDelta.y == 0 ? size.y : sizeDelta.y);
    }

    /// The position then names that point of the rectangle, and it scales and turns about it.
    constexpr Placement Pivoted(Vec2 point) const { return {anchorMin, anchorMax, point, position, sizeDelta}; }
    constexpr Placement Moved(float x, float y) const {
        return {anchorMin, anchorMax, pivot, position + Vec2{x, y}, sizeDelta};
    }

    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

/// The centre, (x, y) away from that point of the parent.
constexpr Placement At(Vec2 anchor, float x, float y) { return {anchor, anchor, Edge::kCenter, {x, y}, {}}; }
constexpr Placement At(float x, float y) { return At(Edge::kCenter, x, y); }
constexpr Placement Centered() { return {}; }

// The centre, `inset` inside an edge or corner of the parent.
constexpr Placement AtTop(float inset, float x = 0) { return At(Edge::kTop, x, -inset); }
constexpr Placement AtBottom(float inset, float x = 0) { return At(Edge::kBottom, x, inset); }
constexpr Placement AtLeft(float inset, float y = 0) { return At(Edge::kLeft, inset, y); }
constexpr Placement AtRight(float inset, float y = 0) { return At(Edge::kRight, -inset, y); }
constexpr Placement AtTopLeft(float x, float y) { return At(Edge::kTopLeft, x, -y); }
constexpr Placement AtTopRight(float x, float y) { return At(Edge::kTopRight, -x, -y); }
constexpr Placement AtBottomLeft(float x, float y) { return At(Edge::kBottomLeft, x, y); }
constexpr Placement AtBottomRight(float x, float y) { return At(Edge::kBottomRight, -x, y); }

/// The parent's whole rectangle, less the margins.
constexpr Placement Fill(Insets margins) {
    return {Edge::kBottomLeft,
            Edge::kTopRight,
            Edge::kCenter,
            {(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2},
            {-margins.left - margins.right, -margins.top - margins.bottom}};
}
constexpr Placement Fill(float margin = 0) { return Fill(Insets{margin, margin, margin, margin}); }

// A band as wide as the parent less `margin` a side, pivoted on the edge it hangs from or stands on.
constexpr Placement TopBand(float height, float inset = 0, float margin = 0) {
    return {Edge::kTopLeft, Edge::kTopRight, Edge::kTop, {0, -inset}, {-2 * margin, height}};
}
constexpr Placement BottomBand(float height, float inset = 0, float margin = 0) {
    return {Edge::kBottomLeft, Edge::kBottomRight, Edge::kBottom, {0, inset}, {-2 * margin, height}};
}

/// The centre of cell `index` in a centred row of `count` cells, `pitch` apart.
constexpr Placement InRow(int index, int count, float pitch, float y = 0) {
    return At((static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch, y);
}

}  // namespace kio
