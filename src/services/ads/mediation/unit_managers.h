// The three ad units of the primary network. Each sets itself up, and starts loading, when it is made.
#pragma once

#include "services/ads/full_screen_unit.h"

namespace kio::AdApis {

class BannerAdManager : public Tracked {
public:
    explicit BannerAdManager(std::string unitId);

    /// Errors are swallowed.
    static void CreateBanner(const std::string& bannerId);

    bool isBannerLoaded() const { return isBannerLoaded_; }
    void ShowBanner();
    void HideBanner();

private:
    void OnEvent(const MediationService::AdEvent& event);

    std::string bannerAdId_;
    bool isBannerLoaded_ = false;
    bool isShowing_ = false;
};

class MediationUnit : public FullScreenUnit {
public:
    struct Breadcrumbs;

    virtual ~MediationUnit() = default;
    bool isReady() const;

protected:
    MediationUnit(Ref<Component> owner, AdFormat adFormat, std::string unitId, const Breadcrumbs& breadcrumbs);

    /// An error from the service counts as a failure to display.
    void Show();
    virtual void OnRewardReceived() {}
    virtual void OnShowEnded(bool displayed) = 0;

private:
    Task<> Load();
    void OnEvent(const MediationService::AdEvent& event);
    void OnDisplayFailed(const std::string& error);

    const Breadcrumbs& breadcrumbs_;
};

/// Pays only once the ad has closed.
class RewardedAdManager : public MediationUnit {
public:
    enum class RewardWatchStatus { Idle, Watching, RewardGivenWaitingForClose, RewardNotGiven, RewardGiven };

    RewardWatchStatus rewardWatchStatus = RewardWatchStatus::Idle;

    RewardedAdManager(Ref<Component> owner, std::string unitId);

    /// Errors are swallowed.
    static void LoadRewardedInThread(const std::string& rewardedId);
    void ShowRewarded();

private:
    void OnRewardReceived() override;
    void OnShowEnded(bool displayed) override;
};

class InterstitialAdManager : public MediationUnit {
public:
    bool isInterstitialCompleted = false;

    InterstitialAdManager(Ref<Component> owner, std::string unitId);

    /// Errors are swallowed.
    static void LoadInterstitialInThread(const std::string& interstitialAdId);
    void ShowInterstitial() { Show(); }

private:
    void OnShowEnded(bool) override { isInterstitialCompleted = true; }
};

}  // namespace kio::AdApis
