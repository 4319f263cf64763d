#pragma once

#include <optional>

#include "levels/dice.h"
#include "levels/figures.h"
#include "levels/stage.h"

namespace kio::levels {

/// The room for tile centres. Beyond it the camera would draw back until the tiles felt small.
inline constexpr int kMaxX = 7;
inline constexpr int kMaxHeight = 12;

struct LayoutSize {
    int minTiles = 0;
    int maxTiles = 0;
    int deckPercent = 0;  ///< How often decks are tried.
};

/// Piles layers on the figure, keeping its outline and its symmetry, to a whole number of triples.
/// None when the figure does not lend itself to that size.
std::optional<Layout> BuildLayout(const Figure& figure, const LayoutSize& size, Dice& dice);

}  // namespace kio::levels
