#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/math/rect.h"

namespace kio {

/// Makes a world object touchable. It is sorted with its object's sorting group or renderer.
class BoxCollider : public CanvasElement {
public:
    BoxCollider() : CanvasElement(Role::Collider) {}

    /// In the object's own units.
    Vec2 size{1, 1};
    Vec2 offset;

    Rect localBounds() const { return Rect::Around(offset, size); }
    /// The upright rectangle around it, in world units.
    Rect bounds() const;
};

}  // namespace kio
