/*
 * Checks its conditions at the call and, if one fails, returns an empty task instead of starting
 * an ad.
 */
#include "gameplay/flow/shared/level_end_ads.h"

#include "core/services/services.h"
#include "services/ads/ad_manager.h"

namespace kio {

Task<> ShowLevelEndInterstitial(bool switchedOn) {
    AdManager& ads = *Services::adManager;
    if (!switchedOn || !ads.IsInterstitialReady() || ads.IsInterstitialCapped()) return {};
    return ads.ShowInterstitialAsync(true);
}

}  // namespace kio
