/*
 * Runs the timed coin level on top of the numbered level's start and win. The base's start calls
 * the overrides here for the countdown and the faces; each match then adds a coin to
 * `collectedBonusCoin_`, and a full tray or a time-out may first offer a rewarded way to play on.
 * The win pays the collected coins and raises the played count, which picks the next background
 * and tile set.
 */
#include "gameplay/modes/journey/bonus.h"

#include "core/audio/audio_manager.h"
#include "core/designer/sprite_tables.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/utils/collections.h"
#include "data/rules/ad_rules.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/board/backgrounds/bg_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/hud/floating_reward_visual.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/modes/shared/faces.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "services/analytics/analytics_manager.h"
#include "ui/offers/rewarded_offers.h"

namespace kio {
namespace {

constexpr int kSeconds = 60;

// Raised only in `GiveExtraRewardsWinLevel`, so a level left unfinished comes back with the same
// background and tiles.
int PlayedCount() { return User::cur().bonusLevelData.playedBonusLevelCount; }

}  // namespace

Task<> GameModeExecutor_Bonus::SetBg() {
    return GameplayServices::bgManager->SetBg(UserBonusLevelData::GetBonusBgIndex(PlayedCount()), true);
}

void GameModeExecutor_Bonus::SetMusic() { Services::audioManager->CrossFadeMusic(AudioManager::MusicType::bonus, 1); }

void GameModeExecutor_Bonus::InitTimer() { StartCountdown(kSeconds); }

// With 4 sets, a played count of 5 gives 5 % 4 = 1, the second set. The table must hold at least
// one set, since the count is divided by its size.
const std::vector<Sprite>& GameModeExecutor_Bonus::TileLibrary() const {
    return bonusTiles->data[PlayedCount() % bonusTiles->data.size()].sprites;
}

void GameModeExecutor_Bonus::GenerateTileIndexes() {
    DealFaces(0, Faces::LibraryPool(GetUniqueTileCount(0), Utils::Count(TileLibrary())));
}

void GameModeExecutor_Bonus::SetStageBar(int) { GameplayServices::stageBar->SetBonus(kSeconds); }

void GameModeExecutor_Bonus::OnAfterMatchMade(const BlockList& matchedBlocks) {
    // Needs at least two matched blocks: the coin appears at the second, the middle one of a match
    // of three.
    coinPlusOnePrefab.Instantiate()->Init(1)->object().SetPosition(matchedBlocks[1]->object().position());
    GameplayServices::stageBar->UpdateBonusEarned(collectedBonusCoin_);
}

Task<> GameModeExecutor_Bonus::OfferOneMoreChance() {
    if (Rules::rewardedRules->bonus_level_one_more_chance_rewarded_enabled) {
        SetGameState(GameState::Halted);
        const bool watched =
            co_await oneMoreChanceRewardedPopupPrefab.Instantiate()->Open(Strings::Get("one_more_chance_text"));
        // Awaited before any state is touched, because the level may have been replaced while the
        // popup was open.
        co_await EndIfReplaced();
        if (watched) {
            AnalyticsManager::LogFirebaseEventWithLevel("c_fail_PlayOnWithRewarded");
            AnalyticsManager::LogPellucorEventWithLevel("c_Rewarded_BonusLevelPlayOn");
            co_return PlayOn();
        }
    }
    SetGameState(GameState::CompletingStage);
    GameplayServices::blocksManager->CheckStageEnd();
}

Task<> GameModeExecutor_Bonus::OnBonusTimeOut() {
    if (co_await OfferExtraTime(Rules::rewardedRules->bonus_level_extra_time_rewarded_enabled,
                                Rules::rewardedRules->bonus_level_extra_time_rewarded_time_bonus,
                                "c_Rewarded_BonusLevelExtraTime")) {
        co_return;
    }
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail_timeout");
    SetGameState(GameState::CompletedStage);
    WinLevel();
}

void GameModeExecutor_Bonus::WinLevel() {
    // The qualified call goes past this class's own `SetMusic`, which would start the bonus track
    // again.
    GameModeExecutor::SetMusic();
    GameModeExecutor_NormalBase::WinLevel();
}

// Leaves out `rewardMultiplier()`, which the base applies, so double rewards do not raise these
// coins.
int GameModeExecutor_Bonus::GiveCoinReward() {
    WinRewards::Give(RewardType::coin, Rules::gameEconomy->winRewardCoin);
    return Rules::gameEconomy->winRewardCoin;
}

void GameModeExecutor_Bonus::GiveExtraRewardsWinLevel() {
    // The same number that `BonusGold` has already given the panel.
    WinRewards::Give(RewardType::coin, collectedBonusCoin_);
    ++User::cur().bonusLevelData.playedBonusLevelCount;
}

}  // namespace kio
