/*
 * Builds three offer popups and runs their countdowns. The two timed offers share one path:
 * opening hooks them to the one-second timer, a tick rewrites the countdown or closes the popup
 * once the sale is over, and closing unhooks them. A purchase comes back from the IAP manager as
 * an event, which each subclass answers in its own way. The remove-ads popup ticks while it is
 * enabled instead, and loses just its countdown when the sale ends. The builders fill in the
 * references these methods use unchecked, so they must run first.
 */
#include "shop/offers/offer_popups.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "data/rules/offer_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "shop/iap/iap_manager.h"
#include "shop/panel/shop_items.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

// The key is the short name, such as "kiooffer1", which ProductId turns into the store's
// identifier. It must name a pack of the shop rules, as the result is used unchecked. The list is
// handed back by reference, so it belongs to the rules.
const std::vector<Reward>& ContentOf(std::string_view key) {
    return Rules::shop->GetPackInfo(ProductId(key))->GetContent();
}

bool AdsStillShown() { return !User::cur().RemovedAds(); }

}  // namespace

// Both offers

void TimedOfferPopup::Start() {
    // Undoes the subscription made in OpenWithCountdown, so a closed popup no longer ticks and can
    // be opened again with a single one.
    popup->OnAfterClosed.Add(this, &TimedOfferPopup::StopTick);
    // Bound through the base's pure virtual, so the subclass's override is what runs.
    IAPManager::OnProductPurchased.Add(this, &TimedOfferPopup::OnProductPurchased);
}

Task<> TimedOfferPopup::OpenWithCountdown() {
    AudioManagerExtension::Play(openAudio);
    // Hooked up before the wait on the opening, so the countdown already runs during it. The
    // direct Tick fills the field at once, where the timer alone could leave old text for up to a
    // second.
    Services::timer->OneSecond.Add(this, &TimedOfferPopup::Tick);
    Tick();
    co_await popup->OpenAsync();
}

void TimedOfferPopup::Tick() {
    // A purchase can end the sale while CloseAfterGrant is still closing the popup. The flag keeps
    // this tick from closing it a second time.
    if (!isPurchaseAnimPlaying && !CanShow()) {
        popup->Close();
        return;
    }
    Strings::SetTextViaText(timerField, Utils::ToStringGame(offerTimer().SaleDurationLeft()));
}

bool TimedOfferPopup::CanShow() const { return offerTimer().isSaleOn(); }

void TimedOfferPopup::StopTick() {
    // The timer service can be null by the time the popup closes, hence the check.
    if (Services::timer) Services::timer->OneSecond.Remove(this, &TimedOfferPopup::Tick);
}

Task<> TimedOfferPopup::CloseAfterGrant() {
    // Raised before the close begins and lowered once it is done, so the next opening again closes
    // by itself when its sale ends.
    isPurchaseAnimPlaying = true;
    AudioManagerExtension::Play(giveRewardAudio);
    co_await popup->Close();
    isPurchaseAnimPlaying = false;
}

// Starter pack

Task<> Shop_StarterPackPopup::OpenAsync(OfferOpenType type) {
    // Kept in the rules' static state and set before the popup shows, so a purchase made from it
    // finds how it was opened.
    openType() = type;
    // Decided anew at each opening, since the player may have removed ads since the last one.
    removeAdsField->SetActive(Rules::shopStarterPackOfferRules->removesAds && AdsStillShown());
    return OpenWithCountdown();
}

void Shop_StarterPackPopup::Start() {
    TimedOfferPopup::Start();
    // The text is formatted here with a number, so it has to be made again when the language
    // changes.
    Strings::OnLanguageChanged.Add(this, &Shop_StarterPackPopup::SetOfferValueText);
    SetOfferValueText();
    buyButton->onClick.Add(this, [this] { IAPManager::PurchaseProduct(productId); });
}

void Shop_StarterPackPopup::SetOfferValueText() {
    Strings::SetTextViaText(offerValueText, Strings::Format("offer_value_text", 750));
}

TimedEventData& Shop_StarterPackPopup::offerTimer() const { return User::cur().shopData.starterPackSale; }

void Shop_StarterPackPopup::OnProductPurchased(const std::string& /*identifier*/) { CloseAfterGrant(); }

// Kio offer

Task<> Shop_KioOfferPopup::OpenAsync(OfferOpenType type) {
    openType() = type;
    const auto& rules = *Rules::shopKioOfferRules;
    // Index 1 is the second tier. The first has no mark, its reference being empty, and must not
    // be touched here.
    tiers[1].removeAdsField->SetActive(rules.doesKioOffer2RemoveAds && AdsStillShown());
    tiers[2].removeAdsField->SetActive(rules.doesKioOffer3RemoveAds && AdsStillShown());
    // Tiers taken since the last opening get their taken look before the popup shows.
    for (int tier = 0; tier < 3; ++tier) ShowTier(tier);
    return OpenWithCountdown();
}

void Shop_KioOfferPopup::Start() {
    TimedOfferPopup::Start();
    for (int tier = 0; tier < 3; ++tier) {
        // The tier is captured by value, so a button keeps its own number after the loop: tier 0
        // buys "kiooffer1", tier 2 "kiooffer3".
        tiers[tier].buyButton->onClick.Add(
            this, [tier] { IAPManager::PurchaseProduct(ProductId("kiooffer" + std::to_string(tier + 1))); });
    }
}

bool Shop_KioOfferPopup::IsTaken(int tier) {
    const UserShopData& shop = User::cur().shopData;
    const bool taken[] = {shop.IsKioOffer1Purchased, shop.IsKioOffer2Purchased, shop.IsKioOffer3Purchased};
    // The tier indexes the array directly, so it must be 0, 1 or 2.
    return taken[tier];
}

void Shop_KioOfferPopup::ShowTier(int tier) {
    const bool taken = IsTaken(tier);
    // Look 1 brings up the tick set up by the builder, and the button stops taking taps, so a
    // taken tier cannot be bought again from here.
    tiers[tier].skin->Init(taken ? 1 : 0);
    tiers[tier].buyButton->SetInteractable(!taken);
}

TimedEventData& Shop_KioOfferPopup::offerTimer() const { return User::cur().shopData.kioOfferSale; }

// Other products match no tier and change nothing. ShowTier and CanShow read the user data, so the
// purchase must be recorded there before this event is raised.
void Shop_KioOfferPopup::OnProductPurchased(const std::string& identifier) {
    for (int tier = 0; tier < 3; ++tier) {
        if (identifier != ProductId("kiooffer" + std::to_string(tier + 1))) continue;
        AudioManagerExtension::Play(giveRewardAudio);
        ShowTier(tier);
        // The last tier ends the offer; the others leave the popup open for the rest.
        if (!CanShow()) CloseAfterGrant();
    }
}

// Remove ads

Task<> Shop_RemoveAdsPopup::OpenAsync() {
    AudioManagerExtension::Play(openAudio);
    co_await popup->OpenAsync();
}

void Shop_RemoveAdsPopup::OnEnable() {
    Services::timer->OneSecond.Add(this, &Shop_RemoveAdsPopup::Tick);
    // Settles the panel at once. With no sale running, this first tick also takes the popup off
    // the timer again.
    Tick();
}

void Shop_RemoveAdsPopup::OnDisable() {
    if (Services::timer) Services::timer->OneSecond.Remove(this, &Shop_RemoveAdsPopup::Tick);
}

void Shop_RemoveAdsPopup::Tick() {
    TimedEventData& sale = User::cur().shopData.removeAdsSale;
    const TimeSpan left = sale.SaleDurationLeft();
    if (left > TimeSpan::Zero()) {
        Strings::SetTextViaText(timeField, Utils::ToStringGame(left));
        timePanel->SetActive(true);
        return;
    }
    // Tells the listeners of this sale, among them the remove-ads row inside the popup, to go back
    // to the normal look and price. The timer is dropped below, so this is raised once per
    // enabling and not every second.
    sale.OnSaleStatusChanged();
    timePanel->SetActive(false);
    Services::timer->OneSecond.Remove(this, &Shop_RemoveAdsPopup::Tick);
}

// Builders

namespace {

Ref<Object> RemoveAdsMark(Object& parent, Placement placement) {
    Object& mark = parent.AddChild("RemoveAds", placement.OrSized({150, 150}));
    kit::Picture(mark, "Icon", "ui/no_ads", Fill());
    return mark;
}

Ref<Text> ValueBadge(Object& parent, Placement placement) {
    const kit::Labelled ribbon = kit::Badge(parent, "Value", placement.Sized(230, 90), ButtonLook::Coral);
    return ribbon.label;
}

}  // namespace

Ref<Shop_StarterPackPopup> BuildStarterPackPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "StarterPackPopup", {.titleKey = "starter_pack_title", .height = 1180});
    const auto view = dialog.root->Add<Shop_StarterPackPopup>();
    view->popup = dialog.popup;
    view->productId = ProductId("starterpack");
    view->openAudio = LoadClip("ui/popup_open");
    view->giveRewardAudio = LoadClip("rewards/purchase");
    Object& body = *dialog.body;

    Object& stage = kit::Inset(body, "Stage", TopBand(330, 20));
    kit::Rays(stage, At(0, 0).Sized(520));
    kit::Mascot(stage, "gift", At(0, 0).Sized(300, 300));
    view->offerValueText = ValueBadge(stage, AtTopRight(130, 60));
    view->timerField = kit::Pill(body, "Countdown", AtTop(395).Sized(330, 86)).label;

    Object& content = kit::Inset(body, "Content", TopBand(280, 460));
    const std::vector<Reward>& rewards = ContentOf("starterpack");
    RewardRow(content, Fill({20, 10, 20, 10}), rewards, 0.62f);
    view->removeAdsField = RemoveAdsMark(content, AtTopRight(30, 20).Sized(90));

    view->buyButton = kit::PriceButton(body, "Buy", ButtonLook::Green, AtBottom(95));
    kit::ShowPrice(view->buyButton->textField, view->productId);
    return view;
}

Ref<Shop_KioOfferPopup> BuildKioOfferPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "KioOfferPopup", {.titleKey = "kio_offer_title", .height = 1560});
    const auto view = dialog.root->Add<Shop_KioOfferPopup>();
    view->popup = dialog.popup;
    view->openAudio = LoadClip("ui/popup_open");
    view->giveRewardAudio = LoadClip("rewards/purchase");
    Object& body = *dialog.body;
    view->timerField = kit::Pill(body, "Countdown", AtTop(50).Sized(330, 86)).label;

    constexpr int kValues[] = {250, 400, 600};
    for (int tier = 0; tier < 3; ++tier) {
        const std::string key = "kiooffer" + std::to_string(tier + 1);
        // The step of 390 against a height of 370 leaves a gap of 20: the tiers are placed at 290,
        // 680 and 1070.
        Object& row = kit::Row(body, "Tier" + std::to_string(tier + 1),
                               AtTop(290 + 390 * static_cast<float>(tier)).Sized(820, 370));
        Shop_KioOfferPopup::Tier& parts = view->tiers[tier];
        RewardRow(row, AtTop(120).Sized(760, 170), ContentOf(key), 0.55f);
        Strings::SetTextViaText(ValueBadge(row, AtTopLeft(120, 10)),
                                Strings::Format("offer_value_text", kValues[tier]));
        parts.buyButton = kit::PriceButton(row, "Buy", ButtonLook::Green, AtBottom(75).Sized(400, 120));
        kit::ShowPrice(parts.buyButton->textField, ProductId(key));
        const auto tick = kit::Tick(row, "Taken", AtBottom(75, 260).Sized(100));
        // The empty reference on the first tier matches OpenAsync, which sets the marks of the
        // other two alone.
        parts.removeAdsField = tier == 0 ? Ref<Object>() : RemoveAdsMark(row, AtTopRight(60, 50).Sized(90));
        parts.skin = row.Add<UISkin>();
        // The pair is indexed by look: the tick is hidden at 0, on offer, and shown at 1, taken.
        parts.skin->objectEnables = {{tick->object(), {false, true}}};
    }
    return view;
}

Ref<Shop_RemoveAdsPopup> BuildRemoveAdsPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "RemoveAdsPopup", {.titleKey = "remove_ads_title", .height = 900});
    const auto view = dialog.root->Add<Shop_RemoveAdsPopup>();
    view->popup = dialog.popup;
    view->openAudio = LoadClip("ui/popup_open");
    Object& body = *dialog.body;
    Object& stage = kit::Inset(body, "Stage", TopBand(330, 20));
    kit::Rays(stage, Centered().Sized(520));
    kit::Picture(stage, "Icon", "ui/no_ads", Centered().Sized(240));
    const kit::Labelled pill = kit::Pill(body, "Countdown", AtTop(395).Sized(330, 86));
    // The whole pill is kept beside its label, so that Tick can hide the background along with the
    // text.
    view->timePanel = pill.root;
    view->timeField = pill.label;
    // The row does the buying and follows the sale by itself. Place::Popup skips the rules'
    // switches for home and shop, so it shows unless ads are already removed.
    BuildShopRemoveAds(body, ShopRemoveAds::Place::Popup, AtBottom(140).Sized(820, 190));
    return view;
}

}  // namespace kio
