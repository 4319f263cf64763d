// The part of `GameModeExecutor` that rules the tray: what enters it, what matches, and when a stage is decided.

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

// The order matters to listeners. The "before" hooks see the tile still on the field and not yet
// in the tray; the "after" hooks see it in the tray, off the field, and already reported to the
// visual manager. Space is checked last, when the tray holds the new tile.
void GameModeExecutor::AddBlock(Ref<BlockVisual> block) {
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    blocks.OnBeforeBlockAddedToBoard(block);
    OnBeforeAddToBoard(block);
    AddBlockToBoard(block);
    std::erase(blocks.allBlocks, block);
    blocks.MoveBlocks();
    GameplayServices::blockVisualManager->BlockAddedToBoard(block);
    blocks.OnAfterBlockAddedToBoard(block);
    OnAfterAddToBoard(block);

    CheckTraySpace();
    // From here on no countdown or booster can come between the player and the win.
    if (blocks.allBlocks.empty() && UnmatchedTrayCount() == 0) {
        GameplayServices::gameManager->SetGameState(GameState::WinningGame);
    }
}

// Keeps equal faces side by side, which `IsMatch` depends on because it only looks at neighbours.
// In a tray of 1, 2, 2, 3 a new 2 finds its twin at index 2 and goes in at 3, giving 1, 2, 2, 2,
// 3.
void GameModeExecutor::AddBlockToBoard(Ref<BlockVisual> block) {
    BlockList& tray = blocksOnBoard();
    const int twin = Utils::IndexOfMax(
        tray, [&](const Ref<BlockVisual>& other) { return other->tileData.tileIndex == block->tileData.tileIndex; });
    tray.insert(twin < 0 ? tray.end() : tray.begin() + twin + 1, block);
}

// The window must not be empty, as its first tile sets the face to compare with.
bool GameModeExecutor::IsMatch(std::span<const Ref<BlockVisual>> window) const {
    const int face = window.front()->tileData.tileIndex;
    return std::ranges::all_of(window, [&](const auto& block) { return block->tileData.tileIndex == face; });
}

// Finds the leftmost match. A tray shorter than a match never enters the loop and gives -1.
int GameModeExecutor::FindMatch(const BlockList& tray) const {
    const int size = blocksRequiredToMatch();
    for (int start = 0; start + size <= Utils::Count(tray); ++start) {
        if (IsMatch(std::span(tray).subspan(start, size))) return start;
    }
    return -1;
}

bool GameModeExecutor::IsThereAMatch() const { return FindMatch(blocksOnBoard()) >= 0; }

// Works on a copy and searches from the start after each removal, since closing the gap can bring
// equal tiles together. With 3 to a match, 1, 2, 2, 2, 1, 1 first loses the 2s, then the 1s, and
// the answer is 0.
int GameModeExecutor::UnmatchedTrayCount() const {
    BlockList rest = blocksOnBoard();
    for (int start; (start = FindMatch(rest)) >= 0;) {
        rest.erase(rest.begin() + start, rest.begin() + start + blocksRequiredToMatch());
    }
    return Utils::Count(rest);
}

// Pending matches do not count against the player: with room for 7, a tray of 7 that holds one
// match of 3 counts as 4 and play goes on.
void GameModeExecutor::CheckTraySpace() {
    if (UnmatchedTrayCount() >= GameplayServices::blocksManager->boardSize) OnNoSpaceLeftOnBoard();
}

void GameModeExecutor::OnNoSpaceLeftOnBoard() { GameplayServices::gameManager->SetGameState(GameState::LosingGame); }

void GameModeExecutor::DestroyMatchedBlocks() {
    Gameplay_GameManager& game = *GameplayServices::gameManager;
    BlockList& tray = blocksOnBoard();
    const int size = blocksRequiredToMatch();
    for (int start = 0; start + size <= Utils::Count(tray);) {
        const auto window = std::span(tray).subspan(start, size);
        // A match with a tile still in flight stays in the tray for a later call.
        if (!IsMatch(window) || std::ranges::any_of(window, [](const auto& block) { return block->isMoving(); })) {
            ++start;
            continue;
        }
        // Copied before the erase, because `window` points into the tray. `start` then stays put,
        // as the next tiles have moved up to it.
        BlockList matched(window.begin(), window.end());
        // Off the field's parent, which may slide away for the next stage while they shrink.
        for (const auto& block : matched) block->object().SetParent(object());
        tray.erase(tray.begin() + start, tray.begin() + start + size);
        OnBeforeMatchMade();
        // Judged once the match is out of the tray, so the stage completes while its last tiles
        // are still shrinking. A game already won keeps its state.
        if (tray.empty() && allBlocks().empty() && game.gameState() != GameState::GameWon) {
            game.SetGameState(GameState::CompletingStage);
        }
        // Not awaited, so several matches can shrink side by side. The task takes the list by
        // value and so keeps it through its wait.
        RemoveMatch(std::move(matched));
    }
}

// Shrinks the tiles together, then plays the pop, leaves an effect where each tile was and
// destroys it. `OnAfterMatchMade` can still read the tiles, as they last until the end of the
// frame.
Task<> GameModeExecutor::RemoveMatch(BlockList matched) {
    const GameplaySettingsSO& settings = GameplayServices::gameplaySettings();
    const Sequence shrink(this);
    for (const auto& block : matched) {
        shrink.Insert(settings.tileRemoveDelay, TweenUtils::DOScale(block->object(), settings.tileRemoveTD));
    }
    ++removingTweenCount_;
    co_await shrink;
    --removingTweenCount_;

    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    AudioManagerExtension::Play(Utils::GetRandom(settings.popAudios));
    for (const auto& block : matched) {
        blocks.blockDestroyFx.Instantiate()->SetPosition(block->object().position());
        GameplayServices::blockVisualManager->RemoveBlock(block);
        block->Destroy();
    }
    OnAfterMatchMade(matched);
    // Only the last running removal closes up the tray: of two at once, the first to finish brings
    // the count to 1 and moves nothing, the second brings it to 0.
    if (removingTweenCount_ == 0) blocks.MoveBlocks();
}

}  // namespace kio
