/*
 * Both modes let the base class deal first and then overwrite faces in tiles[0], the only stage
 * they touch. Demons converts one face, while Treasures converts a match's worth of tiles at a
 * time. During play each mode recognises its marked tiles by tileIndex alone, in the hook for a
 * tile that has joined the tray or for a match that was made.
 */
#include "gameplay/modes/arcade/marked_tiles.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/utils/collections.h"
#include "engine/canvas/canvas.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/simple_floating_reward_visual.h"

namespace kio {
namespace {

constexpr int kCoinsPerMatch = 3;

template <class Predicate>
std::vector<int> PlacesWhere(const std::vector<int>& faces, Predicate holds) {
    std::vector<int> places;
    for (int i = 0; i < Utils::Count(faces); ++i) {
        if (holds(faces[i])) places.push_back(i);
    }
    return places;
}

}  // namespace

// Demons

void GameModeExecutor_KioDemons::GenerateTileIndexes() {
    OneStageArcade::GenerateTileIndexes();
    SetDemonTiles();
}

void GameModeExecutor_KioDemons::SetDemonTiles() {
    // The draw is over tiles, not over faces, so a face dealt twelve times is twice as likely to
    // be chosen as one dealt six times.
    std::ranges::replace(tiles[0], Utils::GetRandom(tiles[0]), TileFace::kDemon);
}

void GameModeExecutor_KioDemons::OnAfterAddToBoard(Ref<BlockVisual> block) {
    if (block->tileData.tileIndex == TileFace::kDemon) AddRandomBlockToBoard();
}

Task<> GameModeExecutor_KioDemons::AddRandomBlockToBoard() {
    SetGameState(GameState::Halted);
    co_await Wait(this, waitBeforeAction);
    // A halt that can't be resumed ends the coroutine here, before another tile is taken.
    if (!GameplayServices::gameManager->ResumeFromHalt()) co_return;

    // Read only after the wait, so that the pick comes from the tiles uncovered at that moment.
    // With none left, nothing is pulled and no sound plays.
    const BlockList& uncovered = GameplayServices::blockVisualManager->blocksInFront;
    if (uncovered.empty()) co_return;
    Utils::GetRandom(uncovered)->AddToBoard();
    AudioManagerExtension::Play(matchAudio);
}

// Treasures

void GameModeExecutor_KioTreasures::GenerateTileIndexes() {
    OneStageArcade::GenerateTileIndexes();
    SetGoldAndBoosterTiles();
}

void GameModeExecutor_KioTreasures::SetGoldAndBoosterTiles() {
    MarkMatches(TileFace::kCoin, goldTileCount);
    MarkMatches(TileFace::kUndo, undoTileCount);
}

// Works in whole matches to keep the level solvable. With three to a match, a face dealt six times
// drops to three and `face` gains three. This relies on the deal holding each ordinary face in
// multiples of the match size, or `alike` would run out of places.
void GameModeExecutor_KioTreasures::MarkMatches(int face, int count) {
    std::vector<int>& faces = tiles[0];
    for (int match = 0; match < count; ++match) {
        // Collected afresh in each round, because the round before has changed the faces.
        const auto ordinary = PlacesWhere(faces, [](int other) { return other < TileFace::kYinYang; });
        if (ordinary.empty()) return;
        const int drawn = faces[Utils::GetRandom(ordinary)];
        auto alike = PlacesWhere(faces, [&](int other) { return other == drawn; });
        for (int i = 0; i < blocksRequiredToMatch(); ++i) faces[Utils::RemoveRandom(alike)] = face;
    }
}

void GameModeExecutor_KioTreasures::OnAfterMatchMade(const BlockList& matchedBlocks) {
    const int face = matchedBlocks[0]->tileData.tileIndex;
    if (face != TileFace::kCoin && face != TileFace::kUndo) return;
    const bool isGold = face == TileFace::kCoin;
    const auto visual =
        (isGold ? goldRewardPrefab : undoRewardPrefab).Instantiate(Services::rewardManager->canvas->object());
    // The reward rises from the second tile, the middle one when three make a match.
    visual->object().SetPosition(matchedBlocks[1]->object().position().xy());
    visual->Init(isGold ? kCoinsPerMatch : 1, true);
}

}  // namespace kio
