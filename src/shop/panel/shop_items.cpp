/*
 * Runs and builds the things the shop sells: coin packs, bundles, ad removal, and coins for a
 * rewarded ad. A sale item holds two product ids and asks its timer which one counts, both when it
 * draws itself and when it is tapped. It does not poll: its look changes when it is enabled or
 * when someone raises the timer's OnSaleStatusChanged, as the shop panel and the remove-ads popup
 * do. Ad removal reuses this with a timer of its own and adds rules for when it may show. The
 * builders set ids, indexes and references before Start, which reads them.
 */
#include "shop/panel/shop_items.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/rules/ad_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/shop_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/kit.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/text_effects/price_text_setter.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// Sale items

void ShopSaleItem::Purchase() { IAPManager::PurchaseProduct(productInEffect()); }

void ShopSaleItem::Start() {
    // OnBuyPressed is virtual, so a subclass changes what a tap buys without binding the button
    // again.
    if (buyButton) buyButton->onClick.Add(this, &ShopSaleItem::OnBuyPressed);
}

void ShopSaleItem::OnEnable() {
    sale().OnSaleStatusChanged.Add(this, &ShopSaleItem::ApplySale);
    // The sale may have started or ended while the item was disabled and not listening, so the
    // look is brought up to date here.
    ApplySale();
}

void ShopSaleItem::OnDisable() { sale().OnSaleStatusChanged.Remove(this, &ShopSaleItem::ApplySale); }

TimedEventData& ShopSaleItem::sale() const { return User::cur().shopData.shopSale; }

void ShopSaleItem::ApplySale() {
    if (skin) skin->Init(sale().isSaleOn() ? 1 : 0);
    // The price is set again only when the product changes. When a sale starts, the setter still
    // holds the normal id, which differs from the sale id, so it is swapped; a repeated event
    // finds them equal and leaves the price alone.
    if (price && price->productId != productInEffect()) {
        price->productId = productInEffect();
        price->SetPriceText();
    }
}

// Worked out at each call and not stored, so a tap just after the sale ends buys the normal
// product even if the look has not caught up yet.
const std::string& ShopSaleItem::productInEffect() const { return sale().isSaleOn() ? productIdSale : productId; }

void ShopGoldPack::Start() {
    ShopSaleItem::Start();
    // For a coin pack the content is a plain amount, not a list of rewards as in ShopPack.
    Strings::SetTextViaText(goldAmountField,
                            Utils::ToStringWithSpaces(Rules::shop->GetGoldPackInfo(index).GetContent()));
}

void ShopPack::Start() {
    ShopSaleItem::Start();
    for (const Reward& reward : Rules::shop->GetPackInfo(index).GetContent()) {
        InstantiateRewardVisual(rewardsParent->object(), reward, *rewardReferences)->object().SetLocalScale(0.5f);
    }
    // Sorted after the last icon is in, since the icons are what it lays out.
    rewardsParent->Sort(false);
}

// The card must have an Image, and the skin is expected to change that one. A second call during a
// fade adds another copy, which fades and goes by itself.
void CrossFadeSkin(Object& card, UISkin& skin, int look, float seconds) {
    const auto picture = card.Get<Image>();
    Object& fade = card.AddChild("Fade", Fill());
    // As first child the copy lies over the card's own picture but under its other children, so
    // texts and icons stay clear during the fade.
    fade.SetAsFirstSibling();
    const auto copy = fade.Add<Image>();
    copy->SetSprite(picture->sprite());
    copy->SetType(picture->type());
    copy->SetColor(picture->color());
    // Must come after the copying above, or the copy would take the new look and nothing would be
    // seen to fade.
    skin.Init(look);
    TweenUtils::DOColorAlpha(copy, TweenDataFloat(0, seconds, Ease::InOutSine)).OnComplete(copy, [copy] {
        copy->object().Destroy();
    });
}

Ref<Sorter> RewardRow(Object& parent, Placement placement, const std::vector<Reward>& rewards, float iconScale) {
    Object& row = parent.AddChild("Rewards", placement);
    for (const Reward& reward : rewards) InstantiateRewardVisual(row, reward)->object().SetLocalScale(iconScale);
    const auto sorter = row.Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->autoItemWidth = false;
    // The step follows the icon's scaled size, drawn 2% tighter: at a scale of 0.5 it is 0.49 of
    // kSize. Automatic widths are turned off so that this value counts.
    sorter->itemWidth = ChestRewardVisual::kSize * iconScale * 0.98f;
    sorter->fitContentIn = true;
    sorter->Sort(false);
    return sorter;
}

// Remove ads

bool ShopRemoveAds::IsOffered() const {
    const auto& rules = *Rules::shopRemoveAdsPopupRules;
    // Comes before the places, so a player without ads is offered this nowhere, whatever the rules
    // say.
    if (User::cur().RemovedAds()) return false;
    switch (place) {
        // The level must be passed, not just reached: with showHomeIconAfterLevel at 10, the
        // button first shows at level 11.
        case Place::Home: return rules.showHomeIconEnabled && User::cur().level() > rules.showHomeIconAfterLevel;
        case Place::Shop: return rules.showInShopPopupEnabled;
        case Place::Popup: return true;
    }
    return true;
}

void ShopRemoveAds::Start() {
    if (!IsOffered()) {
        // It stays away for the rest of its life, whatever changes meanwhile.
        inert_ = true;
        Hide();
        // Leaving here keeps the handlers below unbound. OnAdsRemoved in particular could
        // otherwise switch the item on again.
        return;
    }
    ShopSaleItem::Start();
    User::OnRemovedAdsChanged.Add(this, &ShopRemoveAds::OnAdsRemoved);
    IAPManager::OnProductPurchased.Add(this, &ShopRemoveAds::OnProductPurchased);
}

void ShopRemoveAds::OnEnable() {
    // Enabling can come before the builder has set the button, and an inert item must not follow
    // the sale, so both cases skip the subscription.
    if (buyButton && !inert_) ShopSaleItem::OnEnable();
}

// Moves the inherited look, price and product choice from the shop's sale to the remove-ads sale.
TimedEventData& ShopRemoveAds::sale() const { return User::cur().shopData.removeAdsSale; }

// Hides the base's Purchase, which is not virtual. This one buys the normal product even during a
// sale; PurchaseAuto is the one that chooses.
void ShopRemoveAds::Purchase() {
    // Recorded before the purchase starts, so that the place is known when its event is named.
    lastClickedPlace = place;
    IAPManager::PurchaseProduct(productId);
}

void ShopRemoveAds::PurchaseSale() {
    lastClickedPlace = place;
    IAPManager::PurchaseProduct(productIdSale);
}

void ShopRemoveAds::PurchaseAuto() { sale().isSaleOn() ? PurchaseSale() : Purchase(); }

void ShopRemoveAds::Hide() {
    // Switched off before the sort, so the column closes the gap it leaves.
    object().SetActive(false);
    if (sorter) sorter->Sort(false);
}

Task<> ShopRemoveAds::OnAdsRemoved() {
    // Until the frame ends the item stays active for whatever else answers the change. The flag is
    // read after the wait, so its value at that moment decides.
    co_await WaitAndDoUtil::WaitEndOfFrame(this);
    object().SetActive(!User::cur().RemovedAds());
    if (sorter) sorter->Sort(false);
}

void ShopRemoveAds::OnProductPurchased(const std::string& identifier) {
    // Either variant counts as this item's purchase; other products stay silent here.
    if (identifier == productId || identifier == productIdSale) AudioManagerExtension::Play(giveRewardAudio);
}

// Rewarded coins

void ShopRewardedCoin::Start() {
    button->onClick.Add(this, &ShopRewardedCoin::WatchAd);
    const auto& rules = *Rules::rewardedRules;
    Strings::SetTextViaText(amountField, Utils::ToStringWithSpaces(rules.shop_rewarded_coin_amount));
    if (!rules.shop_rewarded_coin_enabled) {
        object().SetActive(false);
        if (sorter) sorter->Sort(false);
    }
}

// The coins are given from the callback handed to the ad manager, not from the tap itself.
void ShopRewardedCoin::WatchAd() { Services::adManager->ShowRewarded(Bind(this, &ShopRewardedCoin::GiveGold)); }

Task<> ShopRewardedCoin::GiveGold() {
    AnalyticsManager::LogFirebaseEvent("c_RewardedShop");
    AnalyticsManager::LogPellucorEventWithLevel("c_RewardedShop");
    // Kept before the coins fly, which the player may cut off.
    const RewardDelivery coins =
        Services::rewardManager->Credit({RewardType::coin, Rules::rewardedRules->shop_rewarded_coin_amount});
    // Saved before the wait on the animation, so the save does not depend on the show being
    // watched to its end. ShowQuick presents a delivery already credited above.
    User::SaveUser(false);
    co_await Services::rewardManager->ShowQuick(coins);
}

// Builders

namespace {

Ref<UISkin> SaleSkin(Object& root, std::string_view normal, std::string_view sale, Ref<Object> saleMark) {
    const auto skin = root.Add<UISkin>();
    // The order of the sprites is the order ApplySale relies on: 0 normal, 1 sale. The root must
    // already carry an Image, and the mark is hidden at 0 and shown at 1.
    skin->images = {{root.Get<Image>(), {LoadSprite(normal), LoadSprite(sale)}}};
    skin->objectEnables = {{saleMark, {false, true}}};
    return skin;
}

Ref<Object> SaleMark(Object& parent, Placement placement) {
    const kit::Labelled badge = kit::Badge(parent, "SaleMark", placement.Sized(76, 72), ButtonLook::Coral);
    badge.label->SetText("%");
    return badge.root;
}

template <class Item>
void BuyButton(Item& item, Object& parent, Placement placement, std::string productId) {
    item.buyButton = kit::PriceButton(parent, "Buy", ButtonLook::Green, placement);
    // Starts with the normal price. The setter is kept so that ApplySale can swap its product when
    // a sale is on.
    item.price = kit::ShowPrice(item.buyButton->textField, productId);
}

}  // namespace

Ref<ShopGoldPack> BuildShopGoldPack(Object& parent, int index, Placement placement) {
    Object& root = kit::Slot(parent, "GoldPack" + std::to_string(index + 1), placement.OrSized({300, 380}));
    const auto view = root.Add<ShopGoldPack>();
    view->index = index;
    view->productId = Rules::shop->GetGoldPackInfo(index).packId;
    // The sale id is derived from the normal one, so the store must know both: "x" is sold as
    // "x_sale" during a sale.
    view->productIdSale = view->productId + "_sale";
    // The pictures are numbered from 1 and the number is capped at 6: index 0 takes coins_1, while
    // index 5 and those above share coins_6.
    kit::Picture(root, "Coins", "rewards/coins_" + std::to_string(std::min(index + 1, 6)), At(0, 80).Sized(210, 160));
    view->goldAmountField = kit::Label(root, "Amount", TextStyle::Number, At(0, -40).Sized(260, 66));
    BuyButton(*view, root, AtBottom(72).Sized(264, 116), view->productId);
    view->skin = SaleSkin(root, "ui/slot", "ui/slot_selected", SaleMark(root, AtTopRight(40, 38)));
    return view;
}

Ref<ShopPack> BuildShopPack(Object& parent, int index, Placement placement) {
    const Rules::Shop::PackInfo& info = Rules::shop->GetPackInfo(index);
    Object& root = kit::Row(parent, "Pack" + std::to_string(index + 1), placement.OrSized({900, 300}));
    const auto view = root.Add<ShopPack>();
    view->index = index;
    view->productId = info.packId;
    view->productIdSale = info.packId + "_sale";
    // Kept as a pointer to the shared references, which Start uses when it makes the icons.
    view->rewardReferences = &RewardReferences();
    kit::Label(root, "Title", TextStyle::Heading, AtTopLeft(330, 52).Sized(600, 70), info.nameKey);
    Object& rewards = root.AddChild("Rewards", AtLeft(330, -30).Sized(580, 150));
    // Set up but not sorted here, because the row stays empty until ShopPack::Start fills it and
    // sorts.
    const auto sorter = rewards.Add<HorizontalSorter2>();
    sorter->autoItemWidth = false;
    sorter->itemWidth = 116;
    sorter->fitContentIn = true;
    view->rewardsParent = sorter;
    BuyButton(*view, root, AtRight(150, -20).Sized(250, 120), view->productId);
    view->skin = SaleSkin(root, "ui/row", "ui/row_gold", SaleMark(root, AtTopRight(40, 38)));
    return view;
}

// The sorter is left empty. A caller that puts the item in a column sets it afterwards, as the
// shop's full list does, so that hiding closes the gap; elsewhere the item hides without a sort.
Ref<ShopRemoveAds> BuildShopRemoveAds(Object& parent, ShopRemoveAds::Place place, Placement placement) {
    Object& root = kit::Row(parent, "RemoveAds", placement.OrSized({900, 190}), "ui/row_blue");
    const auto view = root.Add<ShopRemoveAds>();
    view->place = place;
    view->productId = ProductId("removeads");
    view->productIdSale = ProductId("removeads_sale");
    view->giveRewardAudio = LoadClip("rewards/purchase");
    kit::Picture(root, "Icon", "ui/no_ads", AtLeft(100).Sized(140));
    kit::Label(root, "Text", TextStyle::Heading, Fill(Insets{190, 25, 300, 25}), "remove_ads_text");
    BuyButton(*view, root, AtRight(150).Sized(250, 120), view->productId);
    view->skin = SaleSkin(root, "ui/row_blue", "ui/row_gold", SaleMark(root, AtTopRight(40, 38)));
    return view;
}

Ref<ShopRewardedCoin> BuildShopRewardedCoin(Object& parent, Placement placement) {
    Object& root = kit::Row(parent, "RewardedCoin", placement.OrSized({900, 170}), "ui/row_green");
    const auto view = root.Add<ShopRewardedCoin>();
    kit::Picture(root, "Coins", "rewards/coins_1", AtLeft(100).Sized(130, 110));
    // Pivoted on its left edge, so the number starts at 200 beside the coins however many digits
    // it has.
    view->amountField = kit::Label(root, "Amount", TextStyle::Number, AtLeft(200).Pivoted(Edge::kLeft).Sized(200, 70));
    // Its sign takes the left of the button, so it is wider than the price buttons to show its word at their size.
    view->button = kit::AdButton(root, "Watch", AtRight(195).Sized(340, 120), "watch_ad");
    return view;
}

}  // namespace kio
