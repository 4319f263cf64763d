#pragma once

#include <map>

#include "data/levels/level_kinds.h"
#include "engine/object/prefab.h"

namespace kio {

class GameModeExecutor;

/// The executor of every game mode.
std::map<GameMode, Prefab<GameModeExecutor>> GameModeExecutorPrefabs();

}  // namespace kio
