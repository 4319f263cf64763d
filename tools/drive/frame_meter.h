#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/json/json.h"

namespace kio {

/// The processor time that this thread has used.
double CpuMilliseconds();

/// Draws frames and keeps what they cost. Our own work is the main thread's processor time outside the graphics
/// driver, plus any time it spends decoding a picture or waiting for one.
class FrameMeter {
public:
    /// Runs and measures `step`, which is handed the drawing to do.
    void Measure(const std::function<void(const std::function<void()>& draw)>& step);
    /// Adds the figures to a command's answer. Frames that a loading screen covers count only if there were no others.
    void Report(Json& answer) const;

private:
    struct Frame {
        double ownMs = 0;
        double wholeMs = 0;
        int drawCalls = 0;
        /// On the device, once drawn.
        std::int64_t textureBytes = 0;
    };

    std::vector<Frame> open_;
    std::vector<Frame> covered_;
};

}  // namespace kio
