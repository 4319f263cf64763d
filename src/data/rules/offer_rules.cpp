/*
 * Reads the rules of the shop offers, the gold reserve and the two endless chains, and decides at
 * which interstitial counts the remove-ads popup is due. Most offers are plain field lists whose
 * defaults stand in the header. The gift and sale chains have different step types but share one
 * check, RequireChain, while the gold reserve checks its own amounts.
 */
#include "data/rules/offer_rules.h"

#include "data/rules/rule_reader.h"
#include "engine/math/saturate.h"

namespace kio::Rules {
namespace {

// Works for any step type that has a rewards member. Free steps are checked like the others, so
// they need valid rewards too.
template <class Step>
void RequireChain(const std::vector<Step>& steps) {
    Require(!steps.empty(), "the chain has no steps");
    for (const Step& step : steps) RequireRewards(step.rewards);
}

}  // namespace

// constinit makes the compiler reject a definition that would need code at startup, so these
// objects exist before any dynamic initialization can refer to them.
constinit Rule<ShopRemoveAdsPopupRules> shopRemoveAdsPopupRules(RemoteConfigManager::shop_remove_ads_popup_rules);
constinit Rule<ShopStarterPackOfferRules> shopStarterPackOfferRules(RemoteConfigManager::shop_starter_pack_offer_rules);
constinit Rule<ShopKioOfferRules> shopKioOfferRules(RemoteConfigManager::shop_kio_offer_rules);
constinit Rule<GoldReserveRules> goldReserveRules(RemoteConfigManager::gold_reserve_rules);
constinit Rule<EndlessGiftRules> endlessGiftRules(RemoteConfigManager::endless_gift_rules);
constinit Rule<EndlessSaleRules> endlessSaleRules(RemoteConfigManager::endless_sale_rules);

bool ShopRemoveAdsPopupRules::IsDueAt(int interstitialCount) const {
    // The steps are counted from the first showing, not from zero: with a first of 3 and a step of
    // 4, a count of 11 is tested as 8 against 4. The comparison comes first, so that counts before
    // the first showing never reach the step test.
    return interstitialCount >= showFirstAtInterstitial &&
           IsOnStep(SaturatingSubtract(interstitialCount, showFirstAtInterstitial), showPerInterstitial);
}

void ShopRemoveAdsPopupRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showFirstAtInterstitial", showFirstAtInterstitial);
    f("showPerInterstitial", showPerInterstitial);
    f("showHomeIconAfterLevel", showHomeIconAfterLevel);
    f("showHomeIconEnabled", showHomeIconEnabled);
    f("showInShopPopupEnabled", showInShopPopupEnabled);
}

void ShopStarterPackOfferRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showFirstAtLevel", showFirstAtLevel);
    f("showPerLevel", showPerLevel);
    f("durationHours", durationHours);
    f("cooldownDurationHours", cooldownDurationHours);
    f("removesAds", removesAds);
}

void ShopKioOfferRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showFirstAtLevel", showFirstAtLevel);
    f("showPerLevel", showPerLevel);
    f("durationHours", durationHours);
    f("cooldownDurationHours", cooldownDurationHours);
    f("doesKioOffer2RemoveAds", doesKioOffer2RemoveAds);
    f("doesKioOffer3RemoveAds", doesKioOffer3RemoveAds);
}

void GoldReserveRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showAfterLevel", showAfterLevel);
    f("increaseAmount", increaseAmount);
    f("midAmount", midAmount);
    f("maxAmount", maxAmount);
}

void GoldReserveRules::Validate() const {
    // Both comparisons are strict, since midAmount divides the bar: 500 of 1000 passes, while 0 of
    // 1000 or 1000 of 1000 would leave one segment without length.
    Require(0 < midAmount && midAmount < maxAmount, "the bar needs two segments");
}

void EndlessGiftReward::Fields(JsonFields& f) {
    f("rewardedRequired", rewardedRequired);
    f("rewards", rewards);
}

void EndlessGiftRules::Fields(JsonFields& f) { f("rewards", rewards); }

void EndlessGiftRules::Validate() const { RequireChain(rewards); }

void EndlessSaleReward::Fields(JsonFields& f) {
    f("isFree", isFree);
    f("rewards", rewards);
}

void EndlessSaleRules::Fields(JsonFields& f) {
    f("enabled", enabled);
    f("showFirstAtLevel", showFirstAtLevel);
    f("durationHours", durationHours);
    f("cooldownDurationHours", cooldownDurationHours);
    f("rewards", rewards);
}

// The check does not look at enabled, so a sale that is switched off needs a complete chain as
// well.
void EndlessSaleRules::Validate() const { RequireChain(rewards); }

}  // namespace kio::Rules
