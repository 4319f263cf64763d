#include "app/catalogue/tables.h"
#include "data/user/user.h"
#include "platform/time/clock.h"
#include "shop/panel/shop_panel.h"
#include "shop/rewarded/rewarded_coin_offer_popup.h"

namespace kio {
namespace {

/// A player far enough on for the sale, which started a little over two hours ago.
void StartSale() {
    User& user = User::cur();
    user.SetLevel(120);
    user.shopData.shopSale.lastSaleStart = Clock::Now().AddHours(-2).AddMinutes(-3);
    user.shopData.removeAdsSale.lastSaleStart = Clock::Now().AddHours(-2);
}

}  // namespace

std::vector<CatalogueEntry> ShopEntries() {
    return {
        {"Shop", [] { Instantiate(BuildShopPanel, SceneRoot()); }},
        {"ShopSale",
         [] {
             StartSale();
             Instantiate(BuildShopPanel, SceneRoot());
         }},
        {"ShopFullList", [] { Instantiate(BuildShopPanel, SceneRoot())->OpenScroll(); }},
        {"RewardedCoinOffer", [] { Instantiate(BuildRewardedCoinOfferPopup, SceneRoot())->Open({}); }},
    };
}

}  // namespace kio
