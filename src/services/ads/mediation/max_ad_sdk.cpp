/*
 * Runs the primary network through the mediation service and turns its units' state into
 * callbacks. `Init` starts the service, and `OnMaxInitialized` then makes the units and subscribes
 * to the timer. Show calls only store callbacks and start a unit; `CheckAdStatuses` polls the
 * units on each tick and runs what was stored.
 */
#include "services/ads/mediation/max_ad_sdk.h"

#include <utility>

#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/consent/orvel_gdpr_manager.h"
#include "services/on_main_thread.h"

namespace kio {

void MaxAdSDK::Init() {
    AnalyticsManager::LogCrashlytics("Initializing MaxAdSDK");
    MediationService::Get().Start({.creativeDebugger = false,
                                   .verboseLogging = false,
                                   .hasUserConsent = OrvelGdprManager::HasUserConsent(),
                                   .doNotSell = OrvelGdprManager::IsDoNotSell()},
                                  OnMainThread(this, &MaxAdSDK::OnMaxInitialized));
}

void MaxAdSDK::OnMaxInitialized() {
    AnalyticsManager::LogCrashlytics("MaxAdSDK initialized");
    const std::string bannerId = AdApis::AdSetting("mediation", "banner");
    const std::string rewardedId = AdApis::AdSetting("mediation", "rewarded");
    const std::string interstitialId = AdApis::AdSetting("mediation", "interstitial");

    // Not awaited, so a slow bidding service does not hold up the units below. The three
    // identifiers are all strings, so the compiler would not notice a swapped order.
    bidding_.Init(rewardedId, bannerId, interstitialId);
    banner_.emplace(bannerId);
    rewarded_.emplace(this, rewardedId);
    interstitial_.emplace(this, interstitialId);
    // Subscribed last, because `CheckAdStatuses` uses all three units without checking that they
    // exist.
    Services::timer->OneTick.Add(this, &MaxAdSDK::CheckAdStatuses);
}

bool MaxAdSDK::isAdPlaying() const {
    return (rewarded_ && rewarded_->isAdPlaying()) || (interstitial_ && interstitial_->isAdPlaying());
}

void MaxAdSDK::ShowRewarded(Action OnRewardReceived, Action OnRewardNotReceived) {
    rewardCallbacks_ = {std::move(OnRewardReceived), std::move(OnRewardNotReceived)};
    if (rewarded_) rewarded_->ShowRewarded();
}

void MaxAdSDK::ShowInterstitial(Action OnComplete) {
    interstitialCompletedAction_ = std::move(OnComplete);
    if (interstitial_) interstitial_->ShowInterstitial();
}

void MaxAdSDK::ShowBanner() {
    if (banner_) banner_->ShowBanner();
}

void MaxAdSDK::HideBanner() {
    if (banner_) banner_->HideBanner();
}

void MaxAdSDK::ShowMediationDebugger() { MediationService::Get().ShowMediationDebugger(); }

void MaxAdSDK::CheckAdStatuses() {
    using Status = AdApis::RewardedAdManager::RewardWatchStatus;
    // A reference, so that the exchange below resets the unit's own field.
    Status& status = rewarded_->rewardWatchStatus;
    if (status == Status::RewardGiven || status == Status::RewardNotGiven) {
        // The status is back to Idle before the callback runs: the next tick cannot pay again, and
        // a show started by the callback keeps its own status.
        rewardCallbacks_.Run(std::exchange(status, Status::Idle) == Status::RewardGiven);
    }

    // Compares with the last tick, so the event marks a change and is not raised on every tick.
    // The copy is updated first, so handlers see the new state.
    if (isBannerReady_ != banner_->isBannerLoaded()) {
        isBannerReady_ = banner_->isBannerLoaded();
        OnBannerLoaded();
    }

    // Flag and action are both taken before the call, so the action runs once and may start the
    // next interstitial.
    if (std::exchange(interstitial_->isInterstitialCompleted, false)) {
        if (const Action completed = std::exchange(interstitialCompletedAction_, {})) completed();
    }
}

}  // namespace kio
