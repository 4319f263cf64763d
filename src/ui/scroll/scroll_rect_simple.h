#pragma once

#include "engine/input/pointer.h"
#include "engine/object/component.h"
#include "ui/scroll/dragging.h"

namespace kio {

class ITabSlider;

/// A vertical scroll view: it is dragged, coasts, and springs back from beyond its ends. Speeds are in units a
/// frame. `kit::ScrollView` builds one.
class ScrollRectSimple : public Component,
                         public IDragging,
                         public IPointerHandler,
                         public IDragHandler,
                         public IScrollHandler {
public:
    /// The edge at which the list starts. The content is anchored and pivoted there.
    enum class Anchor { Top, Bottom };
    enum class EventTarget { NotDetermined, Me, Parent };

    /// The viewport and the content: its own object and that object's first child, unless others are set.
    Ref<Object> rt;
    Ref<Object> content;

    /// The share of the velocity that is kept from frame to frame.
    float friction = 0.9f;
    float elasticity = 0.1f;
    float stopThreshold = 0.001f;
    Anchor anchor = Anchor::Top;
    float velocity = 0;

    /// Hands a drag that starts out sideways to `tabSlider`, if there is one.
    bool routeToParentWhenPossible = false;
    Ref<ITabSlider> tabSlider;
    /// Takes the two thresholds from these fractions of the screen's width, and not from the slider.
    bool overrideRouteToParentThresholdWithRatio = false;
    float overridedRouteToParentThresholdRatio = 0.35f;
    float overridedDontRouteToParentThresholdRatio = 0.35f;

    Event<> OnDragEnded;
    Event<> OnPress;

    bool Interactable() const { return interactable_; }
    /// Either way, brings it to rest and ends any drag.
    void SetInteractable(bool interactable);
    bool isDragging() const { return isDragging_; }

    /// The content's anchored y.
    float y() const;
    /// How far the content's top edge is above the viewport's.
    float GetTop() const;
    /// The same for the bottom edges, of a content that is anchored and pivoted at the bottom.
    float GetBottom() const;
    float GetMaxPos() const;

    void SetY(float value);
    void SetTop(float value) { SetY(y() - GetTop() + value); }
    void SetBottom(float value) { SetY(y() - GetBottom() + value); }
    /// Clamped to 0..`GetMaxPos()`.
    void SetPos(float pos);
    /// 0 is the start and 1 the far end. Not clamped.
    void SetPosNormalized(float pos);
    void CenterOnItem(const Object& target, float paddingTop = 0, float paddingBottom = 0);

    void OnAdded() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { isDragging_ = false; }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    /// The wheel moves the list as a drag would, but never past its ends.
    void OnScroll(const PointerEvent& pointer) override;

private:
    void Route(const PointerEvent& pointer);
    void Halt(const PointerEvent& pointer);
    void Glide();

    bool interactable_ = true;
    bool isDragging_ = false;
    EventTarget eventTarget_ = EventTarget::NotDetermined;
    float routeToParentThreshold_ = 0;
    float dontRouteToParentThreshold_ = 0;
    float prevPos_ = 0;
    Vec2 firstPos_;
    /// What the slider is given when a drag is ended from code.
    PointerEvent lastPointer_;
};

}  // namespace kio
