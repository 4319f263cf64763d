/*
 * Dresses the tiles of one drawn face in shells and collects a shell when its tile is tapped. Init
 * draws the face and subscribes to the block events, and SetGoldenTiles later dresses the tiles of
 * that face. From then on a tile that goes to the board ages the exposed shells, and if it wears
 * one itself, sends it flying to the panel. BlockDataChanged brings the manager's map back in step
 * with the tile's isGolden and goldenStage.
 */
#include "gameplay/board/special_tiles/golden_tiles.h"

#include <algorithm>

#include "engine/canvas/renderers.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/special_tiles/golden_tile_panel.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

Ref<BlockVisual_GoldenExtension> BlockVisual_GoldenExtension::Init(int goldenStage) {
    block->tileData.isGolden = true;
    block->tileData.goldenStage = goldenStage;
    SetGolden();
    FollowDeckVisibility();
    return this;
}

void BlockVisual_GoldenExtension::SetGolden() {
    const TileData& data = block->tileData;
    if (!data.isGolden) return DestroyObject();
    faceRenderer->SetSprite(tilesGolden.at(data.tileIndex));
    ShowStage(data.goldenStage);
}

void BlockVisual_GoldenExtension::DecreaseGolden() {
    TileData& data = block->tileData;
    if (++data.goldenStage > kLastStage) data.isGolden = false;
    CrackTo(data.goldenStage);
}

void BlockVisual_GoldenExtension::CollectGolden(Vec2 fxTargetPos, Vec2 fxTargetScale, Action onComplete) {
    // Or a shuffle after an undo would hand the shell out again.
    block->tileData.isGolden = false;
    DestroyObject();
    goldenTileCollectFx.Instantiate()->Collect(object().position().xy(), fxTargetPos, fxTargetScale, onComplete);
}

Ref<Gameplay_GoldenTileManager> Gameplay_GoldenTileManager::Init(const std::vector<int>& goldenStageTiles) {
    std::vector<int> candidates = goldenStageTiles;
    // Works on a copy, so the caller's list keeps its pearls. With faces 3, 3, 7 and a pearl, the
    // draw sees 3, 3, 7, and drawing 3 gives a total of 2.
    std::erase(candidates, TileFace::kPearl);
    goldenTileIndex_ = DrawFace(candidates);

    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    GameplayServices::gameManager->OnBeforeLevelStart.Add(this, &Gameplay_GoldenTileManager::ResetData);
    blocks.OnBeforeBlockAddedToBoard.Add(this, &Gameplay_GoldenTileManager::OnBlockAddedToBoard);
    blocks.OnBlockDataChanged.Add(this, &Gameplay_GoldenTileManager::BlockDataChanged);
    const auto goldenTileCount = static_cast<int>(std::ranges::count(candidates, goldenTileIndex_));
    goldenTilePanel_ = goldenTilePanelPrefab.Instantiate()->Init(goldenTileCount);
    return this;
}

void Gameplay_GoldenTileManager::SetGoldenTiles() {
    for (const auto& block : GameplayServices::blocksManager->allBlocks) {
        if (block->tileData.tileIndex == goldenTileIndex_) SetBlockGolden(block, 0);
    }
}

void Gameplay_GoldenTileManager::SetBlockGolden(Ref<BlockVisual> block, int goldenStage) {
    Wear(*this, goldenBlocks_, blockGoldenExtensionPrefab, block)->Init(goldenStage);
}

void Gameplay_GoldenTileManager::BlockDataChanged(Ref<BlockVisual> block) {
    const TileData& data = block->tileData;
    if (IsGolden(block)) {
        // SetGolden comes before the erase, as it is reached through the entry: on a tile no
        // longer golden it destroys the shell, and the map then forgets it.
        goldenBlocks_.at(block)->SetGolden();
        if (!data.isGolden) goldenBlocks_.erase(block);
    } else if (data.isGolden) {
        // Data can turn golden with a stage already reached, so the shell starts from that stage
        // and not from 0.
        SetBlockGolden(block, data.goldenStage);
    }
}

void Gameplay_GoldenTileManager::OnBlockAddedToBoard(Ref<BlockVisual> block) {
    AgeExposed(goldenBlocks_, &BlockVisual_GoldenExtension::DecreaseGolden, goldenDecreaseAudios);
    // A shell that this very move cracked off is still listed, and counts.
    const auto worn = goldenBlocks_.extract(block);
    if (!worn) return;
    ++goldenTilesCollected;
    // With two shells in the air the first count is already 2, while the panel still shows 0.
    const auto landed = [this] { goldenTilePanel_->SetGoldenCount(++goldenTilesCollectedVisual); };
    worn.mapped()->CollectGolden(goldenTilePanel_->goldenTileIcon->position().xy(), goldenTilePanel_->iconScale(),
                                 Bind(this, landed));
}

void Gameplay_GoldenTileManager::ResetData() { goldenTilesCollected = goldenTilesCollectedVisual = 0; }

void Gameplay_GoldenTileManager::OnDestroy() {
    // The panel is instantiated apart from the manager, so it has to be removed by hand; it is
    // null when Init never ran.
    if (goldenTilePanel_) goldenTilePanel_->Remove();
}

}  // namespace kio
