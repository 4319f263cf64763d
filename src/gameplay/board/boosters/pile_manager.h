#pragma once

#include <array>

#include "engine/engine.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// The three discard piles above the tray. Their tiles are field tiles that cover only each other.
class Gameplay_PileManager : public Component {
public:
    static constexpr int kPileCount = 3;

    std::array<Ref<Object>, kPileCount> discardPilesPos;
    /// Bottom first.
    std::array<BlockList, kPileCount> discardPiles;

    /// The first of the lowest piles.
    int GetPileWithMinTilesOn() const;
    /// Where that pile's next tile goes, in the world.
    Vec3 GetBlockPosInPile(int targetPileIndex) const;
    void AddBlockToPile(int targetPileIndex, Ref<BlockVisual> block);
    /// Adds the tile to the lowest pile, and answers where it is to lie.
    Vec3 AddToLowestPile(Ref<BlockVisual> block);

    void OnCreate() override;

private:
    void InitDiscardPile();
    void OnBlockAddedToBoard(Ref<BlockVisual> block);
};

/// The level's layout puts it level with the tray's slots.
Ref<Gameplay_PileManager> BuildPileManager(Object& parent);

}  // namespace kio
