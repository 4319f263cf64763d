/*
 * Fits rectangles to the canvas or to a parent by scale or by size. Each fitter measures only when
 * it is called, so a later change of the canvas or parent needs another call.
 */
#include "ui/layout/fitters.h"

#include <algorithm>

#include "core/utils/geometry.h"
#include "engine/canvas/canvas.h"

namespace kio {
namespace {

Vec2 CanvasSize(const Ref<Object>& chosen, const Object& fitted) {
    return chosen ? chosen->size() : Canvas::Of(fitted)->rootCanvas()->object().size();
}

}  // namespace

void RectTransformScaleFitterHorizontal::OnCreate() {
    if (scaleOnAwake) Scale();
}

void RectTransformScaleFitterHorizontal::Scale() {
    const float room = CanvasSize(canvas, *rt).x;
    // A width of 1200 on a canvas of 1080 gives 0.9. One that fits is set back to 1, whatever its
    // scale was.
    rt->SetLocalScale(rt->size().x > room ? room / rt->size().x : 1);
}

void RectTransformScaleFitterVertical::Scale() {
    // With the defaults, a canvas height of 2160 lies halfway between 1920 and 2400 and gives 1.1;
    // heights outside that range are clamped to its ends.
    rt->SetLocalScale(
        Utils::MapClamped(CanvasSize(canvas, *rt).y, canvasDefaultHeight, canvasMaxHeight, defaultScale, maxScale));
}

void RectTransformSizeLimiter::OnAdded() {
    rt = object();
    targetRt = object().parent();
}

void RectTransformSizeLimiter::Resize() {
    // The padding comes off once per axis, so it has to cover both sides together.
    const Vec2 room = targetRt->size() - padding;
    rt->SetSizeDelta({std::min(defaultSize.x, room.x), std::min(defaultSize.y, room.y)});
}

}  // namespace kio
