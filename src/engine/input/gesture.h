#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace kio {

/// Turns one finger's positions into the pointer and drag events of the objects under it.
class Gesture {
public:
    /// How many pixels a finger may wander before a tap becomes a drag.
    static float dragThreshold();

    void Press(Vec2 position);
    /// Also called with the same position each frame, since things move under a resting finger.
    void Move(Vec2 position);
    void Release(bool mayClick);
    /// A turn of the wheel, which reaches what lies under that point and leaves the finger as it is.
    void Scroll(Vec2 position, float notches);

    bool held() const { return held_; }
    Vec2 position() const { return event_.position; }

private:
    void Hover(const Ref<Object>& hit);
    void Drag();

    PointerEvent event_;
    bool held_ = false;
    Vec2 draggedTo_;
    Ref<Object> pressed_;
    Ref<Object> dragged_;
    std::vector<Ref<Object>> entered_;
};

}  // namespace kio
