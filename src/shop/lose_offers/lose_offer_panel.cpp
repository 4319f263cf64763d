/*
 * Builds the timed offer cards of the lose panel and runs each from its first second to its
 * removal. Init starts the minute, Tick redraws the time left, and a tap goes through Buy to
 * IAPManager, whose grant is passed on to the lose panel as PlayOn. The end of the minute and the
 * end of a take can come in either order, and the flags taking_, timeUp_ and shrinking_ settle
 * which of them removes the card.
 */
#include "shop/lose_offers/lose_offer_panel.h"

#include <utility>

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/rules/shop_rules.h"
#include "data/user/user.h"
#include "engine/task/wait.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "platform/time/clock.h"
#include "shop/iap/iap_manager.h"
#include "shop/panel/shop_items.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/sorter.h"

namespace kio {

void LoseOfferPanel::Init(Ref<Sorter> parentSorter, Ref<GameLosePanel> gameLosePanel) {
    // Feeds the countdown text alone; the delayed call below is what ends the offer.
    closeDate_ = Clock::Now().AddSeconds(kSeconds);
    parentSorter_ = parentSorter;
    gameLosePanel_ = gameLosePanel;
    After(this, kSeconds, Bind(this, [this] {
              timeUp_ = true;
              // With a tap at second 58 that fails at second 63, this call only leaves timeUp_ set
              // at 60, and Buy shrinks the card at 63.
              if (!taking_) Shrink();
          }));
}

void LoseOfferPanel::Start() {
    Services::timer->OneSecond.Add(this, &LoseOfferPanel::Tick);
    IAPManager::OnProductPurchased.Add(this, &LoseOfferPanel::OnProductPurchased);
    buttonBuy->onClick.Add(this, &LoseOfferPanel::Buy);
}

void LoseOfferPanel::OnDestroy() {
    // The timer service may already be gone when the scene is torn down.
    if (Services::timer) Services::timer->OneSecond.Remove(this, &LoseOfferPanel::Tick);
}

void LoseOfferPanel::Tick() {
    // Held at zero, since the card can outlast its minute while a take is running or the card
    // shrinks.
    const TimeSpan left = std::max(closeDate_ - Clock::Now(), TimeSpan::Zero());
    Strings::SetTextViaText(timeField, Utils::ToStringGame(left));
}

Task<> LoseOfferPanel::Buy() {
    // Without this, a second tap would be refused at once by PurchaseProduct and would clear
    // taking_ while the first take still ran.
    if (taking_) co_return;
    taking_ = true;
    const bool granted = co_await IAPManager::PurchaseProduct(productId);
    taking_ = false;
    // A take begun while the panel shrank outlives it, and with it the notice's listener: this coroutine does not.
    if (granted && gameLosePanel_) gameLosePanel_->PlayOn();
    // A take that fails within the minute leaves the card up for another try.
    if (!granted && timeUp_) Shrink();
}

void LoseOfferPanel::Shrink() {
    // The first call wins, so the tween and the removal at its end run once.
    if (std::exchange(shrinking_, true)) return;
    TweenUtils::DOScale(object(), scaleDownTD)
        .OnUpdate(this,
                  [this] {
                      // Sorting on each update lets the neighbours close up as the card gets
                      // smaller. The column may be destroyed before the tween ends, hence the
                      // test.
                      if (parentSorter_) parentSorter_->Sort(false);
                  })
        .OnComplete(this, [this] {
            // Destroyed before the last sort, so that the column can settle without the card.
            object().Destroy();
            if (parentSorter_) parentSorter_->Sort(false);
        });
}

void LoseOfferPanel::OnProductPurchased(const std::string& identifier) {
    // The notice comes for every pack taken anywhere, so only this card's own identifier continues
    // the level.
    if (identifier == productId && gameLosePanel_) gameLosePanel_->PlayOn();
}

namespace {

struct Offer {
    const char* key;
    /// Of each content icon.
    float iconScale;
    int value;
    /// What an icon fills before its scale: as large as five icons of the Kio favor leave room for.
    float slot;
};

// An icon is shown at scale times slot: 0.5 * 276 = 138 here and 0.8 * 212 = 169.6 for the Kio
// favor, whose five icons take 848 of the card's 940.
constexpr Offer kStarterPack{"starterpack", 0.5f, 750, 276};
constexpr Offer kKioFavor{"kiofavor", 0.8f, 500, 212};

constexpr float kWidth = 940;
constexpr float kHeight = 396;

/// The pack's content at the offer's scale, and the remove-ads mark after it where the pack removes ads.
Ref<Sorter> ContentRow(Object& parent, const Offer& offer, const Rules::Shop::PackInfo& info) {
    Object& row = parent.AddChild("Rewards", Fill());
    // The shown size as a share of the icon's full size; the sorter's item width below multiplies
    // it back to 138 or 169.6.
    const float shown = offer.iconScale * offer.slot / ChestRewardVisual::kSize;
    for (const Reward& reward : info.GetContent())
        InstantiateRewardVisualInSlot(row, reward, offer.slot, offer.iconScale);
    // Only where the pack really removes ads, and while there are ads to remove.
    if (info.removesAds() && !User::cur().RemovedAds()) {
        // The mark gets the same slot and scale as a reward icon, so the sorter can space it like
        // the others.
        Object& mark = RewardSlot(row, "RemoveAds", offer.slot).AddChild("Mark", Fill());
        kit::Picture(mark, "Icon", "ui/no_ads", Fill(30));
        mark.SetLocalScale(offer.iconScale);
    }
    const auto sorter = row.Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    // The width is set by hand because the slots are scaled down, and the row is spaced by what is
    // seen.
    sorter->autoItemWidth = false;
    sorter->itemWidth = ChestRewardVisual::kSize * shown;
    sorter->Sort(false);
    return sorter;
}

/// A gold card across the lose panel: its name, minute and price in a row, and the content under them.
Ref<ILosePanelOffer> BuildLoseOfferPanel(Object& parent, const Offer& offer) {
    const std::string productId = ProductId(offer.key);
    // The shop rules must hold the pack of each offer above, as the result is used untested.
    const Rules::Shop::PackInfo& info = *Rules::shop->GetPackInfo(productId);
    Object& root = kit::Panel(parent, "LoseOffer", Centered().Sized(kWidth, kHeight), "ui/panel_gold");
    const auto view = root.Add<LoseOfferPanel>();
    view->productId = productId;
    // InBack pulls back before it goes, so the card swells slightly and then shrinks to nothing.
    view->scaleDownTD = TweenDataFloat(0, 0.35f, Ease::InBack);
    view->valueField = kit::Badge(root, "Value", AtTopLeft(130, -4).Sized(220, 76), ButtonLook::Coral).label;
    Strings::SetTextViaText(view->valueField, Strings::Format("offer_value_text", offer.value));
    kit::Label(root, "Title", TextStyle::Heading, AtTopLeft(228, 84).Sized(372, 84), info.nameKey);
    view->timeField = kit::Pill(root, "Countdown", AtTopLeft(538, 84).Sized(228, 74)).label;
    view->buttonBuy = kit::PriceButton(root, "Buy", ButtonLook::Green, AtTopRight(152, 84).Sized(270, 116));
    kit::ShowPrice(view->buttonBuy->textField, productId);

    Object& content = kit::Inset(root, "Content", TopBand(216, 154, 30));
    view->contentSorter = ContentRow(content, offer, info);
    return Ref<ILosePanelOffer>(view);
}

}  // namespace

LosePanelOfferPrefabsSO& LoseOfferPrefabs() {
    // Made once, on the first call. It holds the build functions, not cards, so each call of an
    // entry builds a fresh card.
    static LosePanelOfferPrefabsSO prefabs{
        [](Object& parent) { return BuildLoseOfferPanel(parent, kStarterPack); },
        [](Object& parent) { return BuildLoseOfferPanel(parent, kKioFavor); },
    };
    return prefabs;
}

}  // namespace kio
