#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace kio {

class Object;

/// The state of the one finger. Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last drag event, or since the press.
    Vec2 delta;
    /// For a turn of the mouse wheel: how far, in screen pixels, y up. Positive looks at what lies above.
    Vec2 scroll;
    bool dragging = false;
    /// The frontmost thing under the finger.
    Ref<Object> hit;
};

/// For a component that takes taps. A press goes to the nearest object, from the one hit upward, that has an enabled
/// handler; enter and exit go to every such object. To forward an event, call another handler's method with it.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// When the finger lifts, wherever it is, or when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the finger lifted over the pressed object and no drag had begun.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// As on a touch screen, these come only while the finger is down: before the down, and after the click.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// For a component that takes drags, which find their object as presses do but on their own: a drag that starts on a
/// button goes to the list around it.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// For a component that scrolls under the mouse wheel. The turn goes to the nearest object, from the one under the
/// pointer upward, that has an enabled handler, whether or not the button is held.
class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) {}

protected:
    ~IScrollHandler() = default;
};

}  // namespace kio
