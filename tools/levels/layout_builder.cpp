#include "levels/layout_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace kio::levels {
namespace {

using Layer = std::vector<Point>;

/// How each layer is shifted against the one below it, in turn.
using Bond = std::array<Point, 2>;
constexpr Point kAcross{1, 0}, kAlong{0, 1}, kDiagonal{1, 1}, kStacked{0, 0};
constexpr Bond kBonds[] = {
    {kDiagonal, kDiagonal}, {kDiagonal, kDiagonal}, {kAcross, kAlong},    {kAlong, kAcross},     {kAlong, kAlong},
    {kAcross, kAcross},     {kDiagonal, kAlong},    {kAcross, kDiagonal}, {kStacked, kDiagonal},
};

constexpr int kAttempts = 40;
constexpr int kMaxBodyLayers = 5;
constexpr int kMaxCrownLayers = 4;
constexpr int kMinOpeningMoves = 4;

bool Overlap(Point a, Point b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; }

bool RestsFullyOn(Point tile, const Layer& ground) {
    int area = 0;
    for (const Point& under : ground) {
        if (Overlap(tile, under)) area += (2 - std::abs(tile.x - under.x)) * (2 - std::abs(tile.y - under.y));
    }
    return area == 4;
}

/// The tiles one `shift` away from those of `below` that lie wholly on `ground`. Where two would collide, the one
/// nearer the middle stays, together with its mirror image.
Layer NextLayer(const Layer& below, Point shift, const Layer& ground) {
    std::set<std::pair<int, Point>> spots;
    for (const Point& tile : below) {
        for (int y : {tile.y - shift.y, tile.y + shift.y}) {
            for (int x : {tile.x - shift.x, tile.x + shift.x}) spots.insert({std::abs(y), {std::abs(x), y}});
        }
    }
    Layer layer;
    for (const auto& [distance, spot] : spots) {
        const auto collides = [&](Point other) { return Overlap(spot, other); };
        if (!RestsFullyOn(spot, ground) || std::ranges::any_of(layer, collides)) continue;
        layer.push_back(spot);
        if (spot.x != 0) layer.push_back({-spot.x, spot.y});
    }
    return layer;
}

/// A body of layers that each fill the figure, under a crown of layers that taper.
std::vector<Point> PileLayers(const Figure& figure, Dice& dice) {
    const Bond& bond = dice.Pick(kBonds);
    const int body = dice.Between(1, kMaxBodyLayers);
    const int height = body + dice.Between(1, kMaxCrownLayers);
    std::vector<Point> tiles;
    Layer layer = figure;
    for (int index = 0; index < height; ++index) {
        // Top row first, so that each tile hides the lip of the one behind it.
        std::ranges::sort(layer, {}, [](Point p) { return std::pair(-p.y, p.x); });
        tiles.insert(tiles.end(), layer.begin(), layer.end());
        layer = NextLayer(layer, bond[index % 2], index + 1 < body ? figure : layer);
    }
    return tiles;
}

/// Whether the decks are on the board and touch no other tile.
bool HasRoom(const Layout& layout, const std::vector<Deck>& decks, int top) {
    std::vector<bot::Tile> taken = layout.Tiles();
    for (const Deck& deck : decks) {
        const std::vector<bot::Tile> tiles = Layout{.decks = {deck}}.Tiles();
        for (const bot::Tile& tile : tiles) {
            const auto touches = [&](const bot::Tile& other) {
                return std::abs(tile.x - other.x) < 2.3f && std::abs(tile.y - other.y) < 2;
            };
            if (std::abs(tile.x) > kMaxX || top - tile.y > kMaxHeight) return false;
            if (std::ranges::any_of(taken, touches)) return false;
        }
        taken.insert(taken.end(), tiles.begin(), tiles.end());
    }
    return true;
}

/// Adds a mirrored pair of decks under the figure, or in a bay of its outline, if the spot it tries is free.
void TryAddDecks(Layout& layout, Dice& dice) {
    const auto [lowest, highest] = std::ranges::minmax(layout.singles, {}, &Point::y);
    const int under = std::max(lowest.y - 3, highest.y - kMaxHeight);
    const int count = dice.Between(4, 10);
    const Deck choices[] = {
        {DeckDir::Left, count, {dice.Between(4, 6), under}},
        {DeckDir::Right, count, {dice.Between(2, 3), under}},
        {DeckDir::Down, count, {kMaxX, highest.y}},
        {DeckDir::Down, count, {kMaxX, lowest.y + 1}},
        {DeckDir::Down, count, {kMaxX, 1}},
    };
    const Deck& right = dice.Pick(choices);
    Deck left = right;
    left.pos.x = -right.pos.x;
    if (right.dir != DeckDir::Down) left.dir = right.dir == DeckDir::Left ? DeckDir::Right : DeckDir::Left;
    if (HasRoom(layout, {left, right}, highest.y)) layout.decks.insert(layout.decks.end(), {left, right});
}

int CountOpeningMoves(const Layout& layout) {
    const bot::Field field(layout.Tiles());
    int moves = 0;
    for (int tile = 0; tile < std::ssize(layout.singles); ++tile) moves += field.IsTappable(tile);
    return moves;
}

}  // namespace

std::optional<Layout> BuildLayout(const Figure& figure, const LayoutSize& size, Dice& dice) {
    const int deckTries = dice.Chance(size.deckPercent) ? 3 : 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Layout layout{.singles = PileLayers(figure, dice)};
        if (layout.singles.size() * 4 < figure.size() * 5) continue;  // too flat
        for (int i = 0; i < deckTries; ++i) TryAddDecks(layout, dice);
        const int count = layout.tileCount();
        if (count % 3 != 0 || count < size.minTiles || count > size.maxTiles) continue;
        if (CountOpeningMoves(layout) >= kMinOpeningMoves) return layout;
    }
    return std::nullopt;
}

}  // namespace kio::levels
