#pragma once

#include <vector>

#include "gameplay/board/special_tiles/block_extension.h"

namespace kio {

/// The ice on a tile. Once broken, it holds the tile until the end of the frame.
class BlockVisual_FrozenExtension : public BlockCoating {
public:
    Ref<BlockVisual_FrozenExtension> Init(int frozenStage);
    /// Shows the tile's data anew, or ends when that is not frozen.
    void SetFrozen();
    void DecreaseFrozen();
    void BreakIceCompletely();

    void OnDestroy() override;

private:
    bool isBroken_ = false;
};

/// The ice of one level. Every move thaws the tiles that lie open, and there is always one left that can be tapped.
class Gameplay_FrozenTileManager : public Component {
public:
    Prefab<BlockVisual_FrozenExtension> blockFrozenExtensionPrefab;
    std::vector<AudioClip> frozenDecreaseAudios;

    Ref<Gameplay_FrozenTileManager> Init();
    /// Freezes that many random field tiles, once they have their faces. If that leaves nothing to tap, one breaks
    /// free when play begins.
    void SetFrozenTiles(int frozenTileCount);
    void SetBlockFrozen(Ref<BlockVisual> block, int frozenStage);

private:
    void BlockDataChanged(Ref<BlockVisual> block);
    void OnBeforeBlockAddedToBoard();
    void OnAfterBlockAddedToBoard() { Rescue(); }
    void OnGameStateChanged();
    /// Frees one uncovered tile if all of them are frozen.
    void Rescue();

    WornExtensions<BlockVisual_FrozenExtension> frozenBlocks_;
};

Ref<Gameplay_FrozenTileManager> BuildFrozenTileManager(Object& parent);

}  // namespace kio
