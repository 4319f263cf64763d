/*
 * Sets the terms of the shop's four timed sales and works out the content of the gold reserve.
 * `TimedEventData` calls the stored functions at each look, so a purchase flag, level or rule that
 * has changed takes effect at the next one. The reserve saves no amount, since it is computed from
 * the player's level each time.
 */
#include "data/user/shop/shop_data.h"

#include <algorithm>

#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "data/user/user.h"
#include "engine/math/saturate.h"
#include "platform/json/json_fields.h"

namespace kio {
namespace {

using Terms = TimedEventData::Terms;

Terms ShopSaleTerms() {
    return {[] { return Rules::shop->saleDurationHours; }, [] { return Rules::shop->saleCooldownDurationHours; },
            [] { return User::cur().level() > Rules::shop->saleShowFirstLevel; }};
}

Terms RemoveAdsSaleTerms() {
    return {[] { return Rules::shop->removeAdsSaleDurationHours; },
            [] { return Rules::shop->removeAdsSaleCooldownDurationHours; },
            [] {
                const User& user = User::cur();
                return !user.RemovedAds() && user.level() > Rules::shopRemoveAdsPopupRules->showHomeIconAfterLevel;
            }};
}

// `rules` is captured by reference and so must outlive the sale, while `isSoldOut` is copied into
// the condition. Once sold out, the offer has no time left, even in the middle of its period.
template <class Record>
Terms OfferTerms(Rules::Rule<Record>& rules, std::function<bool()> isSoldOut) {
    return {[&rules] { return rules->durationHours; }, [&rules] { return rules->cooldownDurationHours; },
            [&rules, isSoldOut] {
                return rules->enabled && !isSoldOut() && User::cur().level() > rules->showFirstAtLevel;
            }};
}

}  // namespace

UserShopData::UserShopData()
    : shopSale(ShopSaleTerms()),
      removeAdsSale(RemoveAdsSaleTerms()),
      starterPackSale(OfferTerms(Rules::shopStarterPackOfferRules, [this] { return IsStarterPackPurchased; })),
      kioOfferSale(OfferTerms(Rules::shopKioOfferRules, [this] {
          // Two tiers bought out of three keep the offer running; only the last one ends it.
          return IsKioOffer1Purchased && IsKioOffer2Purchased && IsKioOffer3Purchased;
      })) {}

void UserShopData::Fields(JsonFields& f) {
    f("IsStarterPackPurchased", IsStarterPackPurchased);
    f("IsKioOffer1Purchased", IsKioOffer1Purchased);
    f("IsKioOffer2Purchased", IsKioOffer2Purchased);
    f("IsKioOffer3Purchased", IsKioOffer3Purchased);
    f("shopSale", shopSale);
    f("removeAdsSale", removeAdsSale);
    f("starterPackSale", starterPackSale);
    f("kioOfferSale", kioOfferSale);
}

void UserGoldReserveProgress::SetGoldReservePurchased(bool purchased) {
    goldReservePurchased_ = purchased;
    OnGoldReservePurchasedChanged();
}

int UserGoldReserveProgress::goldReserveAmountNonClamped() const {
    // The 64-bit one widens the subtraction and the product, so the result is cut to the range of
    // int only at the end. Level 1 gives 0; with an increase of 50, level 5 gives 200.
    return Saturate(Rules::goldReserveRules->increaseAmount * (User::cur().level() - std::int64_t{1}));
}

int UserGoldReserveProgress::goldReserveAmount() const {
    return std::min(goldReserveAmountNonClamped(), Rules::goldReserveRules->maxAmount);
}

bool UserGoldReserveProgress::goldReserveCollectable() const {
    return goldReserveAmount() >= Rules::goldReserveRules->midAmount;
}

bool UserGoldReserveProgress::isGoldReserveFull() const {
    // Equality is enough, as `goldReserveAmount` is capped at this maximum.
    return goldReserveAmount() == Rules::goldReserveRules->maxAmount;
}

void UserGoldReserveProgress::Fields(JsonFields& f) {
    f("goldReservePurchased", goldReservePurchased_);
    f("goldReserveCongratsShown", goldReserveCongratsShown);
}

}  // namespace kio
