/*
 * Opens the shop, its offers, the bank, the endless chains and the offers on the lose panel, each
 * with a player to match. The Start functions write levels, sale times and rules into shared data,
 * and the entries call them before building the view that shows them. Offers are put part way
 * through by dating their start in the past. HomeWithOffers opens nothing itself: its work is done
 * in the prepare step, and the home screen is what it shows.
 */
#include "app/catalogue/samples.h"
#include "app/catalogue/tables.h"
#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "gameplay/flow/lose/lose_panel.h"
#include "platform/time/clock.h"
#include "shop/bank/bank.h"
#include "shop/endless/endless_gift.h"
#include "shop/endless/endless_sale.h"
#include "shop/lose_offers/lose_offer_panel.h"
#include "shop/offers/offer_popups.h"
#include "shop/panel/shop_panel.h"
#include "shop/rewarded/rewarded_coin_offer_popup.h"
#include "ui/popups/popup.h"
#include "ui/sorters/sorter.h"

namespace kio {
namespace {

constexpr auto kLevel = CatalogueEntry::Needs::Level;

/// A player far enough on for the sale, which started a little over two hours ago.
void StartSale() {
    User& user = User::cur();
    user.SetLevel(120);
    // At 12:00 this gives a shop sale begun at 9:57 and, below, a remove-ads sale begun at 10:00,
    // so the two countdowns differ.
    user.shopData.shopSale.lastSaleStart = Clock::Now().AddHours(-2).AddMinutes(-3);
    user.shopData.removeAdsSale.lastSaleStart = Clock::Now().AddHours(-2);
}

/// The starter pack and the Kio offer on their timers, the first Kio tier taken.
void StartOffers() {
    User& user = User::cur();
    user.SetLevel(60);
    user.shopData.starterPackSale.lastSaleStart = Clock::Now().AddHours(-3);
    // Thirty hours back reaches into the day before: at noon, the start is 6:00 yesterday.
    user.shopData.kioOfferSale.lastSaleStart = Clock::Now().AddHours(-30);
    user.shopData.IsKioOffer1Purchased = true;
}

/// The lose panel of a player with coins enough, so that it picks no offer by itself, and the one given.
void ShowLoseOffer(Prefab<ILosePanelOffer> LosePanelOfferPrefabsSO::* offer) {
    // `offer` points to a member of the prefab table, so one function serves each kind of offer.
    // The gold is set before the panel is built and opened.
    User::cur().SetGold(10'000);
    const auto panel = Instantiate(BuildGameLosePanel, SceneRoot(), LevelType::Normal);
    panel->Open(false, {});
    (LoseOfferPrefabs().*offer).Instantiate(panel->sorter->object())->Init(panel->sorter, panel);
    // Sorts last, once the offer has been added under the sorter, so that the new child gets its
    // place too.
    panel->sorter->Sort(false);
}

// The level decides how full the bank looks, so it is set before the popup is built: 25, 61 and
// 400 give the three stages in the table.
void ShowBank(int level) {
    User::cur().SetLevel(level);
    Instantiate(BuildBankPopup, SceneRoot())->popup->Open();
}

/// Both chains running, the gift's first step paid and one ad of the second watched.
void StartChains() {
    User& user = User::cur();
    user.SetLevel(80);
    // These two switches belong to the shared rules and not to the player, and nothing here turns
    // them off again.
    Rules::rewardedRules->endless_gift_enabled = true;
    Rules::endlessSaleRules->enabled = true;
    user.endlessGiftProgress.eventData.lastSaleStart = Clock::Now().AddHours(-1);
    user.endlessSaleProgress.eventData.lastSaleStart = Clock::Now().AddHours(-1);
    user.endlessGiftProgress.curIndex = 1;
    user.endlessGiftProgress.adsWatchedForCurIndex = 0;
}

}  // namespace

// Each of the three sets the player's level, to 120, 60 and 80 in turn, so the last call wins and
// the player ends at 80. Another order would leave another level.
void StartEveryOffer() {
    StartSale();
    StartOffers();
    StartChains();
}

std::vector<CatalogueEntry> ShopEntries() {
    return {
        {.name = "HomeWithOffers", .open = [] {}, .prepare = StartEveryOffer},
        {"Shop", [] { Instantiate(BuildShopPanel, SceneRoot()); }},
        {"ShopSale",
         [] {
             StartSale();
             Instantiate(BuildShopPanel, SceneRoot());
         }},
        {"ShopFullList", [] { Instantiate(BuildShopPanel, SceneRoot())->OpenScroll(); }},
        {"StarterPackPopup",
         [] {
             StartOffers();
             Instantiate(BuildStarterPackPopup, SceneRoot())->OpenAsync(OfferOpenType::HomeButton);
         }},
        {"KioOfferPopup",
         [] {
             StartOffers();
             Instantiate(BuildKioOfferPopup, SceneRoot())->OpenAsync(OfferOpenType::HomeButton);
         }},
        {"RemoveAdsPopup",
         [] {
             StartSale();
             Instantiate(BuildRemoveAdsPopup, SceneRoot())->OpenAsync();
         }},
        {"LosePanelStarterPack", [] { ShowLoseOffer(&LosePanelOfferPrefabsSO::starterPackPanelPrefab); }, kLevel},
        {"LosePanelKioFavor", [] { ShowLoseOffer(&LosePanelOfferPrefabsSO::kioFavorPanelPrefab); }, kLevel},
        {"BankFilling", [] { ShowBank(25); }},
        {"BankTakeable", [] { ShowBank(61); }},
        {"BankFull", [] { ShowBank(400); }},
        {"EndlessGiftPopup",
         [] {
             StartChains();
             Instantiate(BuildEndlessGiftPopup, SceneRoot())->Open();
         }},
        {"EndlessSalePopup",
         [] {
             StartChains();
             Instantiate(BuildEndlessSalePopup, SceneRoot())->Open();
         }},
        {"RewardedCoinOffer", [] { Instantiate(BuildRewardedCoinOfferPopup, SceneRoot())->Open({}); }},
    };
}

}  // namespace kio
