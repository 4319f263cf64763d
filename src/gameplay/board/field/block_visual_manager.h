#pragma once

#include <unordered_map>

#include "engine/engine.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// The covering graph: which tiles lie on which, and so which are lit and can be tapped. It is built once a stage and
/// then changed tile by tile.
class Gameplay_BlockVisualManager : public Component {
public:
    struct BlockData {
        /// A tile exactly under another is hidden: its object is inactive until that one leaves.
        Ref<BlockVisual> hidedByMe;
        Ref<BlockVisual> hidingMe;
        /// The tiles it covers, and those that cover it. Each link is in both tiles' lists.
        BlockList blocksBehind;
        BlockList blocksInFront;

        bool isSupposedToBeInFront() const { return blocksInFront.empty(); }
    };

    /// A tile keeps its node in the tray, until it is matched.
    std::unordered_map<Ref<BlockVisual>, BlockData> blocksData;
    BlockList visibleBlocks;
    /// The uncovered tiles. Empty from `Init` until the first `DarkenBehindBlocksAndLightenFrontBlocks`.
    BlockList blocksInFront;

    void Init();
    void DarkenBehindBlocksAndLightenFrontBlocks(bool smooth);

    /// The covering rule itself, for two tiles at rest on the field.
    bool Covers(const BlockVisual& front, const BlockVisual& behind) const;

    /// The tile has left the field. It may have been covered, or hidden.
    void BlockAddedToBoard(Ref<BlockVisual> block);
    /// The tile has landed on its old place or on a pile, and is linked with the tiles that are there now.
    void BlockUndoed(Ref<BlockVisual> block) { BlockLanded(block); }
    void BlockDiscarded(Ref<BlockVisual> block) { BlockLanded(block); }
    /// Cuts its covering links, and lights the tiles that it alone covered.
    void UnlinkBlock(Ref<BlockVisual> block);
    /// Forgets the tile altogether.
    void RemoveBlock(Ref<BlockVisual> block);

private:
    /// Links it with every field tile that it covers.
    void LinkBlock(Ref<BlockVisual> block);
    void Link(Ref<BlockVisual> front, Ref<BlockVisual> behind);
    void HideTileUnder(Ref<BlockVisual> block);
    void LeaveHideChain(Ref<BlockVisual> block);
    void BlockLanded(Ref<BlockVisual> block);
    void SetBlockVisibility(Ref<BlockVisual> block, bool smooth);

    float checkCollisionBoxSize_ = 0;
};

}  // namespace kio
