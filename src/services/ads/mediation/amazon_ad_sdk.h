#pragma once

#include <string>

#include "engine/task/task.h"

namespace kio::AdApis {

/// Asks the bidding service for one bid for each unit of the primary network. Whatever the answer, it is attached to
/// the unit, which is then loaded once more.
class AmazonAdSDK : public Tracked {
public:
    class Banner : public Tracked {
    public:
        void RequestBanner(const std::string& bannerAdId);
    };

    /// Only the first request of a video asks for a bid; later ones just load the unit.
    class Rewarded : public Tracked {
    public:
        void RequestRewardedVideo(const std::string& rewardedAdId);

    private:
        bool isFirstRewardedVideoRequest_ = true;
    };

    class InterstitialVideo : public Tracked {
    public:
        void RequestInterstitialVideo(const std::string& interstitalVideoAdId);

    private:
        bool isFirstVideoInterstitialRequest_ = true;
    };

    /// Waits for the service for as long as it takes.
    Task<> Init(std::string rewardedAdId, std::string bannerAdId, std::string interstitialVideoAdId);

private:
    Banner banner_;
    Rewarded rewarded_;
    InterstitialVideo interstitial_;
};

}  // namespace kio::AdApis
