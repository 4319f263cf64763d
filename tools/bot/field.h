#pragma once

#include <array>
#include <span>
#include <vector>

namespace kio::bot {

inline constexpr int kUnknownFace = -1;

/// A field tile, in board units: a tile is 2 wide.
struct Tile {
    float x = 0;
    float y = 0;
    int face = kUnknownFace;  ///< Unknown for a tile that wears a question mark.
    bool inDeck = false;      ///< Lies face down until it is uncovered.
    bool locked = false;      ///< Refuses taps even when uncovered, as under ice.
};

/// The field through a player's eyes: it gives away no face that is out of sight.
class Field {
public:
    /// `tiles` are in drawing order: a tile covers the earlier ones that it overlaps.
    explicit Field(std::span<const Tile> tiles);

    /// Puts every tile back, with new faces.
    void Deal(std::span<const int> faces);
    /// Takes an uncovered tile away and returns its face.
    int Take(int tile);

    int size() const { return static_cast<int>(tiles_.size()); }
    bool IsPresent(int tile) const { return states_[tile].present; }
    /// How many tiles lie on this one.
    int CoverCount(int tile) const { return states_[tile].covers; }
    bool IsTappable(int tile) const { return IsPresent(tile) && CoverCount(tile) == 0 && !tiles_[tile].locked; }
    /// Whether a quarter of the tile, or more, shows.
    bool IsInSight(int tile) const { return IsPresent(tile) && states_[tile].openQuarters > 0; }
    /// The face, where a player could read it.
    int SeenFace(int tile) const {
        const bool faceDown = tiles_[tile].inDeck && CoverCount(tile) > 0;
        return IsInSight(tile) && !faceDown ? tiles_[tile].face : kUnknownFace;
    }

    /// The tiles dealt over and under this one, present or not.
    std::span<const int> Above(int tile) const { return above_[tile]; }
    std::span<const int> Below(int tile) const { return below_[tile]; }

private:
    struct State {
        bool present = true;
        int covers = 0;
        int openQuarters = 4;
        std::array<int, 4> quarterCovers{};
    };

    /// Lays `upper` on `lower` (+1) or lifts it off (-1).
    void ChangeCover(int upper, int lower, int change);

    std::vector<Tile> tiles_;
    std::vector<std::vector<int>> above_;
    std::vector<std::vector<int>> below_;
    std::vector<State> states_;
    std::vector<State> dealtStates_;
};

}  // namespace kio::bot
