#pragma once

namespace kio {

/// Tells the engine how the game's scenes are built, and loads the first.
void StartGame();

}  // namespace kio
