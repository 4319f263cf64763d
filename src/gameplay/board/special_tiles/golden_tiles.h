#pragma once

#include <vector>

#include "gameplay/board/special_tiles/block_extension.h"

namespace kio {

class Gameplay_GoldenTileCollectFx;
class Gameplay_GoldenTilePanel;

/// A golden shell. It cracks a little with every move made while its tile lies open, and falls off on the fourth.
class BlockVisual_GoldenExtension : public BlockCoating {
public:
    /// By face.
    std::vector<Sprite> tilesGolden;
    Prefab<Gameplay_GoldenTileCollectFx> goldenTileCollectFx;

    Ref<BlockVisual_GoldenExtension> Init(int goldenStage);
    /// Shows the tile's data anew, or ends when that is not golden.
    void SetGolden();
    void DecreaseGolden();
    /// Leaves a plain tile behind, and flies to the counter.
    void CollectGolden(Vec2 fxTargetPos, Vec2 fxTargetScale, Action onComplete);
};

/// The golden tiles of one level: one face of its second stage wears shells, which count if tapped in time.
class Gameplay_GoldenTileManager : public Component {
public:
    Prefab<BlockVisual_GoldenExtension> blockGoldenExtensionPrefab;
    Prefab<Gameplay_GoldenTilePanel> goldenTilePanelPrefab;
    std::vector<AudioClip> goldenDecreaseAudios;

    /// Rises at the tap.
    int goldenTilesCollected = 0;
    /// Rises when the shell reaches the counter.
    int goldenTilesCollectedVisual = 0;

    /// Draws the golden face, never the pearl, from the second stage's faces. Call it before the game's UI is shown.
    Ref<Gameplay_GoldenTileManager> Init(const std::vector<int>& goldenStageTiles);
    /// Puts the shells on, once the second stage has its faces.
    void SetGoldenTiles();
    void SetBlockGolden(Ref<BlockVisual> block, int goldenStage);
    bool IsGolden(Ref<BlockVisual> block) const { return goldenBlocks_.contains(block); }

    void OnDestroy() override;

private:
    void BlockDataChanged(Ref<BlockVisual> block);
    void OnBlockAddedToBoard(Ref<BlockVisual> block);
    void ResetData();

    WornExtensions<BlockVisual_GoldenExtension> goldenBlocks_;
    Ref<Gameplay_GoldenTilePanel> goldenTilePanel_;
    int goldenTileIndex_ = -1;
};

Ref<Gameplay_GoldenTileManager> BuildGoldenTileManager(Object& parent);

}  // namespace kio
