/*
 * Turns one face of a level into pearls and collects a pearl when its tile is tapped. Init
 * rewrites the stage's list, SetPearlTiles marks the tiles once they carry that face, and
 * OnBlockAddedToBoard takes the mark off and starts the flight to the panel. The face tells where
 * pearls are first placed, while the isPearl flag tells which are still to be collected, and
 * BlockDataChanged keeps the map in step with that flag.
 */
#include "gameplay/board/special_tiles/pearl_tiles.h"

#include <algorithm>

#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/special_tiles/golden_tile_panel.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

Ref<BlockVisual_PearlExtension> BlockVisual_PearlExtension::Init() {
    block->tileData.isPearl = true;
    return this;
}

void BlockVisual_PearlExtension::SetPearl() {
    if (!block->tileData.isPearl) DestroyObject();
}

void BlockVisual_PearlExtension::CollectPearl(Vec2 fxTargetPos, Vec2 fxTargetScale, Action onComplete) {
    // Or a shuffle after an undo would hand the pearl out again.
    block->tileData.isPearl = false;
    // The closed face also keeps IsPearl from matching this tile again, as that goes by face
    // alone.
    block->SetTile(TileFace::kPearlClosed);
    DestroyObject();
    pearlCollectFx.Instantiate()->Collect(object().position().xy(), fxTargetPos, fxTargetScale, onComplete);
}

Ref<Gameplay_PearlTileManager> Gameplay_PearlTileManager::Init(std::vector<int>& pearlStageTiles) {
    // The caller's list itself is changed, and the count below relies on it: with 4, 4, 9 and 4
    // drawn it becomes pearl, pearl, 9, a total of 2.
    std::ranges::replace(pearlStageTiles, DrawFace(pearlStageTiles), TileFace::kPearl);

    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    GameplayServices::gameManager->OnBeforeLevelStart.Add(this, &Gameplay_PearlTileManager::ResetData);
    blocks.OnBeforeBlockAddedToBoard.Add(this, &Gameplay_PearlTileManager::OnBlockAddedToBoard);
    blocks.OnBlockDataChanged.Add(this, &Gameplay_PearlTileManager::BlockDataChanged);
    const auto pearlTileCount = static_cast<int>(std::ranges::count(pearlStageTiles, TileFace::kPearl));
    pearlTilePanel_ = pearlTilePanelPrefab.Instantiate()->Init(pearlTileCount);
    return this;
}

void Gameplay_PearlTileManager::SetPearlTiles() {
    for (const auto& block : GameplayServices::blocksManager->allBlocks) {
        if (IsPearl(block)) SetBlockPearl(block);
    }
}

void Gameplay_PearlTileManager::SetBlockPearl(Ref<BlockVisual> block) {
    Wear(*this, pearlBlocks_, pearlExtensionPrefab, block)->Init();
}

bool Gameplay_PearlTileManager::IsPearl(Ref<BlockVisual> block) const {
    return block->tileData.tileIndex == TileFace::kPearl;
}

void Gameplay_PearlTileManager::BlockDataChanged(Ref<BlockVisual> block) {
    if (pearlBlocks_.contains(block)) {
        // SetPearl needs the entry to reach a marker whose flag is gone; erasing first would lose
        // the way to it.
        pearlBlocks_.at(block)->SetPearl();
        if (!block->tileData.isPearl) pearlBlocks_.erase(block);
    } else if (block->tileData.isPearl) {
        SetBlockPearl(block);
    }
}

void Gameplay_PearlTileManager::OnBlockAddedToBoard(Ref<BlockVisual> block) {
    // Extracting takes the marker out of the map, so the same pearl is not counted twice; a tile
    // without one ends here.
    const auto worn = pearlBlocks_.extract(block);
    if (!worn) return;
    ++pearlTilesCollected;
    const auto landed = [this] { pearlTilePanel_->SetGoldenCount(++pearlTilesCollectedVisual); };
    worn.mapped()->CollectPearl(pearlTilePanel_->goldenTileIcon->position().xy(), pearlTilePanel_->iconScale(),
                                Bind(this, landed));
}

void Gameplay_PearlTileManager::ResetData() { pearlTilesCollected = pearlTilesCollectedVisual = 0; }

void Gameplay_PearlTileManager::OnDestroy() {
    if (pearlTilePanel_) pearlTilePanel_->Remove();
}

}  // namespace kio
