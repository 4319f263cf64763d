/*
 * Remembers where each tile stood before it entered the tray, and sends the newest one back.
 * Entries are not removed when their tile is matched, so readers check each against the tray list.
 * The undo changes the lists first and then starts the flight; the covering graph is told only
 * when the tile lands.
 */
#include "gameplay/board/boosters/undo_button.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/utils/collections.h"
#include "gameplay/board/boosters/pile_manager.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

bool IsInTray(const Ref<BlockVisual>& block) {
    return Utils::ContainsItem(GameplayServices::blocksManager->blocksOnBoard, block);
}

}  // namespace

void Gameplay_UndoButton::OnCreate() {
    Gameplay_ActionButton::OnCreate();
    GameplayServices::blocksManager->OnBeforeBlockAddedToBoard.Add(this, &Gameplay_UndoButton::OnBlockAddedToBoard);
}

void Gameplay_UndoButton::OnBlockAddedToBoard(Ref<BlockVisual> block) {
    // Pruning has to come before the push: the new tile is not in the tray yet, so its own entry
    // would be erased too.
    std::erase_if(blockAddHistory_, [](const BlockAddHistoryData& entry) { return !IsInTray(entry.block); });
    blockAddHistory_.push_back({block, block->object().position()});
}

bool Gameplay_UndoButton::IsThereUndoableBlock() const {
    return std::ranges::any_of(blockAddHistory_, IsInTray, &BlockAddHistoryData::block);
}

std::optional<Gameplay_UndoButton::BlockAddHistoryData> Gameplay_UndoButton::GetLastUndoableBlock() {
    while (!blockAddHistory_.empty()) {
        const BlockAddHistoryData entry = blockAddHistory_.back();
        blockAddHistory_.pop_back();
        if (IsInTray(entry.block)) return entry;
    }
    return std::nullopt;
}

void Gameplay_UndoButton::Undo() {
    if (!IsUndoPlayable()) return;
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    // `IsUndoPlayable` has just found an entry whose tile is in the tray, so the lookup cannot
    // come back empty here.
    auto [block, target] = GetLastUndoableBlock().value();
    // A piled tile ignores its recorded position. It takes a new top order number, so that it lies
    // over the tiles already in the pile that receives it.
    if (block->isInPile) {
        blocks.PutOnTop(*block);
        target = {GameplayServices::pileManager->AddToLowestPile(block).xy(), block->object().position().z};
    }
    // From here on the tile counts as a field tile, so its flight holds back the end of the stage,
    // and `MoveBlocks` closes the gap it left.
    blocks.ReturnToField(block);
    block->Undo(target, block->isInPile, Bind(this, [this](Ref<BlockVisual> landed, bool) { OnBlockUndoed(landed); }));
    blocks.MoveBlocks();
    // The tile may have belonged to a match that was still flying into an overfull tray.
    GameplayServices::gameManager->gameModeExecutor->CheckTraySpace();
}

void Gameplay_UndoButton::OnBlockUndoed(Ref<BlockVisual> block) {
    GameplayServices::blockVisualManager->BlockUndoed(block);
    AudioManagerExtension::Play(undoFitAudio);
}

}  // namespace kio
