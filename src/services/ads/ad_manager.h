#pragma once

#include "core/storage/persistent_values.h"
#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class MaxAdSDK;
namespace AdApis {
class AdmobAdSDK;
}

/// All the game knows of ads: `Services::adManager`. It asks the primary network first, and the backfill network
/// only when that has nothing ready. Until `Init` nothing is ready.
class AdManager : public Component {
public:
    enum class BannerStatus { None, Admob, Max, WaitingAd };

    Ref<MaxAdSDK> max;
    Ref<AdApis::AdmobAdSDK> admob;

    /// By the device's clock: when the last interstitial closed, and when the last rewarded ad paid out.
    PersistentDateTime lastInterstitialShowTime{"lastInterstitialShowTime", DateTime()};
    PersistentDateTime lastRewardedShowTime{"lastRewardedShowTime", DateTime()};
    int totalInterstitalsShownThisSession = 0;

    /// Starts both networks. For the consent manager, once.
    void Init();

    bool isRewardedReady() const;
    /// Exactly one of the callbacks runs, unless nothing is ready: then neither does.
    void ShowRewarded(Action OnRewarded = {}, Action OnNotRewarded = {});
    /// Whether the reward was earned; false at once when nothing is ready.
    Task<bool> ShowRewardedAsync();
    /// How long the win panel's multiplier rests after a rewarded ad.
    TimeSpan rewardedCap() const;
    int TotalRewardedWatched() const;
    void SetTotalRewardedWatched(int total);

    /// False once ads have been removed.
    bool IsInterstitialReady() const;
    bool IsInterstitialCapped() const;
    /// Takes no notice of the caps. `OnClosed` runs at once when nothing is ready.
    void ShowInterstitial(bool affectCounter, Action OnClosed = {});
    Task<> ShowInterstitialAsync(bool affectCounter);

    /// Shows a banner now, or the first that loads. It covers `kBannerHeight` canvas units at the bottom.
    void ShowBanner();
    void HideBanner();
    BannerStatus bannerStatus() const { return bannerStatus_; }
    static constexpr float kBannerHeight = 150;

    /// A full-screen ad is open, or closed less than three seconds ago.
    bool isAdPlaying() const;

    void OnCreate() override;

private:
    void ShowMaxBanner();
    void ShowAdmobBanner();
    void MaxBannerLoaded();
    void AdmobBannerLoaded();
    void OnRemovedAds();

    BannerStatus bannerStatus_ = BannerStatus::None;
};

/// The manager with its two networks.
Ref<AdManager> BuildAdManager(Object& parent);

}  // namespace kio
