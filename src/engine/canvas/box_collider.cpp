/*
 * Turns the collider's local rectangle into an upright one in world units.
 */
#include "engine/canvas/box_collider.h"

#include "engine/object/object.h"

namespace kio {

Rect BoxCollider::bounds() const { return object().worldMatrix().Bounds(localBounds()); }

}  // namespace kio
