/*
 * Puts ice on tiles, thaws it move by move and keeps the player from being locked in by it. The
 * tile's data says whether and how far it is frozen; the extension draws that, and the manager
 * keeps a map from tile to extension. The manager hears of tiles entering the tray, of changed
 * tile data and of the game state through events, so `Init` must run before play.
 */
#include "gameplay/board/special_tiles/frozen_tiles.h"

#include <algorithm>

#include "core/utils/collections.h"
#include "engine/canvas/renderers.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

// `PutOn` must have set `block` before this, as `Wear` does.
Ref<BlockVisual_FrozenExtension> BlockVisual_FrozenExtension::Init(int frozenStage) {
    block->tileData.isFrozen = true;
    block->tileData.frozenStage = frozenStage;
    // Where there is ice, the paler copy shows in the face's place.
    block->tileRenderer->maskInteraction = MaskInteraction::VisibleOutsideMask;
    SetFrozen();
    FollowDeckVisibility();
    return this;
}

void BlockVisual_FrozenExtension::SetFrozen() {
    if (!block->tileData.isFrozen) return DestroyObject();
    faceRenderer->SetSprite(block->tileRenderer->sprite());
    ShowStage(block->tileData.frozenStage);
}

// Ice put on at stage 0 shows stages 1, 2 and 3 on the next three steps; the fourth makes the
// stage 4, past the last, and breaks it.
void BlockVisual_FrozenExtension::DecreaseFrozen() {
    const int stage = ++block->tileData.frozenStage;
    if (stage > kLastStage) return BreakIceCompletely();
    CrackTo(stage);
}

void BlockVisual_FrozenExtension::BreakIceCompletely() {
    isBroken_ = true;
    CrackTo(kLastStage + 1);
}

void BlockVisual_FrozenExtension::OnDestroy() {
    // Only broken ice clears the flag. An extension that ends for another reason leaves the tile's
    // data as it is, and the mask setting is undone only when the tile is no longer frozen.
    if (block && isBroken_) block->tileData.isFrozen = false;
    if (block && !block->tileData.isFrozen) block->tileRenderer->maskInteraction = MaskInteraction::None;
    BlockCoating::OnDestroy();
}

Ref<Gameplay_FrozenTileManager> Gameplay_FrozenTileManager::Init() {
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    blocks.OnBeforeBlockAddedToBoard.Add(this, &Gameplay_FrozenTileManager::OnBeforeBlockAddedToBoard);
    blocks.OnAfterBlockAddedToBoard.Add(this, &Gameplay_FrozenTileManager::OnAfterBlockAddedToBoard);
    blocks.OnBlockDataChanged.Add(this, &Gameplay_FrozenTileManager::BlockDataChanged);
    GameplayServices::gameManager->OnGameStateChanged.Add(this, &Gameplay_FrozenTileManager::OnGameStateChanged);
    return this;
}

void Gameplay_FrozenTileManager::SetFrozenTiles(int frozenTileCount) {
    BlockList candidates = GameplayServices::blocksManager->allBlocks;
    // Drawing from a copy of the field means no tile is picked twice, and a count above the number
    // of tiles freezes them all.
    for (int i = 0; i < frozenTileCount && !candidates.empty(); ++i) SetBlockFrozen(Utils::RemoveRandom(candidates), 0);
}

void Gameplay_FrozenTileManager::SetBlockFrozen(Ref<BlockVisual> block, int frozenStage) {
    Wear(*this, frozenBlocks_, blockFrozenExtensionPrefab, block)->Init(frozenStage);
}

// Brings the map in line with the data: existing ice is redrawn or removed, and a newly frozen
// tile gets its own at the stage it brings along. The entry is erased at once, so that a tile
// frozen again before the old ice is gone gets a new extension.
void Gameplay_FrozenTileManager::BlockDataChanged(Ref<BlockVisual> block) {
    const TileData& data = block->tileData;
    if (frozenBlocks_.contains(block)) {
        frozenBlocks_.at(block)->SetFrozen();
        if (!data.isFrozen) frozenBlocks_.erase(block);
    } else if (data.isFrozen) {
        SetBlockFrozen(block, data.frozenStage);
    }
}

void Gameplay_FrozenTileManager::OnBeforeBlockAddedToBoard() {
    // Broken ice leaves the map only when it is destroyed at the end of the frame, so the map does
    // not change while it is being walked.
    AgeExposed(frozenBlocks_, &BlockVisual_FrozenExtension::DecreaseFrozen, frozenDecreaseAudios);
}

void Gameplay_FrozenTileManager::OnGameStateChanged() {
    // A deal and a shuffle both end here, and either can leave only ice on top.
    if (GameplayServices::gameManager->gameState() == GameState::PlayingStage) Rescue();
}

void Gameplay_FrozenTileManager::Rescue() {
    const BlockList& uncovered = GameplayServices::blockVisualManager->blocksInFront;
    const auto isFrozen = [](const Ref<BlockVisual>& block) { return block->tileData.isFrozen; };
    // `all_of` is true for an empty list, so that case is ruled out first; there would be no tile
    // to draw.
    if (uncovered.empty() || !std::ranges::all_of(uncovered, isFrozen)) return;
    // Relies on each frozen tile having an entry in the map, as `at` throws without one.
    frozenBlocks_.at(Utils::GetRandom(uncovered))->BreakIceCompletely();
}

}  // namespace kio
