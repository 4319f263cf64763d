/*
 * Answers which objects lie under a screen point and which part of an object can be seen, both
 * worked out in world space. The hit test collects a fresh drawing order and walks it backwards,
 * so the front comes first, checking shape, masks and clip. The visible part is the object's
 * extent cut by a window, which starts as the main camera's view and narrows on the way up through
 * the parents.
 */
#include "engine/canvas/raycast.h"

#include <algorithm>

#include "engine/canvas/box_collider.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_order.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/masks.h"
#include "engine/object/object.h"

namespace kio {
namespace {

bool IsHit(const CanvasElement& element, Vec2 point) {
    if (element.role() == CanvasElement::Role::Drawable) return static_cast<const Drawable&>(element).IsHit(point);
    // The cast is unchecked: a touchable item that is no drawable has to be a box collider.
    return ContainsWorldPoint(element.object(), static_cast<const BoxCollider&>(element).localBounds(), point);
}

bool PassesMasks(const DrawOrder& order, const DrawOrder::Item& item, Vec2 point) {
    // Goes from the innermost mask outwards; the point must lie in the rectangle of each.
    for (int index = item.mask; index != DrawOrder::kNone; index = order.mask(index).parent) {
        const Object& mask = order.mask(index).mask->object();
        if (!ContainsWorldPoint(mask, mask.rect(), point)) return false;
    }
    return !item.clip || item.clip->Contains(point);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax())});
}

/// Empty for an object with no extent.
Rect WorldExtent(const Object& object) {
    if (!object.rect().empty()) return object.worldRect();
    if (const auto collider = object.Get<BoxCollider>()) return collider->bounds();
    if (const auto drawable = object.Get<Drawable>()) return drawable->bounds();
    // An extent of no size still carries the object's position, which the caller tests as a point.
    Rect extent = Rect::Around(object.position().xy(), {});
    for (Object* child : object.childList()) {
        const Rect part = child->activeSelf() ? WorldExtent(*child) : Rect{};
        // The first child with an extent replaces the starting point instead of joining it. A
        // parent at 0 with a child over 10..20 measures 10..20, not 0..20.
        if (!part.empty()) extent = extent.empty() ? part : Union(extent, part);
    }
    return extent;
}

template <class T>
const T* Enabled(const Object& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->enabled() ? component.get() : nullptr;
}

/// The part of the world in which `object` can show; empty when it is hidden.
Rect WindowOnto(const Object& object) {
    Rect window = Camera::MainView();
    const Drawable* drawable = Enabled<Drawable>(object);
    // An object without an enabled drawable is treated as maskable.
    bool masked = !drawable || drawable->maskable;
    for (const Object* above = &object; above; above = above->parent().get()) {
        if (const auto* group = Enabled<CanvasGroup>(*above); group && group->alpha <= 0) return {};
        // The object's own clip and mask are passed over, as they act on what is below it.
        if (masked && above != &object) {
            if (const auto* clip = Enabled<RectClip>(*above)) window = window.Intersection(clip->WorldRect());
            if (Enabled<Mask>(*above)) window = window.Intersection(above->worldRect());
        }
        if (const auto canvas = above->Get<Canvas>()) {
            if (!canvas->enabled() || (canvas->camera() && canvas->camera()->offscreen())) return {};
            // Comes after the checks above, so masks on the canvas's own object still cut, while
            // those further up no longer do. Groups further up can still hide the object.
            masked &= !canvas->overrideSorting;
        }
    }
    return window;
}

}  // namespace

std::vector<Ref<Object>> Raycast(Vec2 screenPoint) {
    DrawOrder order;
    order.Collect();
    std::vector<Ref<Object>> hits;
    const Vec2 point = ScreenToWorld(screenPoint);
    if (!Camera::MainView().Contains(point)) return hits;
    for (auto item = order.items().rbegin(); item != order.items().rend(); ++item) {
        CanvasElement& element = *(*item)->element;
        if (!(*item)->touchable || !IsHit(element, point) || !PassesMasks(order, **item, point)) continue;
        // An object can have several items, such as a graphic and a collider. Comparing with the
        // last hit drops repeats that follow each other.
        if (hits.empty() || hits.back().get() != &element.object()) hits.emplace_back(&element.object());
    }
    return hits;
}

std::optional<Rect> VisibleScreenRect(const Object& object) {
    if (!object.activeInHierarchy() || !object.worldMatrix().invertible()) return std::nullopt;
    const Rect window = WindowOnto(object);
    const Rect extent = WorldExtent(object);
    const Rect seen = extent.Intersection(window);
    // Something with no extent has no overlap to measure, so it counts as seen when its point is
    // in the window.
    if (extent.empty() ? !window.Contains(extent.min()) : seen.empty()) return std::nullopt;
    return Rect::FromCorners(WorldToScreen(seen.min()), WorldToScreen(seen.max()));
}

}  // namespace kio
