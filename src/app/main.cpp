/*
 * Reads the command line, starts the game, opens the window and runs it until it ends, then stops
 * the game. Parse may end the process before anything starts, and an exception from any later step
 * becomes the exit code through Refuse. With the timing flag, a task runs beside the frames,
 * prints two milestones and asks to quit.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/game.h"
#include "core/scenes/scene_transition_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/frame.h"
#include "engine/task/wait.h"
#include "engine/window/window.h"

namespace kio {
namespace {

void Announce(const char* milestone) {
    std::puts(milestone);
    // Output to a pipe is buffered, so without the flush a reader timing the lines would get them
    // late.
    std::fflush(stdout);
}

Task<> AnnounceStartUp() {
    co_await WaitForFrameEnd(kNoHost);
    Announce("first frame");
    // A loaded home scene is not enough: a popup flow or the loading screen may still hold taps
    // off.
    while (SceneTransitionManager::curFullyLoadedScene != SceneTransitionManager::Scene::Home || IsInputBlocked()) {
        co_await WaitFrames(kNoHost);
    }
    Announce("home");
    RequestQuit();
}

}  // namespace
}  // namespace kio

int main(int argc, char** argv) {
    using namespace kio;

    GameOptions game;
    WindowOptions window{.title = "Kio Duro"};
    bool timeStart = false;
    CommandLine commandLine("kio-duro", "A tile-matching puzzle game. Click to tap; Escape goes back.");
    commandLine.Option("--user-dir", "DIR", "where progress is kept (default: the XDG data folder)", game.userDir);
    commandLine.Option("--server", "URL", "the back-end's base address", game.server);
    commandLine.Flag("--offline", "run without a network", game.offline);
    commandLine.Flag("--time-start", "print a line at the first frame and one when home takes taps, then quit",
                     timeStart);
    commandLine.Flag("--debug", "show the debug panel and the guide shapes", game.debug);
    commandLine.SizeOption(window.width, window.height);
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    try {
        // Comes before the window, so a failed start is reported without one opening.
        StartGame(game);
        Window shown(window);
        if (HasSprite("app/icon")) shown.SetIcon(*LoadSprite("app/icon"));
        Audio::OpenDevice();
        if (timeStart) AnnounceStartUp();
        shown.Run();
        // Runs while the window still exists, as that is destroyed at the end of the block.
        StopGame();
    } catch (const std::exception& error) {
        return commandLine.Refuse(error.what());
    }
}
