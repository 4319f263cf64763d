// The part of `GameModeExecutor_NormalBase` that wins and loses a level.

#include <fmt/core.h>

#include "cloud/events/bunny_race.h"
#include "cloud/events/waters_path.h"
#include "cloud/teams/teams_manager.h"
#include "core/log/jvx_debug.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/rules.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "events/star/star_event.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/journey/normal_base.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "platform/outside/attribution_service.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"
#include "services/attribution/adjust_manager.h"

namespace kio {
namespace {

// A chest falls on streak values 3, 6, 9 and so on.
constexpr int kWinsPerStreakChest = 3;

// The start of the level called `WatersPath::Fail()`, so the path is activated again before the
// new level is set on it.
Task<> ApplyWatersPath() {
    co_await WatersPath::Activate();
    co_await WatersPath::SetLevel();
}

}  // namespace

// Uses the flag latched at the start, so double rewards that begin or end during play do not
// change what this level pays.
int GameModeExecutor_NormalBase::rewardMultiplier() const {
    return UserRewardMultiplierData::GetMultiplier(wasDoubleRewadsActive_, curLevel_);
}

// Credits the win in memory, fills the panel's settings on the way, saves once, and only then
// tells the races and opens the panel. `curLevel_` stays the won level throughout, while the
// user's level moves on halfway.
void GameModeExecutor_NormalBase::WinLevel() {
    // A second call must stop here, or it would pay the rewards and raise the level again.
    if (!MarkWon()) return;
    AnalyticsManager::LogCrashlytics(fmt::format("level {} won", User::GetLevelString(curLevel_)));
    User& user = User::cur();

    GameWinPanelSettings panel;
    panel.lotusAmount = Rules::gameEconomy->winRewardLotus;
    WinRewards::Give(RewardType::lotus, panel.lotusAmount);
    // The override answers what it credited, so the panel shows the amount that was really paid.
    panel.coinAmount = GiveCoinReward();
    GiveKioPassReward();
    ReturnLife();
    WinRewards::AdvanceChests(panel);
    // Before the streak, whose chest's star judges the star event's milestones by the time played with this level.
    user.totalGameplayPlayDuration += AnalyticsLevelCompletionEventTracker::timePassedPerLevel;
    AdvancePathOfSuccess(panel);

    AnalyticsManager::LogLevelCompletionEvent_Normal(curLevel_);
    // The tracker is reset only after its time has gone into the user's total and the completion
    // event has been logged.
    AnalyticsLevelCompletionEventTracker::ResetTotalData();
    SendAdjustEvent();
    AnalyticsManager::LogAdjustS2SLevelProgress(curLevel_);

    const LevelType type = User::GetLevelType();
    panel.showRewardedButton = type == LevelType::Normal || type == LevelType::Bonus;
    panel.showContinueButton = WinRewards::OffersContinue();
    panel.showRateUs = Rules::general.ShowRateUs(curLevel_);
    panel.isBonusLevel = IsBonus();
    panel.bonusLevelCoin = BonusGold();

    // From here `User::cur().level()` is the next level, so an override of
    // `GiveExtraRewardsWinLevel` must not take it for the won one.
    user.SetLevel(user.level() + 1);
    // The next start raises this to 1, so a first attempt counts as one start, not zero.
    totalRetriesSameLevel.SetValue(0);
    // In the save with the rest of the win, so that ending the game on the panel loses none of it.
    GiveExtraRewardsWinLevel();
    User::SaveUser(false);

    TellRaces();
    OpenWinPanel(panel);
}

int GameModeExecutor_NormalBase::GiveCoinReward() {
    const int coins = Rules::gameEconomy->winRewardCoin * rewardMultiplier();
    WinRewards::Give(RewardType::coin, coins);
    return coins;
}

void GameModeExecutor_NormalBase::GiveKioPassReward() { WinRewards::AdvanceKioPass(rewardMultiplier()); }

// Puts back the streak that the start set to zero, one higher, together with its claimed chests. A
// latched value of 5 becomes 6, and 6 % 3 = 0 pays a chest; a latched 4 becomes 5 and pays none.
void GameModeExecutor_NormalBase::AdvancePathOfSuccess(GameWinPanelSettings& panel) const {
    panel.showPathOfSuccess = Rules::pathOfSuccessRules->canShow();
    if (!panel.showPathOfSuccess) return;

    UserPathOfSuccessProgress& streak = User::cur().pathOfSuccessProgress;
    streak.SetValue(pathOfSuccessLastValue_ + 1);
    streak.claimedRewards = pathOfSuccessLastClaimedCount_;
    panel.pathOfSuccessValue = streak.value;
    if (streak.value <= 0 || streak.value % kWinsPerStreakChest != 0) return;

    // Credited as the level chest's coins are, to fly home with the win's.
    panel.pathOfSuccessReward = streak.GetGoldReward();
    WinRewards::Give(RewardType::coin, panel.pathOfSuccessReward);
    ++streak.claimedRewards;
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_path_of_success_rewards_claimed", "amount",
                                                       ++streak.claimedRewardsTotal);
    // With the chest and in the same save, so that a star is never lost nor paid twice, whenever the game ends.
    StarEvent::AddStar();
}

// Relies on `WinLevel` having added this level's time to the total, since the minutes below are
// judged with it.
void GameModeExecutor_NormalBase::SendAdjustEvent() const {
    if (AdjustManager::ShouldSendAdjustLevelCompleteEvent()) {
        AnalyticsManager::TrackAdjustEvent({Settings::Get("attribution")["levelCompleteEventToken"].AsString(),
                                            {{"level_complete", AnalyticsManager::FourDigits(curLevel_)}}});
    }

    // Whole minutes, rounded down: 119 seconds count as 1, which is too few for an event that asks
    // for 2.
    const int minutes = User::cur().totalGameplayPlayDuration / 60;
    for (const AdjustEventData& event : Rules::general.adjustLevelReachEvents()) {
        // The level must match exactly, and the stored key keeps an event from being sent twice.
        if (event.levelReq() != curLevel_ || Prefs::HasKey(event.playerPrefsKey)) continue;
        if (minutes < event.minReq) {
            JVXDebug::LogError(
                fmt::format("ADJUST EVENT TRIED TO SEND BUT TIME PASSED IS {0}M. WhICH IS LOWER THAN {1}M!", minutes,
                            event.minReq));
            continue;
        }
        // Stored before the event is sent, so ending the game in between can lose the event but
        // not repeat it.
        Prefs::SetInt(event.playerPrefsKey, 1);
        Prefs::Save();
        AnalyticsManager::TrackAdjustEvent({event.eventKey});
    }
}

// Called after the level has been raised and saved, so the team is given the new level.
void GameModeExecutor_NormalBase::TellRaces() const {
    if (BunnyRace::state() == BunnyRace::State::Active) BunnyRace::SetCurLevel();
    if (TeamsManager::state() == TeamsManager::State::HasTeam) TeamsManager::SetLevel(User::cur().level());
    // Goes by the flag from the start, as the path itself was failed there. The task is not
    // awaited, so the win panel does not wait for it.
    if (wasWatersPathActive_) ApplyWatersPath();
}

// Takes nothing from the player, because `BeforeLevelStart` has already taken the life and the
// streak.
void GameModeExecutor_NormalBase::LoseLevel() {
    AnalyticsManager::LogCrashlytics(fmt::format("level {} lost", curLevel_));
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail");
    AnalyticsManager::LogPellucorEvent("c_fail", {"level", curLevel_, "level_id", Rules::GetLevelId(curLevel_)});
    LoseByFullTray(User::GetLevelType(curLevel_));
}

void GameModeExecutor_NormalBase::OnTimeOut() {
    AnalyticsManager::LogFirebaseEventWithLevel("c_fail_timeout");
    LoseByTimeOut(Bind(this, [this] { GetMoreTime(Rules::levelDurationRules->extra_time_on_playon); }));
    // Comes after `LoseByTimeOut`, which sets `LostGame` itself, so `Halted` is the state that
    // replaces it.
    SetGameState(GameState::Halted);
}

}  // namespace kio
