#pragma once

#include <compare>
#include <vector>

#include "bot/field.h"

namespace kio::levels {

/// A tile's centre on the board's grid; a tile is 2 wide, and y points up.
struct Point {
    int x = 0;
    int y = 0;

    auto operator<=>(const Point&) const = default;
};

enum class DeckDir { Down, Left, Right };

/// A fanned pile, whose top tile lies farthest from `pos`.
struct Deck {
    DeckDir dir = DeckDir::Down;
    int count = 0;
    Point pos;

    auto operator<=>(const Deck&) const = default;
};

struct Layout {
    std::vector<Point> singles;  ///< Bottom layer first.
    std::vector<Deck> decks;

    int tileCount() const;
    /// Every tile in the order the game creates them, without faces.
    std::vector<bot::Tile> Tiles() const;

    auto operator<=>(const Layout&) const = default;
};

struct Stage {
    Layout layout;
    int faceCount = 2;
    std::vector<int> customFaces;  ///< One a tile, or empty for a random deal.

    bool operator==(const Stage&) const = default;
};

struct Level {
    std::vector<Stage> stages;  ///< One or two, none of them empty.
    int seconds = 0;            ///< The countdown; challenge levels have none.

    bool operator==(const Level&) const = default;
};

}  // namespace kio::levels
