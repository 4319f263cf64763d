#pragma once

#include "engine/base/event.h"

/// Learns which network and campaign brought the install. The first answer is stored, and stays for good.
namespace kio::AdjustManager {

inline constexpr const char* kNetworkKey = "adjust_network";
inline constexpr const char* kCampaignKey = "adjust_campaign";
inline constexpr const char* kChannelKey = "adjust_channel";

/// Raised once that answer is stored.
inline Event<> OnCampaignInfoChanged;

/// Starts the attribution service. An error is reported, and goes no further.
void Init();

bool didFetchCampaignInfo();
/// The install came from an offerwall, which pays players for their progress.
bool isFromRewardedCampaign();
/// Whether the remote configuration lists the install's network for that event.
bool ShouldSendAdjustLevelCompleteEvent();
bool ShouldSendAdjustInterstitialWatchedEvent();

}  // namespace kio::AdjustManager
