#pragma once

#include <string_view>

#include "gameplay/modes/shared/event_tiles.h"
#include "gameplay/modes/shared/staged_executor.h"

namespace kio {

/// A richly paid extra level in front of a journey level. It is used up as it starts, costs no life, and leaves the
/// player's level as it is.
class GameModeExecutor_ChallengeLevel : public StagedExecutor {
public:
    EventTiles eventTiles;

    /// The journey level that this stands in front of.
    static int nextLevel();

    Task<> StartLevel() override;
    void WinLevel() override;
    void LoseLevel() override;

    std::vector<int> ProvideNormalTileIndexes() const override { return eventTiles.NormalFaces(); }
    int GetCollectedGoldenTiles() const override { return eventTiles.goldenTilesCollected() * rewardMultiplier(); }
    int GetCollectedPearlTiles() const override { return eventTiles.pearlTilesCollected() * rewardMultiplier(); }

private:
    int rewardMultiplier() const;
    void BeforeLevelStart();
    void SendStartEvents() const;
    void InstantiateBlocks(int stage) override;
    void SetStageBar(int stage) override;
    void GiveExtraRewardsWinLevel() const;
    static bool IsBonus() { return false; }
    static int BonusCollected() { return 0; }
    /// With the player's level and this challenge's number.
    void LogEvent(std::string_view name) const;

    bool wasDoubleRewadsActive_ = false;
    int challengeLevelId_ = 0;
};

}  // namespace kio
