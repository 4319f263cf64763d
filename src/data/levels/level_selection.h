#pragma once

#include "data/levels/level_kinds.h"

/// What the menus chose to play. They set it before the gameplay scene loads, and it stays until the next choice.
namespace kio::LevelSelection {

inline GameMode gameMode = GameMode::Normal;
/// The day whose level the daily mode plays.
inline int dailyYear = 1;
inline int dailyMonth = 1;
inline int dailyDay = 1;

}  // namespace kio::LevelSelection
