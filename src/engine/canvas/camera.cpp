/*
 * Lists cameras in the order they were added, picks from them the one that the screen shows, and
 * converts points between screen, viewport and world. Conversions between screen and world pass
 * through fractions of the view rectangle. Adding, enabling or resizing a camera refits the
 * canvases, because their size and place derive from a view.
 */
#include "engine/canvas/camera.h"

#include <algorithm>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"

namespace kio {
namespace {

std::vector<Ref<Camera>>& Cameras() { return Immortal<std::vector<Ref<Camera>>>(); }

float ScreenAspect() { return Screen::size().x / Screen::size().y; }

Rect ViewAround(Vec2 center, float halfHeight) {
    // At the default half height of 9.6, a 1080 x 1920 screen gives a view 10.8 wide and 19.2
    // high.
    return Rect::Around(center, Vec2{ScreenAspect(), 1} * 2 * halfHeight);
}

Vec2 FractionOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

Vec2 ScreenToViewport(Vec2 point) { return FractionOf(Rect::FromCorners({}, Screen::size()), point); }

}  // namespace

Ref<Camera> Camera::main() {
    const auto& cameras = Cameras();
    // Searching from the back makes the newest match win. The null test comes first, because a
    // destroyed camera stays listed until the next one is added.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& camera) {
        return camera && !camera->offscreen() && camera->activeAndEnabled();
    });
    return found == cameras.rend() ? Ref<Camera>() : *found;
}

Rect Camera::MainView() {
    const Ref<Camera> camera = main();
    return camera ? camera->view() : ViewAround({}, kDefaultSize);
}

void Camera::OnAdded() {
    std::erase_if(Cameras(), [](const Ref<Camera>& camera) { return !camera; });
    Cameras().emplace_back(this);
    Canvas::FitAll();
}

void Camera::OnEnable() { Canvas::FitAll(); }

void Camera::SetOffscreen(bool offscreen) {
    offscreen_ = offscreen;
    // `main` skips offscreen cameras, so this can change the view that other canvases have to
    // cover.
    Canvas::FitAll();
}

void Camera::SetOrthographicSize(float size) {
    Check(size > 0 && std::isfinite(size), "A camera's size must be positive");
    orthographicSize_ = size;
    Canvas::FitAll();
}

float Camera::aspect() const { return ScreenAspect(); }
Rect Camera::view() const { return ViewAround(object().position().xy(), orthographicSize_); }

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const { return view().PointAt(point); }
Vec2 Camera::WorldToViewportPoint(Vec2 point) const { return FractionOf(view(), point); }
Vec2 Camera::ScreenToWorldPoint(Vec2 point) const { return ViewportToWorldPoint(ScreenToViewport(point)); }
Vec2 Camera::WorldToScreenPoint(Vec2 point) const { return WorldToViewportPoint(point) * Screen::size(); }

Vec2 ScreenToWorld(Vec2 screenPoint) { return Camera::MainView().PointAt(ScreenToViewport(screenPoint)); }
Vec2 WorldToScreen(Vec2 worldPoint) { return FractionOf(Camera::MainView(), worldPoint) * Screen::size(); }

}  // namespace kio
