#pragma once

#include "gameplay/modes/journey/normal_base.h"
#include "gameplay/modes/shared/event_tiles.h"

namespace kio {

/// Every ordinary journey level: it takes part in the running events, and may pay for a win at the first attempt.
class GameModeExecutor_NormalWithGoldenTiles : public GameModeExecutor_NormalBase {
public:
    EventTiles eventTiles;

    std::vector<int> ProvideNormalTileIndexes() const override { return eventTiles.NormalFaces(); }
    int GetCollectedGoldenTiles() const override { return eventTiles.goldenTilesCollected() * rewardMultiplier(); }
    int GetCollectedPearlTiles() const override { return eventTiles.pearlTilesCollected() * rewardMultiplier(); }
    bool IsFirstAttemptBonusActive() const override { return isFirstAttemptBonusActive_; }

private:
    void BeforeLevelStart() override;
    void InstantiateBlocks(int stage) override;
    void GiveExtraRewardsWinLevel() override;
    int BonusGold() const override;
    int BonusLotus() const override { return 0; }

    bool isFirstAttemptBonusActive_ = false;
};

}  // namespace kio
