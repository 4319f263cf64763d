/*
 * Helpers for laying out canvas objects, testing points against the camera or the interface, and
 * listing children. The edge setters write to the object directly, and `Bottom`, `Right` and `Top`
 * wrap them to return the same object, so that calls can be chained. `FitIntoFrame` only computes
 * a shift and leaves moving to the caller.
 */
#include "core/utils/rects.h"

#include <algorithm>

#include "engine/canvas/camera.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raycast.h"
#include "engine/input/input.h"

namespace kio::Utils {

Rect GetWorldRect(const Object& object, const Insets& padding) {
    const Rect local = object.rect().Inset(padding);
    const Vec2 origin = object.position().xy();
    // Only position and scale are applied, so a rotated object gets the rectangle it would have
    // unrotated.
    return Rect::FromCorners(origin + local.min() * object.worldScale(), origin + local.max() * object.worldScale());
}

float FitIntoFrame(const Object& object, const Object& frame) {
    const auto shiftAt = [&](Vec2 corner) {
        return frame.ToWorld(frame.rect().PointAt(corner)).x - object.ToWorld(object.rect().PointAt(corner)).x;
    };
    const float left = shiftAt(Edge::kBottomLeft);
    // A world shift along x, where the left edge has priority if both stick out. In a frame from 0
    // to 10, an object from 7 to 12 gives -2, one from -3 to 4 gives 3, and one that fits gives 0.
    return left > 0 ? left : std::min(shiftAt(Edge::kBottomRight), 0.f);
}

void SetLeft(Object& object, float left) { object.SetOffsetMin({left, object.offsetMin().y}); }
void SetBottom(Object& object, float bottom) { object.SetOffsetMin({object.offsetMin().x, bottom}); }
// Stored negated, so a positive `right` moves the edge inward: 20 becomes an offset of -20.
void SetRight(Object& object, float right) { object.SetOffsetMax({-right, object.offsetMax().y}); }
void SetTop(Object& object, float top) { object.SetOffsetMax({object.offsetMax().x, -top}); }

Object& Bottom(Object& object, float bottom) {
    SetBottom(object, bottom);
    return object;
}

Object& Right(Object& object, float right) {
    SetRight(object, right);
    return object;
}

Object& Top(Object& object, float top) {
    SetTop(object, top);
    return object;
}

Vec2 ScreenToCanvasPoint(const Object& canvas, Vec2 screenPoint) { return canvas.ToLocal(ScreenToWorld(screenPoint)); }

void SetSpriteNativeSize(Image& image, const Sprite& sprite) {
    // The sprite goes in first, so that the native size is taken from the new one.
    image.SetSprite(sprite);
    image.SetNativeSize();
}

void DestroyMe(Object& object) {
    // Once inactive, the object is left out by `GetChildren`, unless that is told to ignore the
    // active state.
    object.SetActive(false);
    object.Destroy();
}

bool PointIsVisibleToCamera(Vec2 point, const Camera& camera) {
    const auto [x, y] = camera.WorldToViewportPoint(point);
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

bool IsPointerOverUIObject() {
    const auto hits = Raycast(Input::pointerPosition());
    // A hit object without a `Graphic` does not count.
    return std::any_of(hits.begin(), hits.end(), [](const Ref<Object>& hit) { return hit->Get<Graphic>() != nullptr; });
}

std::vector<Ref<Object>> GetChildren(const Object& parent, bool checkIgoneLayoutElement, bool ignoreActiveState) {
    // Filters a list of its own, so the parent keeps its children. Only direct children are looked
    // at, and by their own active flag: an inactive parent does not rule them out.
    std::vector<Ref<Object>> children = parent.children();
    std::erase_if(children, [=](const Ref<Object>& child) {
        return (!ignoreActiveState && !child->activeSelf()) ||
               (checkIgoneLayoutElement && child->tag == kIgnoreLayoutTag);
    });
    return children;
}

int GetActiveChildCount(const Object& parent, bool checkIgoneLayoutElement) {
    return static_cast<int>(GetChildren(parent, checkIgoneLayoutElement).size());
}

}  // namespace kio::Utils
