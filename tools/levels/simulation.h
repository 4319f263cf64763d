#pragma once

#include "levels/dice.h"
#include "levels/stage.h"

namespace kio::levels {

/// The share of `games` fresh deals, 0 to 100, in which the bot clears every stage with a tray of seven.
double MeasureWinRate(const Level& level, int games, Dice& dice);

}  // namespace kio::levels
