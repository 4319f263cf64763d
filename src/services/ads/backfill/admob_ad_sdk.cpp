/*
 * Runs the backfill network's units and routes their outcomes to the callbacks of the current
 * show. The units are made only once the service has started, so until then the readiness checks
 * say no and the show and hide calls do nothing. A show stores its callbacks first and then starts
 * a unit, whose `OnOutcome` later runs and clears them.
 */
#include "services/ads/backfill/admob_ad_sdk.h"

#include <algorithm>
#include <utility>

#include "services/analytics/analytics_manager.h"
#include "services/on_main_thread.h"

namespace kio::AdApis {

void AdmobAdSDK::Init() {
    AnalyticsManager::LogCrashlytics("Initializing AdmobAdSDK");
    BackfillService::Get().RaiseAdEventsOnMainThread();
    BackfillService::Get().Start(OnMainThread(this, &AdmobAdSDK::OnInitialize));
}

void AdmobAdSDK::OnInitialize() {
    AnalyticsManager::LogCrashlytics("AdmobAdSDK initialized");
    banner_ = std::make_unique<Banner>(AdSetting("backfill", "banner"));
    banner_->OnBannerLoaded.Add(this, [this] { OnBannerLoaded(); });

    for (const char* name : {"rewarded", "rewarded2", "rewarded3"}) {
        rewarded_.push_back(std::make_unique<Rewarded>(this, AdFormat::Rewarded, AdSetting("backfill", name)));
        // All three units share one pair of callbacks, so one rewarded show can be pending at a
        // time.
        rewarded_.back()->OnOutcome.Add(this, [this](bool rewarded) { rewardCallbacks_.Run(rewarded); });
    }

    interstitial_ = std::make_unique<Interstitial>(this, AdFormat::Interstitial, AdSetting("backfill", "interstitial"));
    interstitial_->OnOutcome.Add(this, [this] {
        // The outcome's value is ignored: a close and a failed show both end the interstitial. The
        // action is taken out before it runs, so it can start another show without its new action
        // being wiped.
        if (const Action closed = std::exchange(onInterstitialClosedAction_, {})) closed();
    });
}

// Units are tried in the order they were made: while the first reloads, a ready second one is
// used. The pointer stays owned by `rewarded_`.
AdmobAdSDK::Rewarded* AdmobAdSDK::FirstReadyRewarded() const {
    const auto unit = std::ranges::find_if(rewarded_, &Rewarded::isReady);
    return unit == rewarded_.end() ? nullptr : unit->get();
}

bool AdmobAdSDK::isAdPlaying() const {
    return std::ranges::any_of(rewarded_, &Rewarded::isAdPlaying) || (interstitial_ && interstitial_->isAdPlaying());
}

void AdmobAdSDK::ShowRewarded(Action OnRewardReceived, Action OnRewardNotReceived) {
    // Stored before the show, because a unit that fails at once settles through these callbacks
    // inside `Show`.
    rewardCallbacks_ = {std::move(OnRewardReceived), std::move(OnRewardNotReceived)};
    if (Rewarded* unit = FirstReadyRewarded()) unit->Show();
}

void AdmobAdSDK::ShowInterstitial(Action OnClosed) {
    onInterstitialClosedAction_ = std::move(OnClosed);
    if (interstitial_) interstitial_->Show();
}

void AdmobAdSDK::ShowBanner() {
    if (banner_) banner_->Show();
}

void AdmobAdSDK::HideBanner() {
    if (banner_) banner_->Hide();
}

}  // namespace kio::AdApis
