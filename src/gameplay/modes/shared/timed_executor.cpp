/*
 * Adds a life at stake and an optional countdown to a staged level. A one-second timer drives
 * `OnSecondPlayed`, but not while input is prevented, so the countdown stands still then. At zero
 * the mode's `OnTimeOut` decides what follows, and `OfferExtraTime` can put seconds back through
 * `GetMoreTime`.
 */
#include "gameplay/modes/shared/timed_executor.h"

#include <algorithm>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/offers/rewarded_offers.h"

namespace kio {

void TimedExecutor::OnCreate() {
    TimerManager::OneSecondStatic.Add(this, [this] {
        if (!GameplayServices::gameManager->preventInput()) OnSecondPlayed();
    });
}

void TimedExecutor::TakeLife() {
    User& user = User::cur();
    user.AddLifes(-1);
    // Remembered so that `ReturnLife` gives the bonus slot back only if one was taken; it clears
    // the flag as it does so.
    usedBonusLife_ = user.bonusLifes > 0;
    if (usedBonusLife_) --user.bonusLifes;
}

void TimedExecutor::ReturnLife() {
    // The slot first, or the life would not fit.
    if (std::exchange(usedBonusLife_, false)) ++User::cur().bonusLifes;
    User::cur().AddLifes(1);
}

void TimedExecutor::StartCountdown(int seconds) {
    isTimed_ = true;
    timeLeftSec_ = seconds;
}

void TimedExecutor::DecreaseTimer() {
    if (!isTimed_) return;
    // Held at 0, so that the bar shows no negative time.
    timeLeftSec_ = std::max(timeLeftSec_ - 1, 0);
    GameplayServices::stageBar->UpdateTimerText(timeLeftSec_);
    if (timeLeftSec_ == 0) OnTimeOut();
}

void TimedExecutor::GetMoreTime(int seconds) {
    timeLeftSec_ += seconds;
    GameplayServices::stageBar->UpdateTimerText(timeLeftSec_);
    ResumePlay();
}

Task<bool> TimedExecutor::OfferExtraTime(bool enabled, std::vector<int> offers, std::string analyticsEvent) {
    // The count of watched ads is also the index of the next offer. With offers of 60 and 30, the
    // first ad brings 60 seconds, the second 30, and a third call returns false without halting
    // play.
    if (!enabled || !Services::adManager->isRewardedReady() || rewardedWatchCount_ >= Utils::Count(offers)) {
        co_return false;
    }
    SetGameState(GameState::Halted);
    AudioManagerExtension::Play(GameplayServices::gameplaySettings().loseAudio);
    const int seconds = offers[rewardedWatchCount_];
    const bool watched =
        co_await timeUpRewardedPopupPrefab.Instantiate()->Open(Strings::Format("extra_time_text", seconds));
    co_await EndIfReplaced();
    // Play is still halted here, unlike after the early return above, and the refused offer stays
    // next in line.
    if (!watched) co_return false;

    AnalyticsManager::LogFirebaseEventWithLevel(analyticsEvent);
    AnalyticsManager::LogPellucorEventWithLevel(analyticsEvent);
    ++rewardedWatchCount_;
    GetMoreTime(seconds);
    co_return true;
}

}  // namespace kio
