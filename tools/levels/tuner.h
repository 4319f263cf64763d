#pragma once

#include "levels/dice.h"
#include "levels/layout_builder.h"
#include "levels/stage.h"

namespace kio::levels {

/// What a level should be like.
struct Recipe {
    int family = 0;  ///< The figure to try first.
    LayoutSize size;
    int minFaces = 0;
    int maxFaces = 0;
    double winRate = 100;   ///< The bot's, in percent.
    bool hasWarmUp = true;  ///< A small, easy stage comes before the main one.
    bool isTimed = true;
};

/// Tries layouts and face counts until the bot wins as often as the recipe asks; throws when none does.
Level TuneLevel(const Recipe& recipe, Dice& dice);

/// A countdown that leaves a steady player time to think.
int SecondsFor(const Level& level);

}  // namespace kio::levels
