#pragma once

#include "engine/base/event.h"

namespace kio {

/// Something whose content moves.
class IDragging {
public:
    /// On every movement, whether by a finger, by inertia or by code.
    Event<> OnDragging;

protected:
    ~IDragging() = default;
};

}  // namespace kio
