#include "engine/window/frame_pacer.h"

#include <algorithm>

#include "engine/runtime/frame.h"

namespace kio {
namespace {

constexpr int kMostStepsAtOnce = 6;

// A 60 Hz display wakes us a little early or late; without this slack that would alternate none and two steps.
constexpr double kSlack = kFrameSeconds / 8;

}  // namespace

int FramePacer::StepsDue(double now) {
    if (next_ < 0 || now - next_ > kMostStepsAtOnce * kFrameSeconds) next_ = now;
    int steps = 0;
    for (; next_ <= now + kSlack; next_ += kFrameSeconds) ++steps;
    return steps;
}

double FramePacer::SecondsToNextStep(double now) const { return std::max(next_ - now, 0.0); }

}  // namespace kio
