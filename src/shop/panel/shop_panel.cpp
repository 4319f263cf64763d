#include "shop/panel/shop_panel.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "home/panels/currency_panels.h"
#include "home/panels/panel_frame.h"
#include "home/rewards/visuals/opening_reward_visuals.h"
#include "platform/time/clock.h"
#include "shop/panel/shop_items.h"
#include "shop/rewarded/rewarded_coin_offer_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {

Ref<GoldPanel> ShopPanel::curGoldPanel() { return ChestRewardVisualCoin::shopGoldPanel; }

void ShopPanel::Start() {
    ChestRewardVisualCoin::shopGoldPanel = goldPanel;
    popup->Open();
    moreButton->onClick.Add(this, &ShopPanel::OpenScroll);
    // The cross and the back key close the popup; the offer follows every way out.
    popup->OnBeforeClosed.Add(this, &ShopPanel::OfferRewardedCoins);
}

void ShopPanel::OnEnable() {
    Services::timer->OneSecond.Add(this, &ShopPanel::RefreshSale);
    RefreshSale();
}

void ShopPanel::OnDisable() {
    if (Services::timer) Services::timer->OneSecond.Remove(this, &ShopPanel::RefreshSale);
}

void ShopPanel::OnDestroy() {
    if (ChestRewardVisualCoin::shopGoldPanel == goldPanel) ChestRewardVisualCoin::shopGoldPanel = nullptr;
}

void ShopPanel::RefreshSale() {
    TimedEventData& sale = User::cur().shopData.shopSale;
    const TimeSpan left = sale.SaleDurationLeft();
    const bool on = left > TimeSpan::Zero();
    if (on != saleDurationGO->activeSelf()) {
        saleDurationGO->SetActive(on);
        sale.OnSaleStatusChanged();
    }
    // Whole days count into the hours, so that a sale of more than a day shows all of its time.
    if (on) Strings::SetTextViaText(saleDurationText, Utils::ToStringGameUniform(left, true));
}

void ShopPanel::OpenScroll() {
    singlePage->SetActive(false);
    scroll->SetActive(true);
}

Task<> ShopPanel::Close() { return popup->Close(); }

void ShopPanel::OfferRewardedCoins() {
    const auto& rules = *Rules::rewardedRules;
    if (!rules.shop_return_rewarded_enabled || !rewardedCoinOfferPopupPrefab) return;
    const TimeSpan since = Clock::Now() - Shop_RewardedCoinOfferPopup::lastShownDate;
    if (since.totalSeconds() <= rules.shop_return_rewarded_frequency_sec) return;
    rewardedCoinOfferPopupPrefab.Instantiate()->Open({});
}

namespace {

constexpr float kWidth = 940;
/// Below the top bar, far enough for the title's ribbon to clear it.
constexpr float kFrameTop = TopBar::kHeight + 80;
constexpr int kGoldPacks = 6;
constexpr int kBundles = 6;

/// Two rows of three.
Object& GoldGrid(Object& parent, Placement placement) {
    Object& grid = parent.AddChild("GoldPacks", placement.Sized(kWidth, 776));
    for (int index = 0; index < kGoldPacks; ++index) {
        const float row = static_cast<float>(index / 3);
        BuildShopGoldPack(grid, index, AtTop(190 + 396 * row, InRow(index % 3, 3, 316).position.x));
    }
    return grid;
}

/// What most players need: no ads, the coins, and a free handful.
void FillFirstPage(Object& page) {
    BuildShopRemoveAds(page, ShopRemoveAds::Place::Shop, AtTop(100));
    GoldGrid(page, AtTop(603));
    BuildShopRewardedCoin(page, AtTop(1090));
}

/// Everything, from the bundles down.
void FillFullList(Object& content) {
    const auto sorter = content.Add<VerticalSorter>();
    for (int index = 0; index < kBundles; ++index) BuildShopPack(content, index, TopBand(300));
    GoldGrid(content, TopBand(776));
    BuildShopRemoveAds(content, ShopRemoveAds::Place::Shop, TopBand(190))->sorter = sorter;
    BuildShopRewardedCoin(content, TopBand(170))->sorter = sorter;
    sorter->spacing = 16;
    sorter->paddingBottom = 40;
    sorter->autoSizeRectTransform = true;
    sorter->Sort(false);
}

}  // namespace

Ref<ShopPanel> BuildShopPanel(Object& parent) {
    const auto bare = kit::BarePopup(parent, "ShopPanel");
    // Active from the start, so that it opens itself.
    bare.root->SetActive(true);
    const auto view = bare.root->Add<ShopPanel>();
    view->popup = bare.popup;
    Object& screen = *bare.panel;

    // A top bar of its own: the coins where home's stand, which gives way to it, the sale's clock where the lives
    // were, and the cross at the other end. The title rides on the frame below it.
    view->goldPanel = BuildGoldPanel(screen, TopBar::Across(TopBar::kCoins));
    const kit::Labelled sale = kit::Pill(screen, "SaleDuration", TopBar::Across(TopBar::kLives).Sized(292, 84));
    view->saleDurationGO = sale.root;
    view->saleDurationText = sale.label;
    view->saleDurationGO->SetActive(false);
    view->popup->closeButtons = {kit::CloseButton(screen, AtTopRight(90, TopBar::kMiddle))};

    Object& frame = kit::Panel(screen, "Frame", Fill({40, kFrameTop, 40, 40}));
    kit::Ribbon(screen, "Title", AtTop(kFrameTop + 22), "shop_title");

    Object& body = frame.AddChild("Body", Fill({30, 115, 30, 30}));
    view->singlePage = body.AddChild("SinglePage", Fill());
    FillFirstPage(*view->singlePage);
    view->moreButton = kit::Button(*view->singlePage, "More", ButtonLook::Blue, AtTop(1280), "shop_more");

    const auto list = kit::ScrollView(body, "Scroll", Fill());
    view->scroll = list->object();
    FillFullList(*list->content);
    view->scroll->SetActive(false);

    view->rewardedCoinOfferPopupPrefab = BuildRewardedCoinOfferPopup;
    return view;
}

}  // namespace kio
