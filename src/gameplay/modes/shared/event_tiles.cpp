/*
 * Places golden and pearl tiles in a level while their events run, and credits the collected ones.
 * `Choose` creates the managers from the second stage's faces, `OnStageDealt` marks the blocks
 * once they exist, and `Credit` pays after the win. A manager that was not created means that its
 * event takes no part in the level.
 */
#include "gameplay/modes/shared/event_tiles.h"

#include "cloud/events/score_events.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "events/home_button_counters.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "gameplay/board/special_tiles/pearl_tiles.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

// Compares with 0 rather than 1, so negative odd numbers count too: -3 % 2 is -1.
bool IsOdd(int number) { return number % 2 != 0; }

}  // namespace

bool EventTiles::CheckIsGoldenLevel(int number) {
    return User::cur().goldenTileV2Progress.eventData.isActive() && IsOdd(number);
}

bool EventTiles::CheckIsPearlLevel(int number) {
    return User::cur().pearlTileProgress.eventData.isActive() && IsOdd(number);
}

void EventTiles::Choose(Object& owner, std::vector<int>& secondStageFaces, int number) {
    if (secondStageFaces.empty()) return;
    // Pearls come first because their manager gets the faces as a mutable list, so the golden
    // manager reads whatever that leaves.
    if (CheckIsPearlLevel(number)) InitPearlTiles(owner, secondStageFaces);
    if (CheckIsGoldenLevel(number)) InitGoldenTiles(owner, secondStageFaces);
}

void EventTiles::InitGoldenTiles(Object& owner, const std::vector<int>& faces) {
    goldenTileManager_ = goldenTileManagerPrefab.Instantiate(owner)->Init(faces);
}

void EventTiles::InitPearlTiles(Object& owner, std::vector<int>& faces) {
    pearlTileManager_ = pearlTileManagerPrefab.Instantiate(owner)->Init(faces);
}

void EventTiles::OnStageDealt(int stage) const {
    // The faces were chosen from the second stage, so the first gets no special tiles.
    if (stage == 0) return;
    // If both managers exist, golden tiles win and no pearls are placed.
    if (goldenTileManager_) {
        goldenTileManager_->SetGoldenTiles();
    } else if (pearlTileManager_) {
        pearlTileManager_->SetPearlTiles();
    }
}

// Lists each face once, in the order in which the blocks show it, leaving out special blocks. A
// face still appears if at least one ordinary block carries it.
std::vector<int> EventTiles::NormalFaces() const {
    std::vector<int> faces;
    for (const auto& block : GameModeExecutor::allBlocks()) {
        const bool special = goldenTileManager_ ? goldenTileManager_->IsGolden(block)
                                                : pearlTileManager_ && pearlTileManager_->IsPearl(block);
        const int face = block->tileData.tileIndex;
        if (!special && !Utils::ContainsItem(faces, face)) faces.push_back(face);
    }
    return faces;
}

int EventTiles::goldenTilesCollected() const {
    return goldenTileManager_ ? goldenTileManager_->goldenTilesCollected : 0;
}

int EventTiles::pearlTilesCollected() const { return pearlTileManager_ ? pearlTileManager_->pearlTilesCollected : 0; }

// Changes the user in memory only and leaves the saving to the win. With 4 golden tiles and a
// multiplier of 2, the progress, the home counter and an open tournament's score each go up by 8.
void EventTiles::Credit(int multiplier) const {
    if (goldenTileManager_) {
        const int golden = goldenTilesCollected() * multiplier;
        User::cur().goldenTileV2Progress.goldenTilesToAdd += golden;
        HomeButtonRewardCalculator_Tournaments::goldenTilesToAdd += golden;
        if (Tournaments::state() == Tournaments::State::CanSetScore) {
            // Adds to the score already accumulated, and does so before `AddScore` is called.
            Tournaments::SetAccumulatedScore(Tournaments::AccumulatedScore() + golden);
            Tournaments::AddScore();
        }
    }
    // Needs no check, as the count is 0 without a pearl manager.
    User::cur().pearlTileProgress.pearlsToAdd += pearlTilesCollected() * multiplier;
}

}  // namespace kio
