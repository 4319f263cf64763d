/*
 * Carries a challenge level from its start to its payout or loss. BeforeLevelStart uses up the
 * challenge, loads its stages, lays out the tray and deals, and only then does the first stage
 * begin. The reward flag and the challenge number stored there serve the rest of the level: the
 * first scales the coins, the pass progress and the event rewards, the second goes into the
 * analytics.
 */
#include "gameplay/modes/challenge/challenge_level.h"

#include <fmt/core.h>

#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "services/analytics/analytics_manager.h"

namespace kio {

int GameModeExecutor_ChallengeLevel::nextLevel() { return User::cur().level(); }

int GameModeExecutor_ChallengeLevel::rewardMultiplier() const {
    // Uses the flag stored at the start of the level instead of asking again at the win.
    return UserRewardMultiplierData::GetMultiplier(wasDoubleRewadsActive_, LevelType::Challenge);
}

Task<> GameModeExecutor_ChallengeLevel::StartLevel() {
    co_await GameModeExecutor::StartLevel();
    BeforeLevelStart();
    // Has to follow BeforeLevelStart, which sets the challenge number that these events carry.
    SendStartEvents();
    co_await StartFirstStage();
}

void GameModeExecutor_ChallengeLevel::BeforeLevelStart() {
    wasDoubleRewadsActive_ = WinRewards::LatchDoubleRewards();
    // Used up even if its file is bad, or it would stand in front of the journey for ever.
    UserChallengeLevelData& challenges = User::cur().challengeLevelData;
    challenges.SetLastLevelPlayedChallenge(nextLevel());
    // The post-increment keeps the old index for this level: at index 4 the player's data moves on
    // to 5, while the level number and the event tiles are still chosen by 4.
    const int challengesBefore = challenges.challengeLevelIndex++;
    challengeLevelId_ = UserChallengeLevelData::GetChallengeLevelId(challengesBefore);

    SetStagesOf(LevelLoader::GetLevelAt(fmt::format("LevelsChallenge/level_challenge_{}", challengeLevelId_)));
    LayOut(PreboostedTraySize());
    GenerateTileIndexes();
    // Reads the second stage's deal, so it must come after GenerateTileIndexes, and the level
    // needs at least two stages.
    eventTiles.Choose(object(), tiles[1], challengesBefore);
}

void GameModeExecutor_ChallengeLevel::SendStartEvents() const {
    AnalyticsManager::LogCrashlytics("Initializing challenge level " + User::cur().levelString());
    PlayStartSound();
    LogEvent("c_StartLevel_Challenge");
    AnalyticsManager::LogPellucorEventWithLevel("c_StartLevel_Challenge");
}

void GameModeExecutor_ChallengeLevel::LogEvent(std::string_view name) const {
    using AnalyticsManager::FourDigits;
    AnalyticsManager::LogFirebaseEventWithParameters(
        name, {"level", FourDigits(nextLevel()), "challenge_level_id", FourDigits(challengeLevelId_)});
}

void GameModeExecutor_ChallengeLevel::InstantiateBlocks(int stage) {
    StagedExecutor::InstantiateBlocks(stage);
    // Comes after the base class, so that the stage's blocks exist when the event tiles are told
    // of it.
    eventTiles.OnStageDealt(stage);
}

void GameModeExecutor_ChallengeLevel::SetStageBar(int stage) {
    GameplayServices::stageBar->SetCustomTitle("challenge", stage, stageCount());
}

void GameModeExecutor_ChallengeLevel::WinLevel() {
    // Guards the payout: when MarkWon returns false, nothing below is credited or logged.
    if (!MarkWon()) return;
    const int multiplier = rewardMultiplier();
    GameWinPanelSettings panel;
    // The same product is credited and shown, so the panel can't differ from the payout. A base of
    // 20 coins with a multiplier of 2 gives 40.
    panel.coinAmount = Rules::gameEconomy->winRewardCoin * multiplier;
    WinRewards::Give(RewardType::coin, panel.coinAmount);
    WinRewards::AdvanceKioPass(multiplier);
    GiveExtraRewardsWinLevel();
    // Takes the panel as well, so it must run before the panel is opened.
    WinRewards::AdvanceChests(panel);

    AnalyticsManager::LogFirebaseEvent_LevelCompletion_Challenge(nextLevel(), challengeLevelId_);
    LogEvent("c_ChallengeLevel_Success");
    panel.showContinueButton = WinRewards::OffersContinue();
    panel.pathOfSuccessValue = User::cur().pathOfSuccessProgress.value;
    panel.isBonusLevel = IsBonus();
    panel.bonusLevelCoin = BonusCollected();
    // Saved once, after all the rewards are credited and before the panel opens.
    User::SaveUser(false);
    OpenWinPanel(panel);
}

void GameModeExecutor_ChallengeLevel::GiveExtraRewardsWinLevel() const {
    eventTiles.Credit(rewardMultiplier());
    WinRewards::ScoreInEvents(rewardMultiplier());
}

void GameModeExecutor_ChallengeLevel::LoseLevel() {
    LogEvent("c_ChallengeLevel_Fail");
    AnalyticsManager::LogPellucorEvent("c_ChallengeLevel_Fail",
                                       {"level", nextLevel(), "challenge_level_id", challengeLevelId_});
    LoseByFullTray(LevelType::Challenge);
}

}  // namespace kio
