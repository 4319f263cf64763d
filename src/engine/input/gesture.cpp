/*
 * Follows one finger from press to release and sends events to the components of the objects it
 * touches. A press fixes which object gets the taps and which the drags, each being the nearest
 * one upward with a fitting handler; moves then update what is hovered and may turn the press into
 * a drag. Between presses `event_.hit` is null and `entered_` is empty, which the next press
 * relies on.
 */
#include "engine/input/gesture.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/canvas/raycast.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"

namespace kio {
namespace {

// In screen heights.
constexpr float kDragThreshold = 0.0125f;
constexpr float kWheelNotch = 0.06f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Object>& object) {
    // The list is complete before a handler runs, so one that changes the object's components does
    // not disturb the loop in `Send`.
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (Component* component : object->components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->activeAndEnabled()) handlers.emplace_back(component, handler);
    }
    return handlers;
}

template <class Handler>
Ref<Object> Nearest(Ref<Object> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->parent();
    return object;
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
    for (const auto& handler : HandlersOn<Handler>(object)) {
        if (handler) Guarded([&] { (*handler.*message)(event); });
    }
}

Ref<Object> Frontmost(Vec2 position) {
    const auto hits = Raycast(position);
    return hits.empty() ? Ref<Object>() : hits.front();
}

}  // namespace

float Gesture::dragThreshold() { return kDragThreshold * Screen::size().y; }

void Gesture::Press(Vec2 position) {
    // A second press first ends the one before it, so that its down gets an up, but no click.
    if (held_) Release(false);
    held_ = true;
    event_ = {.position = position, .pressPosition = position};
    draggedTo_ = position;
    Hover(Frontmost(position));
    pressed_ = Nearest<IPointerHandler>(event_.hit);
    dragged_ = Nearest<IDragHandler>(event_.hit);
    Send(pressed_, &IPointerHandler::OnPointerDown, event_);
}

void Gesture::Move(Vec2 position) {
    event_.position = position;
    // Without a press only the position is kept: nothing is hovered or dragged.
    if (!held_) return;
    Hover(Frontmost(position));
    if (dragged_ && position != draggedTo_) Drag();
}

void Gesture::Drag() {
    if (!event_.dragging && Distance(event_.position, event_.pressPosition) < dragThreshold()) return;
    // `draggedTo_` stays at the press until the threshold is passed, so no movement is lost. With
    // a threshold of 12.5, moves to 8 and then 15 pixels send nothing and then a delta of 15. On
    // that first step OnBeginDrag and OnDrag carry the same delta, so a handler should add it up
    // in only one of them.
    event_.delta = event_.position - std::exchange(draggedTo_, event_.position);
    if (!std::exchange(event_.dragging, true)) {
        Send(dragged_, &IDragHandler::OnBeginDrag, event_);
        // Clearing `pressed_` keeps `Release` from sending a second up. An object that takes both
        // taps and drags keeps its press until the finger lifts.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &IPointerHandler::OnPointerUp, event_);
    }
    Send(dragged_, &IDragHandler::OnDrag, event_);
}

void Gesture::Release(bool mayClick) {
    if (!std::exchange(held_, false)) return;
    // Decided before OnPointerUp, whose handlers may change the hierarchy. The hit is that of the
    // last `Move`, so the caller moves to the final position first.
    const bool click = mayClick && !event_.dragging && Nearest<IPointerHandler>(event_.hit) == pressed_;
    Send(pressed_, &IPointerHandler::OnPointerUp, event_);
    if (click) Send(pressed_, &IPointerHandler::OnPointerClick, event_);
    if (event_.dragging) Send(dragged_, &IDragHandler::OnEndDrag, event_);
    Hover({});
}

void Gesture::Scroll(Vec2 position, float notches) {
    // A separate event, so that the press in `event_` goes on undisturbed.
    PointerEvent event{.position = position, .pressPosition = position, .hit = Frontmost(position)};
    event.scroll = {0, notches * kWheelNotch * Screen::size().y};
    Send(Nearest<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

void Gesture::Hover(const Ref<Object>& hit) {
    if (hit == event_.hit) return;
    event_.hit = hit;

    std::vector<Ref<Object>> under;
    for (Ref<Object> object = hit; object; object = object->parent()) under.push_back(object);
    // Objects in both chains get neither event: sliding from one button to another in the same
    // panel sends an exit and an enter to the buttons, and nothing to the panel.
    const auto before = std::exchange(entered_, under);
    const auto holds = [](const auto& list, const Ref<Object>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    for (const auto& object : before) {
        if (!holds(under, object)) Send(object, &IPointerHandler::OnPointerExit, event_);
    }
    for (const auto& object : under) {
        if (!holds(before, object)) Send(object, &IPointerHandler::OnPointerEnter, event_);
    }
}

}  // namespace kio
