#include "gameplay/modes/shared/event_tiles.h"

#include "cloud/events/score_events.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

void EventTiles::Choose(Object&, std::vector<int>& secondStageFaces) {
    User& user = User::cur();
    if (secondStageFaces.empty() || user.level() % 2 == 0) return;
    isGoldenLevel_ = user.goldenTileV2Progress.eventData.isActive();
}

void EventTiles::OnStageDealt(Object&, int, const std::vector<int>&) {}

std::vector<int> EventTiles::NormalFaces() const {
    std::vector<int> faces;
    for (const auto& block : GameModeExecutor::allBlocks()) {
        const TileData& data = block->tileData;
        const bool special = isGoldenLevel_ ? data.isGolden : data.tileIndex == TileFace::kPearl;
        if (!special && !Utils::ContainsItem(faces, data.tileIndex)) faces.push_back(data.tileIndex);
    }
    return faces;
}

int EventTiles::goldenTilesCollected() const { return 0; }

int EventTiles::pearlTilesCollected() const { return 0; }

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
