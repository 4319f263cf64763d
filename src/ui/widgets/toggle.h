#pragma once

#include <utility>

#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/object/component.h"

namespace kio {

/// A value that a tap switches on and off. Its listeners give it a look; its object needs a raycast target.
class Toggle : public Component, public IPointerHandler {
public:
    /// Only for a change.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) {
        if (std::exchange(isOn_, on) != on) onValueChanged(on);
    }

    void OnPointerClick(const PointerEvent&) override { SetIsOn(!isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace kio
