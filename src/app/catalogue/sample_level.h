#pragma once

#include "data/levels/level_kinds.h"

namespace kio {

/// Stands in for the menu that leads to a mode: today's daily level, a prize for an arcade level, and for a bonus
/// level the player moved on to the next one. The caller then starts the level.
void ChooseSampleLevel(GameMode mode);

}  // namespace kio
