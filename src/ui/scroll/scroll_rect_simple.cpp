/*
 * Moves a content object vertically inside a viewport by drag, wheel, inertia or code. Pointer
 * events first settle whether the drag belongs to this view or to the tab slider, then go to that
 * target until the drag ends. LateUpdate measures the speed during a drag and afterwards lets
 * Glide coast or spring back. All moves go through SetY, which raises OnDragging, so listeners can
 * keep rows in step.
 */
#include "ui/scroll/scroll_rect_simple.h"

#include <algorithm>
#include <cmath>

#include "core/utils/rects.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"
#include "ui/scroll/tab_slider.h"

namespace kio {

void ScrollRectSimple::OnAdded() {
    rt = object();
    if (object().childCount() > 0) content = object().child(0);
}

void ScrollRectSimple::Start() {
    // Without routing, the target stays Me for good, since OnEndDrag resets it only when routing
    // is on.
    if (!routeToParentWhenPossible) eventTarget_ = EventTarget::Me;
    prevPos_ = y();
    if (overrideRouteToParentThresholdWithRatio) {
        routeToParentThreshold_ = overridedRouteToParentThresholdRatio * Screen::size().x;
        dontRouteToParentThreshold_ = overridedDontRouteToParentThresholdRatio * Screen::size().x;
    } else {
        routeToParentThreshold_ = ITabSlider::routeToParentThreshold;
        dontRouteToParentThreshold_ = ITabSlider::dontRouteToParentThreshold;
    }
}

float ScrollRectSimple::y() const { return content->anchoredPosition().y; }

float ScrollRectSimple::GetTop() const {
    // With anchor and pivot at the top, this is just y. For a content of 1000 anchored and pivoted
    // at the bottom of a viewport of 400, y 0 gives 600.
    return y() + (1 - content->pivot().y) * content->size().y - (1 - content->anchorMax().y) * rt->size().y;
}

float ScrollRectSimple::GetBottom() const {
    return y() + content->pivot().y * content->size().y - content->anchorMax().y * rt->size().y;
}

// A content shorter than the viewport has no range to scroll, hence 0.
float ScrollRectSimple::GetMaxPos() const { return std::max(content->size().y - rt->size().y, 0.f); }

void ScrollRectSimple::SetY(float value) {
    content->SetAnchoredY(value);
    OnDragging();
}

void ScrollRectSimple::SetPos(float pos) { SetY(std::clamp(pos, 0.f, GetMaxPos())); }

void ScrollRectSimple::SetPosNormalized(float pos) {
    // For a content of 1000 in a viewport of 400, 0.5 gives a top of 300 or a bottom of -300.
    const float distance = (content->size().y - rt->size().y) * pos;
    anchor == Anchor::Top ? SetTop(distance) : SetBottom(-distance);
}

void ScrollRectSimple::CenterOnItem(const Object& target, float paddingTop, float paddingBottom) {
    // The gap is in world units and is divided by the view's scale: a target 2 below the centre at
    // scale 0.01 moves the content up by 200.
    const float gap = Utils::GetWorldRect(*rt).center().y - Utils::GetWorldRect(target).center().y;
    const float scale = object().worldScale().y;
    if (scale == 0) return;
    const float to = y() + gap / scale + paddingBottom - paddingTop;
    // A list that starts at the bottom scrolls with its content below the view's lower edge.
    anchor == Anchor::Top ? SetPos(to) : SetY(std::clamp(to, -GetMaxPos(), 0.f));
}

void ScrollRectSimple::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Halt(lastPointer_);
}

// Ends the drag even if none is running, so with the target at Me a mere press also raises
// OnDragEnded.
void ScrollRectSimple::Halt(const PointerEvent& pointer) {
    velocity = 0;
    prevPos_ = y();
    OnEndDrag(pointer);
}

void ScrollRectSimple::OnPointerDown(const PointerEvent& pointer) {
    if (!interactable_) return;
    Halt(pointer);
    OnPress();
}

void ScrollRectSimple::OnBeginDrag(const PointerEvent& pointer) {
    if (!interactable_) return;
    lastPointer_ = pointer;
    switch (eventTarget_) {
        // Only the starting point is noted here. Route calls this method again once the target is
        // known.
        case EventTarget::NotDetermined: firstPos_ = pointer.position; break;
        case EventTarget::Me:
            isDragging_ = true;
            // A press on a button inside the view never reached it.
            prevPos_ = y();
            break;
        case EventTarget::Parent:
            if (tabSlider) tabSlider->OnBeginDrag(pointer);
            break;
    }
}

void ScrollRectSimple::OnDrag(const PointerEvent& pointer) {
    if (!interactable_) return;
    lastPointer_ = pointer;
    switch (eventTarget_) {
        case EventTarget::NotDetermined: Route(pointer); break;
        // Pointer movement is in screen pixels: 30 of them at a canvas scale of 1.5 move the
        // content by 20.
        case EventTarget::Me: SetY(y() + pointer.delta.y / Canvas::scaleFactor()); break;
        case EventTarget::Parent:
            if (tabSlider) tabSlider->OnDrag(pointer);
            break;
    }
}

void ScrollRectSimple::Route(const PointerEvent& pointer) {
    const Vec2 moved = pointer.position - firstPos_;
    // Sideways is tested first and wins when both thresholds are passed in the same event. Without
    // a slider the view takes the drag itself.
    if (std::abs(moved.x) > routeToParentThreshold_) {
        eventTarget_ = tabSlider ? EventTarget::Parent : EventTarget::Me;
    } else if (std::abs(moved.y) > dontRouteToParentThreshold_) {
        eventTarget_ = EventTarget::Me;
    } else {
        return;
    }
    OnBeginDrag(pointer);
}

// Does not ask whether the view is interactable, because SetInteractable(false) ends a running
// drag through here.
void ScrollRectSimple::OnEndDrag(const PointerEvent& pointer) {
    // Settled first, since a listener may end the drag again.
    const EventTarget ended = eventTarget_;
    if (routeToParentWhenPossible) eventTarget_ = EventTarget::NotDetermined;
    isDragging_ = false;

    if (ended == EventTarget::Me) OnDragEnded();
    if (ended == EventTarget::Parent && tabSlider) tabSlider->OnEndDrag(pointer);
}

void ScrollRectSimple::OnScroll(const PointerEvent& pointer) {
    if (!interactable_ || isDragging_) return;
    velocity = 0;
    // Looking further up moves the content down, as a drag down does.
    const float move = -pointer.scroll.y / Canvas::scaleFactor();
    const bool fromTop = anchor == Anchor::Top;
    const float offset = fromTop ? GetTop() : GetBottom();
    // Offsets run from 0 up to the maximum for a list that starts at the top, and from minus the
    // maximum up to 0 for one that starts at the bottom.
    const float low = fromTop ? 0 : -GetMaxPos();
    const float high = fromTop ? GetMaxPos() : 0;
    // One already pulled past an end is left to its spring.
    const float to = std::clamp(offset + move, std::min(offset, low), std::max(offset, high));
    fromTop ? SetTop(to) : SetBottom(to);
    prevPos_ = y();
}

void ScrollRectSimple::LateUpdate() {
    // A view that is not interactable neither coasts nor springs back.
    if (!interactable_) return;
    if (!isDragging_) return Glide();
    // The movement of the last dragged frame becomes the coasting speed: from 100 to 112 leaves
    // 12, and the first Glide at friction 0.9 makes it 10.8. Holding still before letting go
    // leaves 0.
    velocity = y() - prevPos_;
    prevPos_ = y();
}

void ScrollRectSimple::Glide() {
    const bool fromTop = anchor == Anchor::Top;
    const float offset = fromTop ? GetTop() : GetBottom();
    const float inRange = fromTop ? std::clamp(offset, 0.f, GetMaxPos()) : std::clamp(offset, -GetMaxPos(), 0.f);

    // Past an end, the spring replaces any coasting speed. A gap of 40 at elasticity 0.1 gives a
    // step of 4.1.
    if (const float gap = inRange - offset; gap != 0) {
        // The extra unit makes the spring arrive.
        velocity = (gap + std::copysign(1.f, gap)) * elasticity;
        // Far down a long list, the last steps are too small for a float.
        const bool stuck = velocity != 0 && y() + velocity == y();
        // A step that would reach or pass the end lands exactly on it: a gap of 0.1 gives a step
        // of 0.11, so the content snaps.
        if (std::abs(velocity) >= std::abs(gap) || stuck) {
            velocity = 0;
            fromTop ? SetTop(inRange) : SetBottom(inRange);
        }
    } else {
        // The clamp keeps a friction above 1 from speeding the list up.
        velocity *= Clamp01(friction);
        if (std::abs(velocity) <= stopThreshold) velocity = 0;
    }
    if (velocity != 0) SetY(y() + velocity);
}

}  // namespace kio
