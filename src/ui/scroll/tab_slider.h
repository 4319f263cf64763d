#pragma once

#include "engine/input/gesture.h"
#include "engine/input/pointer.h"

namespace kio {

/// A sideways swiper, to which the scroll views inside it hand their horizontal drags.
class ITabSlider : public IDragHandler {
public:
    // In pixels: how far a drag goes sideways before it is the slider's, and up or down before it is the view's.
    static inline float routeToParentThreshold = 0;
    static inline float dontRouteToParentThreshold = 0;

    /// A slider calls this before its scroll views start, which is when they read the thresholds.
    static void InitThresholds() {
        routeToParentThreshold = 4 * Gesture::dragThreshold();
        dontRouteToParentThreshold = Gesture::dragThreshold();
    }

protected:
    ~ITabSlider() = default;
};

}  // namespace kio
