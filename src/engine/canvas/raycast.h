#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"

namespace kio {

class Object;

/// The objects under a screen point, front to back: graphics with `raycastTarget`, and colliders. It sees the scene as
/// it is now, whether or not that has been drawn.
std::vector<Ref<Object>> Raycast(Vec2 screenPoint);

/// The part of `object` within the screen and the clips and masks above it, in screen pixels; none while it is
/// inactive, faded out by a group, scaled to nothing or out of sight. What covers it does not count.
/// An object with no rectangle is measured by its collider or drawable, else by its children, else as a point.
std::optional<Rect> VisibleScreenRect(const Object& object);

}  // namespace kio
