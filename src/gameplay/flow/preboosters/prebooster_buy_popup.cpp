/*
 * Runs the purchase popup of one prebooster: two coin packs and, for a player with none in stock
 * and fewer coins than the small pack costs, an offer paid with the remaining coins plus ads. The
 * builder lays out the rows and hands their widgets to the component; `Start` wires the coin
 * buttons, and `Open` fills in the texts and decides on the ad offer. All three ways to pay end in
 * `Give`, which uses the position saved by `Open`, so `Open` has to come before a purchase.
 */
#include "gameplay/flow/preboosters/prebooster_buy_popup.h"
#include "core/services/services.h"
#include "ui/popups/popup_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localization/strings.h"
#include "data/rules/ad_rules.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/preboosters/prebooster_kinds.h"
#include "home/rewards/reward_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/ad_buttons.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/offers/coin_purchase.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

const auto& RuleOf(Prebooster prebooster) { return Rules::preboosterRulesV2->preboosters.at(prebooster); }

const auto& AdRuleOf(Prebooster prebooster) {
    return Rules::rewardedRules->buy_prebooster_with_rewarded.at(prebooster);
}

std::string Times(int count) { return fmt::format("x{}", count); }

/// A row with the prebooster and a count at its left, and room for a button at its right.
struct OfferRow {
    Object& root;
    Ref<Text> amount;
};

// Shared by the three rows so that their buttons line up. The button's 460, the icon's 140 and the
// count's 140 take 740 of the row's 812, which leaves 72 for the gaps if one of them has to grow.
constexpr Placement kOfferButton = AtRight(255, 4).Sized(460, 136);

OfferRow BuildOfferRow(Object& column, std::string name, Prebooster prebooster, std::string_view sprite) {
    Object& row = kit::Row(column, std::move(name), Centered().Sized(812, 190), sprite);
    kit::Picture(row, "Icon", KindOf(prebooster).sprite, AtLeft(100, 6).Sized(140));
    return {row, kit::Label(row, "Amount", TextStyle::Timer, AtLeft(240, 4).Sized(140, 90))};
}

}  // namespace

int PreboosterBuyPopup::amount() const { return RuleOf(prebooster).amount; }
int PreboosterBuyPopup::amountBulk() const { return RuleOf(prebooster).amountBulk; }
int PreboosterBuyPopup::price() const { return RuleOf(prebooster).price; }
int PreboosterBuyPopup::priceBulk() const { return RuleOf(prebooster).priceBulk; }

void PreboosterBuyPopup::Start() {
    button->onClick.Add(this, &PreboosterBuyPopup::OnClick);
    buttonBulk->onClick.Add(this, &PreboosterBuyPopup::OnClickBulk);
}

void PreboosterBuyPopup::Open(Vec3 rewardPos) {
    rewardPos_ = rewardPos;
    amountField->SetText(Times(amount()));
    kit::SetPrice(*buttonText, price(), "prebooster_buy");
    amountFieldBulk->SetText(Times(amountBulk()));
    kit::SetPrice(*buttonTextBulk, priceBulk(), "prebooster_buy");
    saleText->SetText(RuleOf(prebooster).saleText);

    const User& user = User::cur();
    const auto& offer = AdRuleOf(prebooster);
    // Measured against the small pack: at a price of 100, a player with 60 coins and no stock gets
    // the offer, while one with exactly 100 does not, as they can buy the pack outright. A single
    // unit in stock rules it out too.
    const bool offered =
        offer.enabled && user.preboosterData.GetPreBoosterAmount(prebooster) == 0 && user.Gold() < price();
    adOfferPanel->SetActive(offered);
    if (offered) {
        // The whole balance becomes the price. It is kept so that `OnAdsWatched` charges no more
        // than the sum shown here, even if the balance grows in the meantime.
        adPrice_ = user.Gold();
        amountFieldAd->SetText(Times(offer.amountWithAd));
        kit::SetPrice(*buttonTextAd, adPrice_, "prebooster_buy");
        // The plus leads to the ad icon, which is on the right in every language.
        const std::string price = buttonTextAd->text();
        // A label of "60" becomes "60 +", or "+ 60" in right-to-left text, where the first
        // character stands rightmost. The local `price` hides the method of that name until the
        // end of this block.
        buttonTextAd->SetText(buttonTextAd->format().rightToLeft ? "+ " + price : price + " +");
        adButton->Init(offer.adCountRequiredToClaim, Bind(this, &PreboosterBuyPopup::OnAdsWatched));
    }
    // Comes after the ad row is switched on or off, so that the rows are arranged for the offers
    // this player gets, and before the popup opens.
    sorter->Sort(false);
    popup->Open();
}

void PreboosterBuyPopup::OnClick() { Buy(price(), amount(), KindOf(prebooster).packEvent); }

void PreboosterBuyPopup::OnClickBulk() { Buy(priceBulk(), amountBulk(), KindOf(prebooster).bulkEvent); }

// When the coins do not suffice, nothing is logged or given and this popup stays open behind the
// shop. The event is logged after the payment, so it counts purchases and not clicks.
void PreboosterBuyPopup::Buy(int coins, int count, const char* event) {
    if (!SpendCoinsOrOpenShop(coins, shopPanelPrefab)) return;
    AnalyticsManager::LogFirebaseEvent(event);
    Give(count);
}

void PreboosterBuyPopup::OnAdsWatched() {
    User& user = User::cur();
    // Capped at the balance, which may have shrunk since `Open`: with 60 named and 45 left, 45 is
    // taken and the balance ends at 0; with 80 left, 60 is taken and 20 remain.
    user.AddGold(-std::min(adPrice_, user.Gold()));
    AnalyticsManager::LogFirebaseEventWithIntDimension(KindOf(prebooster).rewardedEvent, "level", user.level());
    Give(AdRuleOf(prebooster).amountWithAd);
}

// Checks no payment itself, so a caller must have taken the coins first.
void PreboosterBuyPopup::Give(int count) {
    // Chosen first, since the slot redraws itself when the stock changes.
    User::cur().preboosterData.selectedPreboosters[prebooster] = true;
    Services::rewardManager->CreateSimpleFloatingReward(RewardTypeOf(prebooster), count, rewardPos_, 50, 0);
    popup->Close();
}

Ref<PreboosterBuyPopup> BuildPreboosterBuyPopup(Object& parent, Prebooster prebooster) {
    const PreboosterKind kind = KindOf(prebooster);
    const auto dialog =
        kit::Dialog(parent, "PreboosterBuyPopup", {.titleKey = kind.titleKey, .ribbon = ButtonLook::Blue});
    const auto view = dialog.root->Add<PreboosterBuyPopup>();
    // The field defaults to `plusOne`, and the amounts, prices and event names are all looked up
    // by it.
    view->prebooster = prebooster;
    view->popup = dialog.popup;
    view->shopPanelPrefab = Services::popupManager->shopPanelPrefab;
    Object& stage = BuildStage(*dialog.body, 300);
    kit::Picture(stage, "Picture", kind.sprite, Centered().Sized(240));
    BuildStageCoinBalance(stage);

    // Starts with no height, since the sorter added below sizes it to its rows, and the ad row
    // comes and goes.
    Object& column = dialog.body->AddChild("Offers", AtTop(305).Pivoted(Edge::kTop).Sized(812, 0));
    kit::Label(column, "Info", TextStyle::Body, Centered().Sized(760, 140), kind.infoKey);

    const OfferRow ad = BuildOfferRow(column, "AdOffer", prebooster, "ui/row_blue");
    view->adOfferPanel = ad.root;
    view->amountFieldAd = ad.amount;
    view->adButton = kit::AdSeriesButton(ad.root, "BuyWithAds", kOfferButton.Moved(0, 10));
    view->buttonTextAd = view->adButton->button->textField;
    // The label ends in a plus, which the sign of the ad follows.
    view->adButton->object().Find("AdIcon")->Place(AtRight(72, 10).Sized(78));
    view->buttonTextAd->object().Place(Fill({26, 10, 116, 32}));

    const OfferRow pack = BuildOfferRow(column, "Pack", prebooster, "ui/row");
    view->amountField = pack.amount;
    view->button = kit::Button(pack.root, "BuyPack", ButtonLook::Green, kOfferButton);
    view->buttonText = view->button->textField;

    const OfferRow bulk = BuildOfferRow(column, "Bulk", prebooster, "ui/row_gold");
    view->amountFieldBulk = bulk.amount;
    view->buttonBulk = kit::Button(bulk.root, "BuyBulk", ButtonLook::Green, kOfferButton);
    view->buttonTextBulk = view->buttonBulk->textField;
    const auto sale = kit::Badge(bulk.root, "Sale", AtTopRight(50, 14).Sized(160, 72));
    sale.root->SetLocalRotation(-10);
    view->saleText = sale.label;

    const auto sorter = column.Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 12;
    view->sorter = sorter;
    kit::GrowWith(dialog, column, 315);
    return view;
}

}  // namespace kio
