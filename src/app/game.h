#pragma once

#include <string>

namespace kio {

struct GameOptions {
    /// Where the save and the settings live. Empty is the desktop's data folder.
    std::string userDir;
    /// The back-end's base address, in place of the one in the settings.
    std::string server;
    /// As if the device had no network.
    bool offline = false;
    /// Shows the debug panel and the guide shapes.
    bool debug = false;
};

/// Readies the platform and begins loading the first scene. Throws with one line for the player when the game cannot
/// run. Once in a process.
void StartGame(const GameOptions& options);

/// Pauses, which saves; then quits and destroys everything.
void StopGame();

/// Whether taps are held off just now, by a scene change or by a flow that is waiting.
bool IsInputBlocked();

}  // namespace kio
