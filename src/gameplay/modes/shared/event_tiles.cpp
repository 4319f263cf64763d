#include "gameplay/modes/shared/event_tiles.h"

#include "cloud/events/score_events.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/special_tiles/golden_tiles.h"
#include "gameplay/board/special_tiles/pearl_tiles.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

void EventTiles::Choose(Object& owner, std::vector<int>& secondStageFaces) {
    User& user = User::cur();
    if (secondStageFaces.empty() || user.level() % 2 == 0) return;
    if (user.pearlTileProgress.eventData.isActive()) {
        pearlTileManager_ = Instantiate(BuildPearlTileManager, owner)->Init(secondStageFaces);
    }
    if (user.goldenTileV2Progress.eventData.isActive()) {
        goldenTileManager_ = Instantiate(BuildGoldenTileManager, owner)->Init(secondStageFaces);
    }
}

void EventTiles::OnStageDealt(int stage) const {
    if (stage == 0) return;
    if (goldenTileManager_) {
        goldenTileManager_->SetGoldenTiles();
    } else if (pearlTileManager_) {
        pearlTileManager_->SetPearlTiles();
    }
}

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

void EventTiles::Credit(int multiplier) const {
    if (goldenTileManager_) {
        const int golden = goldenTilesCollected() * multiplier;
        User::cur().goldenTileV2Progress.goldenTilesToAdd += golden;
        if (Tournaments::state() == Tournaments::State::CanSetScore) {
            Tournaments::SetAccumulatedScore(Tournaments::AccumulatedScore() + golden);
            Tournaments::AddScore();
        }
    }
    User::cur().pearlTileProgress.pearlsToAdd += pearlTilesCollected() * multiplier;
}

}  // namespace kio
