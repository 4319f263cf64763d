#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "drive/frame_meter.h"
#include "engine/math/vector.h"
#include "engine/window/window.h"
#include "platform/json/json.h"
#include "platform/time/date_time.h"

namespace kio {

struct DriverOptions {
    /// With no user folder, the run gets one of its own, removed at the end.
    GameOptions game;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    /// The device clock at the start; the real date by default.
    std::optional<DateTime> now;
    /// Searched before the shipped assets.
    std::string assetsDir;
};

/// Runs the real game off-screen on a virtual clock, as fast as it can, and draws only when asked. One in a process.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// Carries out one command line. The answer is `{"ok":true,…}` or `{"ok":false,"error":"…"}`.
    Json Run(const std::string& line);
    bool quit() const { return quit_; }

    // What commands are made of. Points are window pixels, y down.

    /// One frame. While the game is paused only the clocks move.
    void Step(const std::function<void()>& draw = {});
    void Wait(double seconds);
    /// False when `seconds` ran out first.
    bool Until(const std::function<bool()>& condition, double seconds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Pauses, lets that long pass at a stroke, and resumes.
    void StayAway(double seconds);
    void Quit();
    /// Most runs never draw, so the graphics context is made on first need.
    void NeedGraphics();

    /// While there is one, every frame is drawn and measured.
    std::optional<FrameMeter> meter;

private:
    void RunFrame(const std::function<void()>& draw);

    DriverOptions options_;
    std::string scratchFolder_;
    std::optional<Window> window_;
    double pausedSeconds_ = 0;
    std::int64_t frames_ = 0;
    bool quit_ = false;
};

}  // namespace kio
