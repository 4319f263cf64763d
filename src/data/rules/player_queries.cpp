// What the rules answer about the player and the run. It is kept here so that the records stay plain data.

#include <algorithm>

#include "core/services/services.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace kio::Rules {
namespace {

// Type 1 keeps the ordinary minutes per life but still gets the raised cap, because MaxLifes tests
// for any type above 0 and MinutesRequiredForNewLife for exactly this one.
constexpr int kPremiumPass = 2;

int PremiumType() { return User::cur().kioPassProgressV2.GetPremiumType(); }

void ReportPurchase(const std::string& eventName, const std::string& pellucorEventName) {
    AnalyticsManager::LogFirebaseEvent_IAP(eventName);
    AnalyticsManager::LogPellucorEventWithLevel(pellucorEventName);
}

}  // namespace

bool General::forceInternetConnection() const {
    return RemoteConfigManager::force_internet_connection() || AdjustManager::isFromRewardedCampaign();
}

bool General::ShowRateUs(int level) const {
    return !User::cur().gameRated && std::ranges::count(*rateScreenShowLevels, level) > 0;
}

int GameEconomy::MinutesRequiredForNewLife() const {
    return PremiumType() == kPremiumPass ? kPremiumPassMinutesPerLife : minutesRequiredForNewLife_;
}

int GameEconomy::MaxLifes() const { return PremiumType() > 0 ? kPassMaxLifes : maxLifes_; }

void Shop::GoldPackInfo::SendEvents() const { ReportPurchase(eventName, pellucorEventName); }

// The Firebase name can end with how the offer was opened, while the Pellucor name stays fixed.
void Shop::PackInfo::SendEvents() const { ReportPurchase(GetEventName(), pellucorEventName); }

bool ShopRemoveAdsPopupRules::CanShowRewardedAdPopup() const {
    return enabled && !User::cur().RemovedAds() && IsDueAt(Services::adManager->totalInterstitalsShownThisSession);
}

bool ShopStarterPackOfferRules::CanShowStarterPack() const { return User::cur().shopData.starterPackSale.isSaleOn(); }

bool ShopKioOfferRules::CanShowKioOffer() const { return User::cur().shopData.kioOfferSale.isSaleOn(); }

// The level must exceed the setting: with showAfterLevel at 10, level 10 gets false and level 11
// is the first that can pass.
bool GoldReserveRules::canShow() const {
    return enabled && !User::cur().goldReserveProgress.GoldReservePurchased() && User::cur().level() > showAfterLevel;
}

bool PathOfSuccessRules::canShow() const { return enabled && User::cur().level() > showAfterLevel; }

// Switching the ladder off, or being at or below its showAfterLevel, hides this event too.
bool StarEventRules::CanShow() const { return pathOfSuccessRules->canShow() && AdjustManager::didFetchCampaignInfo(); }

bool FirstAttemptRules::IsEnabled() const {
    const int level = User::cur().level();
    // The period counts from showAfterLevel. With 20 there and showPerLevel at 5, level 25 passes
    // (5 % 5 is 0) and level 23 does not. A period of -1 admits each level above 20, and 0 admits
    // none, since a difference of 0 is already refused. Saturating keeps an extreme setting from
    // overflowing.
    if (!enabled || level <= showAfterLevel || !IsOnStep(SaturatingSubtract(level, showAfterLevel), showPerLevel))
        return false;
    const LevelType type = User::GetLevelType();
    // A level already recorded as played is no longer a first attempt.
    return type != LevelType::Challenge && type != LevelType::Bonus && User::cur().lastPlayedLevel < level;
}

}  // namespace kio::Rules
