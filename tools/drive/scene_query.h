#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/object.h"

namespace kio {

struct VisibleObject {
    Ref<Object> object;
    /// Window pixels from the top left corner.
    Rect rect;
};

/// What is on the screen, in hierarchy order.
std::vector<VisibleObject> VisibleObjects();
std::vector<VisibleObject> VisibleObjects(bool (*wanted)(const Object&));

/// The visible objects that have this name, or a component of this class. "Outer/Inner" is an Inner anywhere inside
/// an Outer.
std::vector<VisibleObject> FindVisible(std::string_view name);

/// Whether a tap in the middle of it would land on it, inside it or on the control it is a part of.
bool IsReachable(const VisibleObject& visible);

/// Without namespaces.
std::string ClassName(const Component& component);

}  // namespace kio
