#pragma once

#include <unistd.h>

#include <functional>

#include "engine/runtime/frame.h"

namespace kio {

/// Steps frames, leaving real time between them, until `condition` holds; false after some ten seconds. For what a
/// server pushes unasked, which a virtual clock cannot know to wait for.
inline bool StepUntil(const std::function<bool()>& condition) {
    for (int frames = 0; frames < 2000; ++frames) {
        if (condition()) return true;
        usleep(5000);
        StepSettled();
    }
    return condition();
}

}  // namespace kio
