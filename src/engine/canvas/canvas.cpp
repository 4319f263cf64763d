/*
 * Keeps a list of canvases and fits the root ones to a camera's view. Adding a canvas, changing a
 * camera and the late update all lead to `Fit`, which returns early when neither the view nor the
 * parent's matrix has changed. Nested canvases are never fitted and take their camera from the
 * root.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"

namespace kio {
namespace {

std::vector<Ref<Canvas>>& Canvases() { return Immortal<std::vector<Ref<Canvas>>>(); }

}  // namespace

Ref<Canvas> Canvas::Of(const Object& object) { return object.GetInParents<Canvas>(); }

std::span<const Ref<Canvas>> Canvas::All() { return Canvases(); }

void Canvas::FitAll() {
    std::erase_if(Canvases(), [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : Canvases()) canvas->Fit();
}

Ref<Canvas> Canvas::Above() const { return object().parent() ? Of(*object().parent()) : Ref<Canvas>(); }

bool Canvas::isRoot() const { return !Above(); }

Ref<Canvas> Canvas::rootCanvas() {
    const Ref<Canvas> above = Above();
    return above ? above->rootCanvas() : Ref<Canvas>(this);
}

Ref<Camera> Canvas::camera() const {
    if (const Ref<Canvas> above = Above()) return above->camera();
    return camera_ ? camera_ : Camera::main();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    camera_ = camera;
    Fit();
}

float Canvas::scaleFactor() {
    // A 1080 x 2400 screen gives min(1, 1.25) = 1, so the canvas becomes 1080 x 2400 units: the
    // height grows and the width stays.
    return std::min(Screen::size().x / kReferenceSize.x, Screen::size().y / kReferenceSize.y);
}

void Canvas::OnAdded() {
    if (const Ref<Canvas> above = Above()) SetSorting(above->sortingLayer, above->sortingOrder);
    Canvases().emplace_back(this);
    FitAll();
}

void Canvas::Fit() {
    if (!isRoot()) return;
    Object& self = object();
    // Only an offscreen camera is followed by its own view; a canvas given any other camera covers
    // the main view.
    const Rect view = camera_ && camera_->offscreen() ? camera_->view() : Camera::MainView();
    const Affine parent = self.parent() ? self.parent()->worldMatrix() : Affine{};
    if (view == fittedView_ && parent == fittedParent_) return;
    fittedView_ = view;
    fittedParent_ = parent;

    const Vec2 size = Screen::size() / scaleFactor();
    // With a view 19.2 high and a canvas 1920 high the world scale is 0.01; the parent's inverse
    // cancels the scale inherited from above.
    const Vec2 scale = parent.Inverse().Vector(Vec2{1, 1} * (view.height / size.y));
    self.Place(Centered().Sized(size));
    self.SetLocalScale(scale);
    self.SetPosition({view.center(), self.position().z});
}

}  // namespace kio
