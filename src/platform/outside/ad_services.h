// The primary ad network, the one that fills its gaps, and the bidder that takes part in the first one's auctions.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/math/color.h"
#include "platform/outside/outside_service.h"

namespace kio {

enum class AdFormat { Banner, Rewarded, Interstitial };

/// Every callback may arrive on any thread, and any call may throw.
class MediationService : public OutsideService<MediationService> {
public:
    struct AdEvent {
        enum class Type {
            Loaded,
            LoadFailed,
            Displayed,
            DisplayFailed,
            Clicked,
            RevenuePaid,
            ReceivedReward,
            Hidden,
            Expanded,
            Collapsed,
        };

        Type type = Type::Loaded;
        std::string error = {};
        std::string networkName = {};
        std::string adUnitId = {};
        std::string adFormat = {};
        /// In US dollars.
        double revenue = 0;
    };

    struct Config {
        bool creativeDebugger = false;
        bool verboseLogging = false;
        bool hasUserConsent = false;
        bool doNotSell = false;
    };

    static std::unique_ptr<MediationService> MakeStandIn();

    virtual void Start(const Config& config, Action onStarted) = 0;
    virtual void Subscribe(AdFormat format, std::function<void(AdEvent)> listener) = 0;
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& unit, std::string_view key,
                                        std::string_view value) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// At the bottom centre, hidden. It loads by itself.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void SetBannerPlacement(const std::string& unit, std::string_view placement) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // For the two full-screen formats.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;
};

/// Its callbacks may arrive on any thread, and any call may throw.
class BackfillService : public OutsideService<BackfillService> {
public:
    /// Of the standard size, at the bottom of the screen.
    class BannerView {
    public:
        virtual ~BannerView() = default;
        /// `onLoaded` hears the first load and every refresh.
        virtual void Load(ServiceCallback onLoaded) = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
    };

    /// Can be shown once.
    class FullScreenAd {
    public:
        Action onClosed;
        std::function<void(std::string error)> onFailed;

        virtual ~FullScreenAd() = default;
        virtual bool CanShow() const = 0;
        /// An interstitial never earns a reward.
        virtual void Show(Action onRewardEarned) = 0;
        virtual void Destroy() = 0;
    };

    /// The ad, or none and why.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

    static std::unique_ptr<BackfillService> MakeStandIn();

    virtual void RaiseAdEventsOnMainThread() = 0;
    virtual void Start(Action onStarted) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit) = 0;
    virtual void Load(AdFormat format, const std::string& unit, LoadCallback onAnswer) = 0;
};

class BiddingService : public OutsideService<BiddingService> {
public:
    struct Config {
        std::string appId;
        bool customMraidPolicy = false;
        std::string mediationNetwork;
        std::vector<std::string> mraidVersions;
    };

    struct Request {
        bool video = false;
        int width = 0;
        int height = 0;
        std::string slotId;
    };

    struct Answer {
        ServiceError error;
        /// What the mediation service is to be given: the bid, or the error in the bidder's own form.
        std::string payload;
    };

    static std::unique_ptr<BiddingService> MakeStandIn();

    virtual void Start(const Config& config) = 0;
    virtual bool IsInitialized() const = 0;
    /// Answers on any thread.
    virtual void RequestBid(const Request& request, std::function<void(Answer)> onAnswer) = 0;
};

}  // namespace kio
