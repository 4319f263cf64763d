#pragma once

#include <vector>

#include "gameplay/board/special_tiles/block_extension.h"

namespace kio {

class Gameplay_GoldenTileCollectFx;
class Gameplay_GoldenTilePanel;

/// Marks a pearl that has not been collected yet.
class BlockVisual_PearlExtension : public BlockExtension {
public:
    Prefab<Gameplay_GoldenTileCollectFx> pearlCollectFx;

    Ref<BlockVisual_PearlExtension> Init();
    /// Ends when the tile's data is no longer a pearl.
    void SetPearl();
    /// Closes the tile's clam, and flies to the counter.
    void CollectPearl(Vec2 fxTargetPos, Vec2 fxTargetScale, Action onComplete);
};

/// The pearls of one level: one face of its second stage, whose tiles each give a pearl when tapped.
class Gameplay_PearlTileManager : public Component {
public:
    Prefab<Gameplay_GoldenTilePanel> pearlTilePanelPrefab;
    Prefab<BlockVisual_PearlExtension> pearlExtensionPrefab;

    /// Rises at the tap.
    int pearlTilesCollected = 0;
    /// Rises when the pearl reaches the counter.
    int pearlTilesCollectedVisual = 0;

    /// Turns one face of the second stage into pearls, in the given list. Call it before the game's UI is shown.
    Ref<Gameplay_PearlTileManager> Init(std::vector<int>& pearlStageTiles);
    /// Marks the pearls, once the second stage has its faces.
    void SetPearlTiles();
    void SetBlockPearl(Ref<BlockVisual> block);
    /// By its face, marked or not.
    bool IsPearl(Ref<BlockVisual> block) const;

    void OnDestroy() override;

private:
    void BlockDataChanged(Ref<BlockVisual> block);
    void OnBlockAddedToBoard(Ref<BlockVisual> block);
    void ResetData();

    WornExtensions<BlockVisual_PearlExtension> pearlBlocks_;
    Ref<Gameplay_GoldenTilePanel> pearlTilePanel_;
};

Ref<Gameplay_PearlTileManager> BuildPearlTileManager(Object& parent);

}  // namespace kio
