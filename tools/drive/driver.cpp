#include "drive/driver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "drive/commands.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/render/texture_loader.h"
#include "engine/runtime/frame.h"
#include "platform/device/device.h"
#include "platform/random/random.h"
#include "platform/storage/files.h"
#include "platform/time/clock.h"

namespace kio {
namespace {

std::int64_t FramesIn(double seconds) { return std::llround(seconds / kFrameSeconds); }

std::string MakeScratchFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "kio-drive-XXXXXX";
    Check(mkdtemp(folder.data()) != nullptr, "cannot make a temporary folder");
    return folder;
}

}  // namespace

Driver::Driver(const DriverOptions& options) : options_(options) {
    if (!options.assetsDir.empty()) {
        Check(Files::Exists(options.assetsDir), "there is no folder " + options.assetsDir);
        Assets::AddRoot(options.assetsDir);
    }
    Clock::UseVirtual(options.now.value_or(Clock::Now()));
    Random::Seed(options.seed);
    Screen::SetWindowSize(options.width, options.height);
    Device::SetUrlOpener([](const std::string& url) { Log::Info("Asked to open " + url); });
    // The game may take a picture of itself, as it does to share one.
    SetGraphicsMaker([this] { NeedGraphics(); });
    if (options.game.userDir.empty()) options_.game.userDir = scratchFolder_ = MakeScratchFolder();
    StartGame(options_.game);
    Step();
}

Driver::~Driver() {
    Quit();
    SetGraphicsMaker({});
    if (!scratchFolder_.empty()) Files::Remove(scratchFolder_);
}

Json Driver::Run(const std::string& line) {
    Json answer = Json::Object({{"ok", true}});
    try {
        RunCommand(*this, line, answer);
        if (IsQuitRequested()) Quit();
    } catch (const std::exception& error) {
        answer = Json::Object({{"ok", false}, {"error", error.what()}});
    }
    return answer;
}

void Driver::Step(const std::function<void()>& draw) {
    if (!meter) return RunFrame(draw);
    NeedGraphics();
    meter->Measure([this](const std::function<void()>& drawMeasured) { RunFrame(drawMeasured); });
}

void Driver::RunFrame(const std::function<void()>& draw) {
    // A frame is no whole number of ticks; counting from the start keeps sixty of them exactly a second.
    const auto ticksAt = [](std::int64_t frame) { return frame * TimeSpan::kTicksPerSecond / FramesIn(1); };
    ++frames_;
    Clock::Advance(TimeSpan::FromTicks(ticksAt(frames_) - ticksAt(frames_ - 1)));

    SettlePendingWork();
    // Unless frames are drawn and measured, a picture baked on the device waits only for its pages, which are decoded
    // on other threads: the clock waits with it, as for a request, so that what it shows does not depend on their pace.
    if (!meter) TextureLoader::AwaitRequested();
    if (IsPaused()) {
        pausedSeconds_ += kFrameSeconds;
    } else {
        StepFrame(kFrameSeconds + std::exchange(pausedSeconds_, 0), draw);
    }
}

void Driver::Wait(double seconds) {
    for (auto left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::Until(const std::function<bool()>& condition, double seconds) {
    for (auto left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Input::Press(Screen::FromWindow(point));
    Step();
    Input::Release(Screen::FromWindow(point));
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::Press(Screen::FromWindow(from));
    Step();
    const auto frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Input::Move(Screen::FromWindow(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        Step();
    }
    Input::Release(Screen::FromWindow(to));
    Step();
}

void Driver::StayAway(double seconds) {
    SetPaused(true);
    Step();
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    pausedSeconds_ += seconds;
    SetPaused(false);
}

void Driver::Quit() {
    if (!std::exchange(quit_, true)) StopGame();
}

void Driver::NeedGraphics() {
    if (!window_) window_.emplace(WindowOptions{"Kio Duro", options_.width, options_.height, true});
}

}  // namespace kio
