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
    const auto& shop = *Rules::shop;
    return {User::cur().level() > shop.saleShowFirstLevel, shop.saleDurationHours, shop.saleCooldownDurationHours};
}

Terms RemoveAdsSaleTerms() {
    const User& user = User::cur();
    const bool offered = !user.RemovedAds() && user.level() > Rules::shopRemoveAdsPopupRules->showHomeIconAfterLevel;
    return {offered, Rules::shop->removeAdsSaleDurationHours, Rules::shop->removeAdsSaleCooldownDurationHours};
}

Terms OfferTerms(const auto& rules, bool soldOut) {
    const bool offered = rules.enabled && !soldOut && User::cur().level() > rules.showFirstAtLevel;
    return {offered, rules.durationHours, rules.cooldownDurationHours};
}

}  // namespace

UserShopData::UserShopData()
    : shopSale(ShopSaleTerms),
      removeAdsSale(RemoveAdsSaleTerms),
      starterPackSale([this] { return OfferTerms(*Rules::shopStarterPackOfferRules, IsStarterPackPurchased); }),
      kioOfferSale([this] {
          const bool soldOut = IsKioOffer1Purchased && IsKioOffer2Purchased && IsKioOffer3Purchased;
          return OfferTerms(*Rules::shopKioOfferRules, soldOut);
      }) {}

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
    return Saturate(Rules::goldReserveRules->increaseAmount * (User::cur().level() - std::int64_t{1}));
}

int UserGoldReserveProgress::goldReserveAmount() const {
    return std::min(goldReserveAmountNonClamped(), Rules::goldReserveRules->maxAmount);
}

bool UserGoldReserveProgress::goldReserveCollectable() const {
    return goldReserveAmount() >= Rules::goldReserveRules->midAmount;
}

bool UserGoldReserveProgress::isGoldReserveFull() const {
    return goldReserveAmount() == Rules::goldReserveRules->maxAmount;
}

void UserGoldReserveProgress::Fields(JsonFields& f) {
    f("goldReservePurchased", goldReservePurchased_);
    f("goldReserveCongratsShown", goldReserveCongratsShown);
}

}  // namespace kio
