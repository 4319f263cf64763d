/*
 * Works out once, from the dealt positions, which tiles lie on which, then keeps per-tile cover
 * counts up to date as tiles are taken. The constructor and Take both go through ChangeCover, so
 * laying a tile and lifting it use the same geometry and cancel out exactly.
 */
#include "bot/field.h"

#include <cmath>

namespace kio::bot {
namespace {

constexpr float kCoverDistance = 1.2f;

bool Within(const Tile& tile, float x, float y, float distance) {
    return std::abs(tile.x - x) <= distance && std::abs(tile.y - y) <= distance;
}

}  // namespace

Field::Field(std::span<const Tile> tiles)
    : tiles_(tiles.begin(), tiles.end()), above_(tiles.size()), below_(tiles.size()), states_(tiles.size()) {
    for (int upper = 0; upper < size(); ++upper) {
        for (int lower = 0; lower < upper; ++lower) {
            if (!Within(tiles_[upper], tiles_[lower].x, tiles_[lower].y, kCoverDistance)) continue;
            above_[lower].push_back(upper);
            below_[upper].push_back(lower);
            ChangeCover(upper, lower, +1);
        }
    }
    // Positions never change after this, so Deal can restore this snapshot instead of comparing
    // all pairs again.
    dealtStates_ = states_;
}

void Field::Deal(std::span<const int> faces) {
    states_ = dealtStates_;
    for (int tile = 0; tile < size(); ++tile) tiles_[tile].face = faces[tile];
}

int Field::Take(int tile) {
    states_[tile].present = false;
    for (int lower : below_[tile]) ChangeCover(tile, lower, -1);
    return tiles_[tile].face;
}

// Quarter centres sit 0.5 from the tile's centre. An upper tile shifted by x = 1 covers both right
// quarters (0.5 away) but neither left one (1.5 away), leaving openQuarters at 2.
void Field::ChangeCover(int upper, int lower, int change) {
    State& state = states_[lower];
    state.covers += change;
    state.openQuarters = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float x = tiles_[lower].x + (quarter % 2 == 0 ? -0.5f : 0.5f);
        const float y = tiles_[lower].y + (quarter < 2 ? -0.5f : 0.5f);
        if (Within(tiles_[upper], x, y, 1)) state.quarterCovers[quarter] += change;
        if (state.quarterCovers[quarter] == 0) ++state.openQuarters;
    }
}

}  // namespace kio::bot
