#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/object/component.h"
#include "services/ads/mediation/amazon_ad_sdk.h"
#include "services/ads/mediation/unit_managers.h"

namespace kio {

/// The primary ad network. Its units note what the service reports, and a poll in each frame turns that into the
/// callbacks, so a reward is never paid while its ad is on screen.
class MaxAdSDK : public Component {
public:
    /// Raised once, when the first banner has loaded.
    Event<> OnBannerLoaded;

    /// Starts the service with the do-not-sell choice as it is now.
    void Init();

    bool IsRewardedReady() const { return rewarded_ && rewarded_->isReady(); }
    bool IsInterstitialReady() const { return interstitial_ && interstitial_->isReady(); }
    bool isBannerReady() const { return isBannerReady_; }
    bool isAdPlaying() const;

    void ShowRewarded(Action OnRewardReceived, Action OnRewardNotReceived);
    void ShowInterstitial(Action OnComplete);
    void ShowBanner();
    void HideBanner();
    void ShowMediationDebugger();

private:
    void OnMaxInitialized();
    void CheckAdStatuses();

    AdApis::AmazonAdSDK bidding_;
    // None until the service has started.
    std::optional<AdApis::BannerAdManager> banner_;
    std::optional<AdApis::RewardedAdManager> rewarded_;
    std::optional<AdApis::InterstitialAdManager> interstitial_;

    AdApis::RewardCallbacks rewardCallbacks_;
    Action interstitialCompletedAction_;
    bool isBannerReady_ = false;
};

}  // namespace kio
