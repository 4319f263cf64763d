#pragma once

#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "services/ads/backfill/backfill_units.h"

namespace kio::AdApis {

/// The backfill ad network: a banner, three rewarded units held side by side, and an interstitial. Unlike the
/// primary network it pays a reward the moment the service reports it.
class AdmobAdSDK : public Component {
public:
    using Banner = BackfillBanner;
    using Rewarded = BackfillUnit;
    using Interstitial = BackfillUnit;

    Event<> OnBannerLoaded;

    void Init();

    bool isBannerReady() const { return banner_ && banner_->isReady(); }
    bool isRewardedReady() const { return FirstReadyRewarded() != nullptr; }
    bool isInterstitialReady() const { return interstitial_ && interstitial_->isReady(); }
    bool isAdPlaying() const;

    void ShowRewarded(Action OnRewardReceived, Action OnRewardNotReceived);
    void ShowInterstitial(Action OnClosed);
    void ShowBanner();
    void HideBanner();

private:
    void OnInitialize();
    Rewarded* FirstReadyRewarded() const;

    // None until the service has started.
    std::unique_ptr<Banner> banner_;
    std::vector<std::unique_ptr<Rewarded>> rewarded_;
    std::unique_ptr<Interstitial> interstitial_;

    RewardCallbacks rewardCallbacks_;
    Action onInterstitialClosedAction_;
};

}  // namespace kio::AdApis
