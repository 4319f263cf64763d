#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "support/engine_test.h"

namespace kio {
namespace {

void Push(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    if (type == SDL_KEYDOWN) event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

/// Acts as the desktop would, one step a frame, and notes what the game heard. The steps before the ones that
/// minimise and close the window lag, so that those come in a batch of steps that catch up, as on a busy machine.
struct Desktop : Component {
    void Update() override {
        if (Input::WentDown(Key::Back)) heard += "back ";
        switch (++frames) {
            case 1:
            case 3: std::this_thread::sleep_for(std::chrono::milliseconds(50)); break;
            case 2:
                Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
                minimisedAt = Time::frame();
                // Nothing steps while minimised, so the restore has to come from outside the frames.
                restorer = std::jthread([] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
                });
                break;
            case 4: Push(SDL_QUIT); break;
            default: break;
        }
    }
    void OnPause(bool paused) override {
        heard += paused ? "pause " : "resume ";
        framesAtPause.push_back(Time::frame());
    }
    void OnQuit() override { heard += "quit "; }

    int frames = 0;
    std::int64_t minimisedAt = -1;
    std::string heard;
    std::vector<std::int64_t> framesAtPause;
    std::jthread restorer;
};

class WindowTest : public EngineTest {};

TEST_F(WindowTest, EscapeIsBackMinimisingPausesAndClosingEndsTheRun) {
    Window window({.width = 270, .height = 480, .offscreen = true});
    const auto desktop = Spawn<Desktop>();
    Push(SDL_KEYDOWN, 0, SDLK_ESCAPE);

    window.Run();
    desktop->restorer.join();
    EXPECT_EQ(desktop->frames, 4);
    EXPECT_EQ(desktop->heard, "back pause resume ");
    EXPECT_THAT(desktop->framesAtPause, testing::ElementsAre(desktop->minimisedAt, desktop->minimisedAt));
    EXPECT_NEAR(Time::delta(), kFrameSeconds, 1e-9);

    QuitEngine();
    EXPECT_EQ(desktop, nullptr);
}

}  // namespace
}  // namespace kio
