/*
 * Adds event tiles and a first-attempt bonus to the numbered level: both are settled at the start,
 * the tiles are placed as stages are dealt, and the win pays them.
 */
#include "gameplay/modes/journey/normal_with_golden_tiles.h"

#include "data/rules/level_rules.h"
#include "data/user/user.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "services/analytics/analytics_manager.h"

namespace kio {
namespace {

constexpr int kFirstAttemptCoins = 5;

}  // namespace

void GameModeExecutor_NormalWithGoldenTiles::BeforeLevelStart() {
    // Before the base notes this level as played.
    isFirstAttemptBonusActive_ = Rules::firstAttemptRules->IsEnabled();
    GameModeExecutor_NormalBase::BeforeLevelStart();
    // `tiles[1]` holds the second stage's faces only after the base has dealt them.
    eventTiles.Choose(object(), tiles[1], User::cur().level());
}

void GameModeExecutor_NormalWithGoldenTiles::InstantiateBlocks(int stage) {
    // The blocks must exist before special ones are marked among them.
    GameModeExecutor_NormalBase::InstantiateBlocks(stage);
    eventTiles.OnStageDealt(stage);
}

int GameModeExecutor_NormalWithGoldenTiles::BonusGold() const {
    return isFirstAttemptBonusActive_ ? kFirstAttemptCoins : 0;
}

void GameModeExecutor_NormalWithGoldenTiles::GiveExtraRewardsWinLevel() {
    // Runs before `WinLevel` saves, so the credits share its save.
    eventTiles.Credit(rewardMultiplier());
    WinRewards::ScoreInEvents(rewardMultiplier());
    if (!isFirstAttemptBonusActive_) return;
    WinRewards::Give(RewardType::coin, kFirstAttemptCoins);
    AnalyticsManager::LogFirebaseEvent("c_FirstAttempt_Bonus_Claim");
}

}  // namespace kio
