/*
 * Times each frame and sums the frames up for a report. Measure runs the step it is given, takes
 * clock readings on both sides of it and files the result by whether a loading screen was up;
 * Report then reads just one of the two lists.
 */
#include "drive/frame_meter.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/splash/splash_screen.h"
#include "drive/commands.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/screen.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/render/renderer.h"
#include "ui/loading/loading_screen.h"

namespace kio {
namespace {

bool IsLoadingShown() {
    return Scenes::loading() || PersistentRoot().GetInChildren<LoadingScreen>() ||
           PersistentRoot().GetInChildren<SplashScreen>();
}

// Nearest rank, rounded to three decimals. Of 10 values, 50 gives (500 + 99) / 100 - 1 = index 4
// and 99 gives index 9, the largest. The list must not be empty and the percentage must be at
// least 1, or the unsigned index wraps round.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return std::round(values[(values.size() * percent + 99) / 100 - 1] * 1000) / 1000;
}

}  // namespace

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void FrameMeter::Measure(const std::function<void(const std::function<void()>& draw)>& step) {
    // Read before the step as well as after it, since a loading screen may come or go during the
    // frame; either way the frame counts as covered.
    const bool wasCovered = IsLoadingShown();
    const double start = Milliseconds();
    const double cpuStart = CpuMilliseconds();
    // The device's calls, such as the rasteriser's work for this frame and for a picture baked during it.
    const double deviceStart = Renderer::MillisecondsInDevice();
    // Drawing and finishing happen inside the step, so their cost falls between the clock
    // readings.
    step([&] {
        Renderer::Draw(BuildDrawList(), Screen::viewport());
        Renderer::Finish();
    });
    const double notOurs = Renderer::MillisecondsInDevice() - deviceStart;
    const Frame frame{CpuMilliseconds() - cpuStart - notOurs, Milliseconds() - start, LastDrawStats().drawCalls,
                      Renderer::TextureBytes()};
    (wasCovered || IsLoadingShown() ? covered_ : open_).push_back(frame);
}

void FrameMeter::Report(Json& answer) const {
    const std::vector<Frame>& frames = open_.empty() ? covered_ : open_;
    Check(!frames.empty(), "no frame was measured");
    std::vector<double> own;
    std::vector<double> whole;
    int drawCalls = 0;
    std::int64_t textureBytes = 0;
    for (const Frame& frame : frames) {
        own.push_back(frame.ownMs);
        whole.push_back(frame.wholeMs);
        // Draw calls and texture memory are reported as peaks over the frames, not as averages.
        drawCalls = std::max(drawCalls, frame.drawCalls);
        textureBytes = std::max(textureBytes, frame.textureBytes);
    }
    answer.Set("cpuMsP50", Percentile(own, 50)).Set("cpuMsP99", Percentile(own, 99));
    answer.Set("cpuMsMax", Percentile(own, 100)).Set("frameMs", Percentile(whole, 50));
    answer.Set("drawCalls", drawCalls).Set("loading", open_.empty());
    answer.Set("textureMb", std::round(static_cast<double>(textureBytes) / (1 << 20) * 100) / 100);
}

}  // namespace kio
