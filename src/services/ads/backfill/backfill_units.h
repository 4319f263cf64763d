// The ad units of the backfill network. Each starts loading when it is made.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "services/ads/full_screen_unit.h"

namespace kio::AdApis {

class BackfillBanner : public Tracked {
public:
    /// Raised by the first load and by every refresh.
    Event<> OnBannerLoaded;

    explicit BackfillBanner(const std::string& adUnitId);

    bool isReady() const { return isReady_; }
    void Show();
    void Hide();

private:
    void OnLoaded(const ServiceError& error);

    std::shared_ptr<BackfillService::BannerView> bannerView_;
    bool isShowing_ = false;
    bool isReady_ = false;
};

/// A rewarded or an interstitial unit.
class BackfillUnit : public FullScreenUnit {
public:
    struct Breadcrumbs;

    /// Once for each show: true the moment a reward is reported, which is while the ad is still on screen; otherwise
    /// false when it closes or fails.
    Event<bool> OnOutcome;

    BackfillUnit(Ref<Component> owner, AdFormat adFormat, std::string unitId);

    bool isReady() const { return ad_ && ad_->CanShow(); }
    /// An error from the service counts as a failure to display, and is then thrown on.
    void Show();

private:
    void Load();
    void OnLoaded(const std::shared_ptr<BackfillService::FullScreenAd>& ad, const std::string& error);
    void OnRewardEarned();
    void OnClosed();
    void OnFailed(const std::string& error);
    void Settle(bool rewarded);

    const Breadcrumbs& breadcrumbs_;
    std::shared_ptr<BackfillService::FullScreenAd> ad_;
    bool awaitsOutcome_ = false;
};

}  // namespace kio::AdApis
