/*
 * Plays the single-stage level of one calendar day, with an optional time limit. Starting it takes
 * a life, which only a win gives back. CountSecond handles one second of the clock and may put an
 * advertisement in front of it. When the time is up, OnDailyTimeOut first offers extra time and
 * only then lets the level be lost.
 */
#include "gameplay/modes/daily/daily.h"

#include <fmt/core.h>

#include "core/services/services.h"
#include "data/rules/ad_rules.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"

namespace kio {
namespace {

// What a player gets for continuing after the time has run out, as opposed to the extra time
// offered before the loss, whose length comes from the rules.
constexpr int kSecondsOfAContinue = 60;

}  // namespace

Task<> GameModeExecutor_Daily::StartLevel() {
    co_await GameModeExecutor::StartLevel();
    AnalyticsManager::LogCrashlytics("Initializing daily level " + User::cur().levelString());
    PlayStartSound();
    AnalyticsManager::LogFirebaseEventWithLevel("c_StartLevel");
    BeforeLevelStart();
    co_await StartFirstStage("Instantiating daily blocks", "Daily level initialized");
}

void GameModeExecutor_Daily::BeforeLevelStart() {
    // First, so that a bad file costs no life.
    const StageDailyData& stage = LevelLoader::GetLevelDaily(dailyYear, dailyMonth, dailyDay);
    // Replaces the whole list, so the level has exactly one stage.
    stages = {StageData{stage}};
    TakeLife();
    // A duration of 0 starts no countdown, and the level is played without a limit.
    if (stage.duration > 0) StartCountdown(stage.duration);
    LayOut(kTraySize);
    GenerateTileIndexes();
}

void GameModeExecutor_Daily::SetStageBar(int) {
    GameplayServices::stageBar->SetDaily(dailyMonth, dailyDay, timeLeftSec());
    GameplayServices::stageBar->timeBar->SetActive(isTimed());
}

Task<> GameModeExecutor_Daily::CountSecond() {
    // The counter is reset only after an advertisement has been shown. If one is due after 180
    // seconds but not ready, the check succeeds again at 181 and so on, until it is.
    const bool adIsDue = ++dailyTimePassedSinceLastInterstitial_ >= Rules::dailyRules.interstitialFreqSec();
    if (adIsDue && Services::adManager->IsInterstitialReady()) {
        SetGameState(GameState::Halted);
        co_await Services::adManager->ShowInterstitialAsync(false);
        co_await Rules::interstitialGoldRewardRules->GiveRewardIfEnabled();
        // Awaited before the counter is touched again, since the level may have changed during the
        // advertisement and the reward.
        co_await EndIfReplaced();
        dailyTimePassedSinceLastInterstitial_ = 0;
        // If play can't resume, the coroutine ends and this second isn't taken off the clock.
        if (!GameplayServices::gameManager->ResumeFromHalt()) co_return;
    }
    DecreaseTimer();
}

Task<> GameModeExecutor_Daily::OnDailyTimeOut() {
    // A true result means that play goes on, so neither the failure event nor the loss follows.
    if (co_await OfferExtraTime(Rules::rewardedRules->daily_level_extra_time_rewarded_enabled,
                                Rules::rewardedRules->daily_level_extra_time_rewarded_time_bonus,
                                "c_Rewarded_DailyLevelExtraTime")) {
        co_return;
    }
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail_timeout");
    LoseByTimeOut(Bind(this, [this] { GetMoreTime(kSecondsOfAContinue); }));
}

void GameModeExecutor_Daily::WinLevel() {
    // When MarkWon returns false, no coins are paid and no life is returned.
    if (!MarkWon()) return;
    AnalyticsManager::LogCrashlytics(fmt::format("level {} won", User::cur().levelString()));
    // A flat amount without a multiplier, used for both the credit and the panel.
    const int coins = Rules::gameEconomy->winRewardCoin;
    WinRewards::Give(RewardType::coin, coins);
    ReturnLife();
    AnalyticsManager::LogFirebaseEvent_LevelCompletion_Daily(dailyYear, dailyMonth, dailyDay);
    User::cur().AddCompletedDailyLevelToMonth(dailyYear, dailyMonth, dailyDay);
    // Comes after the coins, the life and the completed day, so that one save covers all three.
    User::SaveUser(false);
    OpenWinPanel(GameWinPanelCustomSettings{{{RewardType::coin, coins}}, true});
}

void GameModeExecutor_Daily::LoseLevel() {
    AnalyticsManager::LogCrashlytics(fmt::format("level {} lost", User::cur().levelString()));
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail");
    AnalyticsManager::LogPellucorEvent("c_fail_Daily",
                                       {"date", AnalyticsManager::DateDimension(dailyYear, dailyMonth, dailyDay)});
    // The loss is reported as a normal level. Only the event above carries the date.
    LoseByFullTray(LevelType::Normal);
}

}  // namespace kio
