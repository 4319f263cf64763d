/*
 * Moves tiles between the field and tray lists and runs the tweens that concern many tiles at
 * once. Each arrival in the tray leads through `OnBlockMoveCompleted` to the removal of matches
 * and then to the check for a loss or a cleared stage. The game state decides which of the two is
 * reported, and a field tile in motion puts off both.
 */
#include "gameplay/board/field/blocks_manager.h"

#include <algorithm>

#include "core/designer/gameplay_settings.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/camera.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

// The tile gets the counter's old value, and the counter then moves on, so no two calls give out
// the same number.
void Gameplay_BlocksManager::PutOnTop(BlockVisual& block) { block.SetSiblingIndex(siblingIndexCounter++); }

void Gameplay_BlocksManager::ReturnToField(Ref<BlockVisual> block) {
    std::erase(blocksOnBoard, block);
    allBlocks.push_back(block);
}

bool Gameplay_BlocksManager::IsFieldMoving() const {
    return std::ranges::any_of(allBlocks, [](const auto& block) { return block->isMoving(); });
}

void Gameplay_BlocksManager::MoveBlocks() {
    Vec3 slot = GameplayServices::blockBoard->blockPos0->position();
    // The list order is the slot order: each tile goes one `blockWidth` to the right of the one
    // before it. Tiles that follow a removed one thereby close the gap.
    for (const auto& block : blocksOnBoard) {
        block->Move(slot, Bind(this, &Gameplay_BlocksManager::OnBlockMoveCompleted));
        slot.x += GameplayServices::gameplaySettings().blockWidth;
    }
}

void Gameplay_BlocksManager::OnBlockMoveCompleted() {
    // Matches go first, so that the check reads the game state as their removal left it.
    GameplayServices::gameManager->gameModeExecutor->DestroyMatchedBlocks();
    CheckStageEnd();
}

void Gameplay_BlocksManager::CheckStageEnd() {
    const Gameplay_GameManager& game = *GameplayServices::gameManager;
    const bool losing = game.gameState() == GameState::LosingGame;
    if ((!losing && game.gameState() != GameState::CompletingStage) || IsFieldMoving()) return;
    if (losing) {
        game.gameModeExecutor->LoseLevel();
    } else {
        game.gameModeExecutor->OnStageCompleted();
    }
}

void Gameplay_BlocksManager::ChangeBlockData(Ref<BlockVisual> block, TileData newTileData) {
    // The data and the face change before the event, so listeners already see the new tile.
    block->tileData = newTileData;
    block->SetTile(newTileData.tileIndex);
    OnBlockDataChanged(block);
}

Task<> Gameplay_BlocksManager::MakeTilesFall() {
    const GameplaySettingsSO& settings = GameplayServices::gameplaySettings();
    const BlockList& visible = GameplayServices::blockVisualManager->visibleBlocks;
    // At least 1, so that an empty field does not divide by zero.
    const auto count = static_cast<float>(std::max<std::size_t>(visible.size(), 1));
    // The total limit shortens the delay on a full field: with a limit of 1 second and 100 tiles,
    // the step is at most 0.01 seconds.
    const float step = std::min(settings.blockFallDelayBetween, settings.blockFallDelayBetweenTotalMax / count);
    const float distance = 2 * GameplayUtils::cam()->orthographicSize();

    std::vector<Task<>> falls;
    for (const auto& block : visible) {
        const float rest = block->object().position().y;
        // `falls` holds the tiles handled so far, so the first one starts without delay and each
        // later one a step after its predecessor.
        const float delay = step * static_cast<float>(falls.size());
        const auto fall = settings.blockFallTD.StartingAt(rest + distance).EndingAt(rest).Delayed(delay);
        falls.push_back(TweenUtils::DOMoveY(block->object(), fall));
    }
    return WhenAll(std::move(falls));
}

void Gameplay_BlocksManager::HideAllVisibleBlocks() {
    for (const BlockList* list : {&GameplayServices::blockVisualManager->visibleBlocks, &blocksOnBoard}) {
        for (const auto& block : *list) {
            if (block)
                TweenUtils::DOScale(block->object(), GameplayServices::gameplaySettings().tileRemoveAtLevelEndTD);
        }
    }
}

}  // namespace kio
