/*
 * Offers boosters for coins or for an ad. OpenAsync must run before either button is used, since
 * it stores where the reward appears, decides whether the ad is offered and shows the price. Buy
 * and WatchAd both end in Give, which floats the reward up and closes the popup. The builder
 * assembles the dialog and chooses the texts for the booster.
 */
#include "ui/offers/booster_buy_popup.h"
#include "ui/popups/popup_manager.h"

#include "core/services/services.h"
#include "data/rules/ad_rules.h"
#include "data/rules/economy_rules.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/root/halts_play.h"
#include "home/rewards/reward_manager.h"
#include "platform/text/enum_names.h"
#include "services/ads/ad_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/offers/coin_purchase.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

struct BoosterTexts {
    const char* titleKey;
    const char* infoKey;
};

// Indexed by the value of Booster, so the rows must keep the order of its enumerators.
constexpr BoosterTexts kTexts[] = {
    {"booster_discard_title", "booster_discard_info"},
    {"booster_undo_title", "booster_undo_info"},
    {"booster_shuffle_title", "booster_shuffle_info"},
};

// Null when no game manager exists, so callers check the result.
Ref<GameModeExecutor> RunningLevel() {
    return GameplayServices::gameManager ? GameplayServices::gameManager->gameModeExecutor : nullptr;
}

}  // namespace

// The rule holds the cost of a single booster: at 100 each, the pack costs 300.
int BoosterBuyPopup::price() const { return Rules::gameEconomy->boosterCosts.at(booster) * kPackSize; }

void BoosterBuyPopup::Start() {
    rewardedButton->onClick.Add(this, &BoosterBuyPopup::WatchAd);
    buyButton->onClick.Add(this, &BoosterBuyPopup::Buy);
}

Task<> BoosterBuyPopup::OpenAsync(Vec3 rewardPos) {
    rewardPos_ = rewardPos;
    const auto level = RunningLevel();
    // Without a running level there is no record of an ad, and the offer counts as unused.
    const bool adUsed = level && level->didGetBoosterViaRewarded[booster];
    rewardedButtonPanel->SetActive(Rules::rewardedRules->buy_booster_with_rewarded_enabled && !adUsed);
    // Sorted after the ad button is shown or hidden, so that the column is laid out for what is
    // visible.
    contentSorter->Sort(false);
    kit::SetPrice(*buyButtonTextField, price(), "prebooster_buy");
    return popup->OpenAsync();
}

void BoosterBuyPopup::Buy() {
    // When the coins do not suffice, the popup stays open and nothing is given.
    if (SpendCoinsOrOpenShop(price(), shopPanelPrefab)) Give(kPackSize);
}

Task<> BoosterBuyPopup::WatchAd() {
    if (!Services::adManager->isRewardedReady()) co_return;
    // Taken before the wait, so the ad is booked on the level in which it was started.
    const auto level = RunningLevel();
    // An ad that reports no success leaves the offer unused and gives nothing.
    if (!co_await Services::adManager->ShowRewardedAsync()) co_return;
    if (level) level->didGetBoosterViaRewarded[booster] = true;
    Give(1);
}

void BoosterBuyPopup::Give(int amount) {
    constexpr float kRaise = 100;
    // The amount differs by path: the whole pack for coins, one for an ad.
    Services::rewardManager->CreateSimpleFloatingReward(rewardType(), amount, rewardPos_, kRaise, 0);
    if (popup) popup->Close();
}

Ref<BoosterBuyPopup> BuildBoosterBuyPopup(Object& parent, Booster booster) {
    const BoosterTexts& texts = kTexts[static_cast<int>(booster)];
    const auto dialog = kit::Dialog(parent, "BoosterBuyPopup", {.titleKey = texts.titleKey});
    const auto view = dialog.root->Add<BoosterBuyPopup>();
    dialog.root->Add<HaltsPlay>();
    view->booster = booster;
    view->popup = dialog.popup;
    view->shopPanelPrefab = Services::popupManager->shopPanelPrefab;

    Object& stage = BuildStage(*dialog.body, 370);
    kit::RewardIcon(stage, "Pack", "rewards/" + std::string(EnumName(view->rewardType())), At(0, 20).Sized(280),
                    "x" + std::to_string(BoosterBuyPopup::kPackSize));
    BuildStageCoinBalance(stage);
    // Starts without height; the sorter added below sizes it to its children.
    Object& content = dialog.body->AddChild("Content", AtTop(380).Pivoted(Edge::kTop).Sized(800, 0));
    kit::Label(content, "Info", TextStyle::Body, Centered().Sized(760, 160), texts.infoKey);
    const auto buy = kit::PriceButton(content, "Buy", ButtonLook::Green, Centered());
    view->buyButton = buy;
    view->buyButtonTextField = buy->textField;
    view->rewardedButton = kit::AdButton(content, "Watch", Centered().Sized(620, 150), "booster_get_one_free");
    view->rewardedButtonPanel = view->rewardedButton->object();

    const auto sorter = content.Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 10;
    view->contentSorter = sorter;
    // Lets the dialog follow the content, whose height changes with the ad button.
    kit::GrowWith(dialog, content, 390);
    return view;
}

}  // namespace kio
