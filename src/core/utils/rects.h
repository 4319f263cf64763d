// Helpers for the rectangles and children of objects.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/object/object.h"

namespace kio {

class Camera;
class Image;

/// The tag of a child that layouts pass over.
inline constexpr const char* kIgnoreLayoutTag = "IgnoreLayout";

namespace Utils {

/// As if nothing were turned. The padding is in the object's own units.
Rect GetWorldRect(const Object& object, const Insets& padding = {});
/// The horizontal shift, in the world, that brings it inside the frame. The left edge comes first.
float FitIntoFrame(const Object& object, const Object& frame);

// The distances inward from the anchors. Setting one leaves the other edges in place.
inline float GetLeft(const Object& object) { return object.offsetMin().x; }
inline float GetBottom(const Object& object) { return object.offsetMin().y; }
inline float GetRight(const Object& object) { return -object.offsetMax().x; }
inline float GetTop(const Object& object) { return -object.offsetMax().y; }
void SetLeft(Object& object, float left);
void SetBottom(Object& object, float bottom);
void SetRight(Object& object, float right);
void SetTop(Object& object, float top);
// The same, for chaining.
Object& Bottom(Object& object, float bottom);
Object& Right(Object& object, float right);
Object& Top(Object& object, float top);

/// From screen pixels to the units of a root canvas, measured from its centre.
Vec2 ScreenToCanvasPoint(const Object& canvas, Vec2 screenPoint);
void SetSpriteNativeSize(Image& image, const Sprite& sprite);
/// Hides it at once, and destroys it at the end of the frame.
void DestroyMe(Object& object);

bool PointIsVisibleToCamera(Vec2 point, const Camera& camera);
bool IsPointerOverUIObject();

/// With `checkIgoneLayoutElement`, children tagged `kIgnoreLayoutTag` are left out.
std::vector<Ref<Object>> GetChildren(const Object& parent, bool checkIgoneLayoutElement = false,
                                     bool ignoreActiveState = false);
int GetActiveChildCount(const Object& parent, bool checkIgoneLayoutElement = false);

/// The `T` of each of those children; empty for one that has none.
template <class T>
std::vector<Ref<T>> GetChildren(const Object& parent, bool checkIgoneLayoutElement = false,
                                bool ignoreActiveState = false) {
    std::vector<Ref<T>> components;
    for (const Ref<Object>& child : GetChildren(parent, checkIgoneLayoutElement, ignoreActiveState)) {
        components.push_back(child->Get<T>());
    }
    return components;
}

}  // namespace Utils
}  // namespace kio
