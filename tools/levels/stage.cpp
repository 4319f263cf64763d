/*
 * Counts a layout's tiles and gives each a position, singles before decks. Both methods must cover
 * the same tiles, because dealing sizes its faces by tileCount.
 */
#include "levels/stage.h"

namespace kio::levels {
namespace {

constexpr float kDeckSpacing = 0.24f;

}  // namespace

int Layout::tileCount() const {
    int count = static_cast<int>(singles.size());
    for (const Deck& deck : decks) count += deck.count;
    return count;
}

std::vector<bot::Tile> Layout::Tiles() const {
    std::vector<bot::Tile> tiles;
    for (const Point& point : singles) tiles.push_back({static_cast<float>(point.x), static_cast<float>(point.y)});
    for (const Deck& deck : decks) {
        // A Left deck of 3 at x = 4 puts its tiles at 4, 3.76 and 3.52, with y unchanged.
        const float stepX = deck.dir == DeckDir::Left ? -kDeckSpacing : deck.dir == DeckDir::Right ? kDeckSpacing : 0;
        const float stepY = deck.dir == DeckDir::Down ? -kDeckSpacing : 0;
        for (int i = 0; i < deck.count; ++i) {
            tiles.push_back({.x = deck.pos.x + stepX * i, .y = deck.pos.y + stepY * i, .inDeck = true});
        }
    }
    return tiles;
}

}  // namespace kio::levels
