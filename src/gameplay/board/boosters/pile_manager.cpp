/*
 * Tracks which tiles lie on the three discard piles and works out where the next one goes. Tiles
 * arrive through AddToLowestPile and are dropped from the lists when the blocks manager announces
 * that they are about to enter the tray. Before a level starts the lists are emptied and the
 * anchors moved to the height that the game mode asks for.
 */
#include "gameplay/board/boosters/pile_manager.h"

#include <algorithm>

#include "core/designer/gameplay_settings.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

void Gameplay_PileManager::OnCreate() {
    GameplayServices::gameManager->OnBeforeLevelStart.Add(this, &Gameplay_PileManager::InitDiscardPile);
    GameplayServices::blocksManager->OnBeforeBlockAddedToBoard.Add(this, &Gameplay_PileManager::OnBlockAddedToBoard);
}

void Gameplay_PileManager::InitDiscardPile() {
    discardPiles = {};
    // The game mode executor has to be in place before OnBeforeLevelStart fires.
    const float height = GameplayServices::gameManager->gameModeExecutor->discardPileHeight();
    for (const auto& anchor : discardPilesPos) anchor->SetAnchoredY(height);
}

void Gameplay_PileManager::OnBlockAddedToBoard(Ref<BlockVisual> block) {
    // The event does not say where the tile came from. Erasing from a list that lacks it does
    // nothing, so no test is needed.
    for (BlockList& pile : discardPiles) std::erase(pile, block);
}

int Gameplay_PileManager::GetPileWithMinTilesOn() const {
    // Ties go to the lower index: sizes 2, 1, 1 give pile 1, and three tiles laid on empty piles
    // land on 0, 1 and 2.
    const auto lowest = std::ranges::min_element(discardPiles, {}, [](const BlockList& pile) { return pile.size(); });
    return static_cast<int>(lowest - discardPiles.begin());
}

Vec3 Gameplay_PileManager::GetBlockPosInPile(int targetPileIndex) const {
    // The count is of tiles already there, so the first lies on the anchor itself and the third
    // two steps above it.
    const auto count = static_cast<float>(discardPiles.at(targetPileIndex).size());
    return discardPilesPos[targetPileIndex]->position() +
           Vec3{0, count * GameplayServices::gameplaySettings().discardPileDist};
}

void Gameplay_PileManager::AddBlockToPile(int targetPileIndex, Ref<BlockVisual> block) {
    discardPiles.at(targetPileIndex).push_back(block);
    block->isInPile = true;
}

Vec3 Gameplay_PileManager::AddToLowestPile(Ref<BlockVisual> block) {
    const int pile = GetPileWithMinTilesOn();
    // The place follows from the pile's size, so it must be asked for before the tile joins;
    // afterwards it would be one step too high.
    const Vec3 place = GetBlockPosInPile(pile);
    AddBlockToPile(pile, block);
    return place;
}

Ref<Gameplay_PileManager> BuildPileManager(Object& parent) {
    Object& root = parent.AddChild("Piles");
    const auto manager = root.Add<Gameplay_PileManager>();
    for (int i = 0; i < Gameplay_PileManager::kPileCount; ++i) {
        // Only the sideways place lasts, since InitDiscardPile sets the height.
        manager->discardPilesPos[i] = root.AddChild("Pile", InRow(i, Gameplay_PileManager::kPileCount, 2.15f));
    }
    return manager;
}

}  // namespace kio
