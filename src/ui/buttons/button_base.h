#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/object/component.h"

namespace kio {

/// Anything that can be clicked. Its object, or one below it, needs a graphic that is a raycast target.
class ButtonBase : public Component, public IPointerHandler {
public:
    Event<> onClick;
};

}  // namespace kio
