/*
 * Puts the timed offers in a column of the home screen, each as a round button with a countdown.
 * At Start a button asks its TimedEventData whether the sale is on; if so it follows the
 * one-second timer, and once the time is up it reports the change to that data and leaves the
 * column. The remove-ads button is split in two: ShopRemoveAds has the product, and
 * NoAdsButtonTimer runs just the countdown, so the end of the sale takes away the capsule and not
 * the button.
 */
#include "shop/offers/offer_buttons.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "shop/iap/iap_manager.h"
#include "shop/offers/offer_popups.h"
#include "shop/panel/shop_items.h"
#include "shop/panel/shop_panel.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {

// Offer buttons

void Home_OfferButton::Start() {
    // Decided once here: a button hidden at this point does not come back by itself when a sale
    // begins later.
    shown_ = timer().isSaleOn();
    if (!shown_) {
        Hide();
        return;
    }
    if (sorter) sorter->Sort(false);
    button->onClick.Add(this, [this] {
        if (open) open();
    });
    IAPManager::OnProductPurchased.Add(this, &Home_OfferButton::OnProductPurchased);
    // Called by hand because shown_ has only now been settled, and OnEnable does nothing without
    // it.
    OnEnable();
}

void Home_OfferButton::OnEnable() {
    if (!shown_) return;
    Services::timer->OneSecond.Add(this, &Home_OfferButton::Tick);
    // Fills in the text at once, which would otherwise be stale until the next full second.
    Tick();
}

void Home_OfferButton::OnDisable() {
    // Also reached during teardown, when the timer service may already be gone.
    if (Services::timer) Services::timer->OneSecond.Remove(this, &Home_OfferButton::Tick);
}

void Home_OfferButton::Tick() {
    TimedEventData& offer = timer();
    const TimeSpan left = offer.SaleDurationLeft();
    if (left > TimeSpan::Zero()) {
        Strings::SetTextViaText(timeField, Utils::ToStringGame(left));
        return;
    }
    // Reached at exactly zero as well. The offer's data is told first, then the button goes.
    offer.OnSaleStatusChanged();
    Hide();
}

void Home_OfferButton::Hide() {
    // Cleared first, so that a later OnEnable does not subscribe a hidden button again.
    shown_ = false;
    OnDisable();
    object().SetActive(false);
    // Sorted after the button is inactive, so that the column can close the gap.
    if (sorter) sorter->Sort(false);
}

// Taking the starter pack or the last Kio tier ends its offer for good.
void Home_OfferButton::OnProductPurchased(const std::string& /*identifier*/) {
    // Asks the offer itself instead of comparing identifiers: a Kio tier with another after it can
    // leave the sale on, and then the button stays.
    if (shown_ && !timer().isSaleOn()) Hide();
}

// The remove-ads countdown

void NoAdsButtonTimer::Start() {
    shown_ = User::cur().shopData.removeAdsSale.isSaleOn();
    // Only the capsule depends on the sale; the button under it is left alone.
    timePanel->SetActive(shown_);
    if (shown_) OnEnable();
}

void NoAdsButtonTimer::OnEnable() {
    if (!shown_) return;
    Services::timer->OneSecond.Add(this, &NoAdsButtonTimer::Tick);
    Tick();
}

void NoAdsButtonTimer::OnDisable() {
    if (Services::timer) Services::timer->OneSecond.Remove(this, &NoAdsButtonTimer::Tick);
}

// Follows the same course as the offer button's tick, but at the end hides the time panel alone
// and needs no sort, since the button keeps its place.
void NoAdsButtonTimer::Tick() {
    TimedEventData& sale = User::cur().shopData.removeAdsSale;
    const TimeSpan left = sale.SaleDurationLeft();
    if (left > TimeSpan::Zero()) {
        Strings::SetTextViaText(timeField, Utils::ToStringGame(left));
        return;
    }
    sale.OnSaleStatusChanged();
    shown_ = false;
    OnDisable();
    timePanel->SetActive(false);
}

// Builders

namespace {

struct SideButton {
    Ref<JuicyButton> button;
    Ref<Object> timePanel;
    Ref<Text> timeField;
};

/// A round button with a picture, and its countdown on a capsule across its foot.
SideButton BuildSideButton(VerticalSorter& column, std::string name, std::string_view icon, ButtonLook look) {
    const auto button = kit::RoundButton(column.object(), std::move(name), look, icon, Centered().Sized(160, 170));
    Object& root = button->object();
    // Relies on RoundButton naming its picture "Icon". The picture is placed anew so that the
    // badge has the foot of the button.
    root.Find("Icon")->Place(At(0, 16).Sized(120));
    const kit::Labelled time = kit::Badge(root, "Time", AtBottom(12).Sized(176, 56), ButtonLook::Blue);
    return {button, time.root, time.label};
}

template <class Popup>
Action OpenOffer(Ref<Popup> (*build)(Object&)) {
    // Only the build function is captured, so each tap makes a new popup and nothing is built
    // before the first one. The popup's type follows from the function passed in.
    return [build] { Instantiate(build, SceneRoot())->OpenAsync(OfferOpenType::HomeButton); };
}

}  // namespace

Ref<Home_OfferButton> BuildOfferButton(VerticalSorter& column, std::string name, std::string_view icon, ButtonLook look,
                                       Home_OfferButton::Timer timer, Action open) {
    const SideButton parts = BuildSideButton(column, std::move(name), icon, look);
    const auto view = parts.button->object().Add<Home_OfferButton>();
    view->button = parts.button;
    view->sorter = column;
    view->timeField = parts.timeField;
    // Must be set before Start runs, since Start calls it straight away.
    view->timer = timer;
    view->open = std::move(open);
    return view;
}

void BuildOfferButtons(VerticalSorter& column) {
    // The timer functions look the player up on each call and hold no reference, so a button reads
    // the data of whoever is current at that moment.
    BuildOfferButton(
        column, "SaleButton", "ui/shop", ButtonLook::Coral,
        []() -> TimedEventData& { return User::cur().shopData.shopSale; },
        [] { Instantiate(BuildShopPanel, SceneRoot()); });
    BuildOfferButton(
        column, "StarterPackButton", "rewards/kioChest", ButtonLook::Gold,
        []() -> TimedEventData& { return User::cur().shopData.starterPackSale; }, OpenOffer(BuildStarterPackPopup));
    BuildOfferButton(
        column, "KioOfferButton", "kio/head", ButtonLook::Purple,
        []() -> TimedEventData& { return User::cur().shopData.kioOfferSale; }, OpenOffer(BuildKioOfferPopup));

    const SideButton noAds = BuildSideButton(column, "RemoveAdsButton", "ui/no_ads", ButtonLook::Blue);
    const auto item = noAds.button->object().Add<ShopRemoveAds>();
    item->place = ShopRemoveAds::Place::Home;
    item->productId = ProductId("removeads");
    // The plain and the sale form are both in removeAdsIds, so either one ends in the same grant.
    item->productIdSale = ProductId("removeads_sale");
    item->buyButton = noAds.button;
    item->sorter = column;
    item->giveRewardAudio = LoadClip("rewards/purchase");
    // Sits on the same object as ShopRemoveAds but shares no state with it here.
    const auto timer = noAds.button->object().Add<NoAdsButtonTimer>();
    timer->timePanel = noAds.timePanel;
    timer->timeField = noAds.timeField;
}

}  // namespace kio
