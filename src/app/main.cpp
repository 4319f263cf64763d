#include "app/command_line.h"
#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
    using namespace kio;

    GameOptions game;
    WindowOptions window{.title = "Kio Duro"};
    CommandLine commandLine("kio-duro", "A tile-matching puzzle game. Click to tap; Escape goes back.");
    commandLine.Option("--user-dir", "DIR", "where progress is kept (default: the XDG data folder)", game.userDir);
    commandLine.Flag("--debug", "show the debug panel and the guide shapes", game.debug);
    commandLine.SizeOption(window.width, window.height);
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    try {
        StartGame(game);
        Window shown(window);
        if (HasSprite("app/icon")) shown.SetIcon(*LoadSprite("app/icon"));
        Audio::OpenDevice();
        shown.Run();
        StopGame();
    } catch (const std::exception& error) {
        return commandLine.Refuse(error.what());
    }
}
