// The layout and transform half of Object.
#include "engine/object/object.h"

namespace kio {
namespace {

std::uint64_t staleMarks = 0;

}  // namespace

// The count rises on every call, but the walk down stops at an object that is stale already. That
// relies on the shown objects below it being stale too, which holds as long as a parent is
// resolved before its children.
void Object::MarkStale() {
    ++staleMarks;
    if (stale_) return;
    stale_ = true;
    for (Object* below : shownChildren_) below->MarkStale();
}

std::uint64_t StaleMarkCount() { return staleMarks; }

Rect Object::AnchorSpan() const {
    if (!parent_) return {};
    const Rect& outer = parent_->rect();
    return Rect::FromCorners(outer.PointAt(placement_.anchorMin), outer.PointAt(placement_.anchorMax));
}

void Object::Resolve() const {
    const Rect span = AnchorSpan();
    const Vec2 extent = span.size() + placement_.sizeDelta;
    // The rectangle is in the object's own space with the pivot at the origin: an extent of 100 by
    // 40 with pivot (0.5, 0) gives {-50, 0, 100, 40}.
    derived_.rect = {-extent.x * placement_.pivot.x, -extent.y * placement_.pivot.y, extent.x, extent.y};

    Affine local{{scale_.x, 0}, {0, scale_.y}, span.PointAt(placement_.pivot) + placement_.position};
    // Only the turn about z rotates the axes. Turns about x and y are flattened into the plane by
    // shortening the opposite axis: 60 degrees about y halves the x axis.
    if (angles_ != Vec3{}) {
        const Vec3 radians = angles_ * kDegToRad;
        const Vec2 turn{std::cos(radians.z), std::sin(radians.z)};
        local.xAxis = turn * (scale_.x * std::cos(radians.y));
        local.yAxis = Vec2{-turn.y, turn.x} * (scale_.y * std::cos(radians.x));
    }

    const Derived outer = parent_ ? parent_->Resolved() : Derived{};
    derived_.matrix = outer.matrix * local;
    derived_.scale = outer.scale * scale_;
    derived_.depth = outer.depth + depth_;
    // Notes which state of the parent this result was built from. Its own version then goes up, so
    // that its children can tell in turn.
    outerVersion_ = outer.version;
    ++derived_.version;
    stale_ = false;
}

void Object::Place(const Placement& placement) {
    if (placement_ == placement) return;
    placement_ = placement;
    MarkStale();
}

void Object::SetAnchors(Vec2 min, Vec2 max) { Place({min, max, pivot(), anchoredPosition(), sizeDelta()}); }

void Object::SetPivot(Vec2 pivot) { Place(placement_.Pivoted(pivot)); }

void Object::SetAnchoredPosition(Vec2 position) { Place({anchorMin(), anchorMax(), pivot(), position, sizeDelta()}); }

void Object::SetSizeDelta(Vec2 sizeDelta) { Place(placement_.Sized(sizeDelta)); }

// The delta is what gets added to the anchors' span: with a span of 300, a width of 100 needs a
// delta of -200.
void Object::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().size()); }

Vec2 Object::offsetMin() const { return anchoredPosition() - sizeDelta() * pivot(); }

Vec2 Object::offsetMax() const { return offsetMin() + sizeDelta(); }

void Object::SetOffsets(Vec2 min, Vec2 max) {
    // Solves `offsetMin` for the position: from 10 to 110 with pivot 0.5, the position is 60 and
    // the delta 100, and 60 - 50 gives 10 again.
    Place({anchorMin(), anchorMax(), pivot(), min + (max - min) * pivot(), max - min});
}

Vec3 Object::localPosition() const { return {AnchorSpan().PointAt(pivot()) + anchoredPosition(), depth_}; }

void Object::SetLocalPosition(Vec3 position) {
    // Depth is not part of the placement, so `Place` would miss a move along z alone.
    if (depth_ != position.z) MarkStale();
    depth_ = position.z;
    SetAnchoredPosition(position.xy() - AnchorSpan().PointAt(pivot()));
}

Vec3 Object::position() const { return {Resolved().matrix.origin, Resolved().depth}; }

void Object::SetPosition(Vec3 position) {
    if (!parent_) return SetLocalPosition(position);
    const Derived& outer = parent_->Resolved();
    const Affine inverse = outer.matrix.Inverse();
    // Moving by the difference leaves a collapsed axis alone; the direct way keeps whole numbers whole.
    const Vec2 local = outer.matrix.invertible()
                           ? inverse.Vector(position.xy() - outer.matrix.origin)
                           : localPosition().xy() + inverse.Vector(position.xy() - worldMatrix().origin);
    SetLocalPosition({local, position.z - outer.depth});
}

void Object::SetLocalScale(Vec2 scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    MarkStale();
}

void Object::SetLocalAngles(Vec3 degrees) {
    if (angles_ == degrees) return;
    angles_ = degrees;
    MarkStale();
}

// Angles add up by component along the parents, without regard to scale. `SetAngles` subtracts the
// same sum, so the two must stay in step.
Vec3 Object::angles() const { return parent_ ? parent_->angles() + angles_ : angles_; }

void Object::SetAngles(Vec3 degrees) { SetLocalAngles(parent_ ? degrees - parent_->angles() : degrees); }

}  // namespace kio
