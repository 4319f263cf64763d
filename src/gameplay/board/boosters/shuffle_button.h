#pragma once

#include "gameplay/board/boosters/action_button.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// Deals the field's faces anew while the visible tiles swirl round their centre. Every tile keeps its place.
class Gameplay_ShuffleButton : public Gameplay_ActionButton {
public:
    Gameplay_ShuffleButton() : Gameplay_ActionButton(Booster::shuffle, "c_Shuffle") {}

    /// The tiles are back in their places, and play has not resumed yet.
    Event<> OnShuffleCompleted;

    bool IsShufflePlayable() const;
    Task<> Shuffle();
    static BlockList GetVisibleBlocks();
    /// Permutes the records of all field tiles.
    static void RandomizeTiles();

private:
    bool IsPlayable() const override { return IsShufflePlayable(); }
    void Apply() override { Shuffle(); }

    void ShuffleCompleted();
};

}  // namespace kio
