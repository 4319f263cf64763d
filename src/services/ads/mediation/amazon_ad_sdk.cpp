/*
 * Fetches bids from the bidding service and attaches them to the mediation units before those are
 * loaded. `Init` starts the service, polls until it is up and sends one request for each of the
 * three units. The answers come back separately, and each one then creates the banner or loads its
 * video, even if the bid failed.
 */
#include "services/ads/mediation/amazon_ad_sdk.h"

#include <utility>

#include "core/log/jvx_debug.h"
#include "engine/base/log.h"
#include "services/ads/mediation/unit_managers.h"
#include "services/on_main_thread.h"

namespace kio::AdApis {
namespace {

using Answer = BiddingService::Answer;

/// `then` runs on the main thread, once the answer is attached to the unit.
void Bid(Owner owner, AdFormat format, const std::string& unitId, std::string_view slot,
         std::function<void(const Answer&)> then) {
    const bool video = format != AdFormat::Banner;
    // Captures by value, because the answer arrives after this call has returned; `unitId` and
    // `slot` are parameters that may be gone by then, though `slot` itself is read only below.
    const auto attach = [=](const Answer& answer) {
        // Must come before `then`, which starts the load that is to use the bid. A failure is
        // attached too, under its own key.
        MediationService::Get().SetLocalExtraParameter(
            format, unitId, answer.error ? "amazon_ad_error" : "amazon_ad_response", answer.payload);
        then(answer);
    };
    BiddingService::Get().RequestBid(
        {.video = video, .width = 320, .height = video ? 480 : 50, .slotId = AdSetting("bidding", slot)},
        OnMainThread(owner, attach));
}

}  // namespace

// The identifiers are taken by value because the coroutine uses them after it has been suspended,
// when the caller's strings may no longer exist.
Task<> AmazonAdSDK::Init(std::string rewardedAdId, std::string bannerAdId, std::string interstitialVideoAdId) {
    BiddingService::Get().Start({.appId = AdSetting("bidding", "appId"),
                                 .customMraidPolicy = true,
                                 .mediationNetwork = "MAX",
                                 .mraidVersions = {"1.0", "2.0", "3.0"}});
    while (!BiddingService::Get().IsInitialized()) co_await WaitRealTime(kNoHost, 1);

    // These calls return without waiting for answers, so the log line below means the requests
    // were sent, not that bids arrived.
    rewarded_.RequestRewardedVideo(rewardedAdId);
    banner_.RequestBanner(bannerAdId);
    interstitial_.RequestInterstitialVideo(interstitialVideoAdId);
    Log::Info("========> AMAZON MAX SDK INITIALIZED");
}

void AmazonAdSDK::Banner::RequestBanner(const std::string& bannerAdId) {
    Bid(this, AdFormat::Banner, bannerAdId, "bannerSlot", [bannerAdId](const Answer& answer) {
        if (answer.error) {
            JVXDebug::LogWarning("Amazon Banner Request FAILED: " + *answer.error);
        } else {
            JVXDebug::Log("Amazon Banner Request SUCCESS");
        }
        // The banner is created only here, after the answer, and must exist before its placement
        // is set.
        BannerAdManager::CreateBanner(bannerAdId);
        MediationService::Get().SetBannerPlacement(bannerAdId, "MY_BANNER_PLACEMENT");
    });
}

void AmazonAdSDK::Rewarded::RequestRewardedVideo(const std::string& rewardedAdId) {
    // The flag drops when the bid is requested, not when it is answered, so a second call made in
    // between loads the unit at once without a bid.
    if (!std::exchange(isFirstRewardedVideoRequest_, false)) {
        return RewardedAdManager::LoadRewardedInThread(rewardedAdId);
    }
    Bid(this, AdFormat::Rewarded, rewardedAdId, "rewardedSlot", [rewardedAdId](const Answer& answer) {
        // Outside the error check on purpose: a failed bid costs only the bid, and the unit still
        // loads.
        RewardedAdManager::LoadRewardedInThread(rewardedAdId);
        if (answer.error) {
            JVXDebug::LogWarning("Amazon rewarded video load failed: " + answer.payload);
        } else {
            JVXDebug::Log("Amazon rewarded video loaded.");
        }
    });
}

void AmazonAdSDK::InterstitialVideo::RequestInterstitialVideo(const std::string& interstitalVideoAdId) {
    // Same rule as for rewarded video, with a flag of its own, so the two formats each get one bid
    // request.
    if (!std::exchange(isFirstVideoInterstitialRequest_, false)) {
        return InterstitialAdManager::LoadInterstitialInThread(interstitalVideoAdId);
    }
    Bid(this, AdFormat::Interstitial, interstitalVideoAdId, "interstitialSlot",
        [interstitalVideoAdId](const Answer& answer) {
            InterstitialAdManager::LoadInterstitialInThread(interstitalVideoAdId);
            Log::Info(answer.error ? "========> AMAZON interstitial VIDEO LOADING FAILED ===> " + answer.payload
                                   : "Amazon interstitial video loaded.");
        });
}

}  // namespace kio::AdApis
