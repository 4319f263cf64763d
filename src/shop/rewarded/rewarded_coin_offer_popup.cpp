/*
 * Offers coins for watching an ad, pays them and then hands control back to whoever opened the
 * popup. Start ties the button to WatchAd and the popup's closing to the caller's action. A
 * rewarded ad leads to GiveGold, which credits the coins, saves, shows them flying and closes the
 * popup. The builder sets the references that Start and the later steps rely on.
 */
#include "shop/rewarded/rewarded_coin_offer_popup.h"

#include <fmt/core.h>

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "home/panels/currency_panels.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/opening_reward_visuals.h"
#include "platform/time/clock.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"

namespace kio {

void Shop_RewardedCoinOfferPopup::Open(Action onClose) {
    OnCloseAction = std::move(onClose);
    lastShownDate = Clock::Now();
    popup->Open();
}

void Shop_RewardedCoinOfferPopup::Start() {
    // The pointer is static, so coin visuals find this popup's panel from here on, until OnDestroy
    // takes it back.
    ChestRewardVisualCoin::shopGoldPanel = goldPanel;
    // The label reads the same rule that GiveGold credits, so the promised and the paid amounts
    // agree.
    Strings::SetTextViaText(
        buttonText, fmt::format("+{}<sprite name=coin>", Rules::rewardedRules->shop_return_rewarded_coin_amount));
    button->onClick.Add(this, &Shop_RewardedCoinOfferPopup::WatchAd);
    // The action is read when the popup has closed, not now, so it is the one from the latest
    // Open; it may be empty.
    popup->OnAfterClosed.Add(this, [this] {
        if (OnCloseAction) OnCloseAction();
    });
}

void Shop_RewardedCoinOfferPopup::OnDestroy() {
    // Cleared only while it still points to this popup's panel: another popup may have set its own
    // since, and that one must stay.
    if (ChestRewardVisualCoin::shopGoldPanel == goldPanel) ChestRewardVisualCoin::shopGoldPanel = nullptr;
}

void Shop_RewardedCoinOfferPopup::WatchAd() {
    Services::adManager->ShowRewarded(Bind(this, &Shop_RewardedCoinOfferPopup::GiveGold));
}

Task<> Shop_RewardedCoinOfferPopup::GiveGold() {
    AnalyticsManager::LogFirebaseEvent("c_RewardedShopReturn");
    AnalyticsManager::LogPellucorEventWithLevel("c_RewardedShopReturn");
    // Kept before the coins fly, which the player may cut off.
    const RewardDelivery coins =
        Services::rewardManager->Credit({RewardType::coin, Rules::rewardedRules->shop_return_rewarded_coin_amount});
    User::SaveUser(false);
    co_await Services::rewardManager->ShowQuick(coins, Vec2{artwork->position().x, artwork->position().y});
    // Closing waits for the flight, as the panel that receives the coins belongs to this popup.
    co_await popup->Close();
}

Ref<Shop_RewardedCoinOfferPopup> BuildRewardedCoinOfferPopup(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "RewardedCoinOfferPopup", {.titleKey = "rewarded_coins_title", .height = 980});
    const auto view = dialog.root->Add<Shop_RewardedCoinOfferPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    Object& stage = kit::Inset(body, "Stage", TopBand(380, 20));
    // In the corner of the stage, as the other popups that deal in coins show them, and not over home's own counter.
    const auto balance = kit::Pill(stage, "GoldPanel", AtTopLeft(160, 58).Sized(260, 76), "ui/coin");
    view->goldPanel = balance.root->Add<GoldPanel>();
    view->goldPanel->valueField = balance.label;
    view->goldPanel->icon = balance.root->Find("Icon");
    kit::Rays(stage, Centered().Sized(520));
    view->artwork = kit::Picture(stage, "Coins", "rewards/coins_4", Centered().Sized(300, 240))->object();
    kit::Label(body, "Text", TextStyle::Body, AtTop(430).Sized(780, 150), "rewarded_coins_text");
    view->button = kit::AdButton(body, "Watch", AtBottom(95).Sized(520, 170));
    view->buttonText = view->button->textField;
    return view;
}

}  // namespace kio
