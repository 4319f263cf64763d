/*
 * Ends the icons of coins, chests and dummies where they stand. A coin looks for a gold counter
 * that can be seen: with one, it showers coins into it and then lands the delivery; without one,
 * it falls back on a floating amount. A chest hands its content to its reward giver and shrinks
 * once that is done. A dummy just shrinks.
 */
#include "home/rewards/visuals/opening_reward_visuals.h"

#include "home/menu/menu_service_locator.h"
#include "home/panels/currency_panels.h"
#include "home/rewards/presenters/multiple_chest_floating_reward_giver.h"
#include "home/rewards/visuals/moving_reward_visuals.h"
#include "ui/effects/coin_flight.h"
#include "ui/effects/spawn.h"
#include "ui/loading/block_input.h"
#include "ui/popups/giving_way.h"

namespace kio {
namespace {

using Menu = MenuServiceLocator;

Ref<GoldPanel> HomeGoldPanel() { return Menu::instance && Menu::homeCanvas() ? Menu::coinPanel() : nullptr; }

/// Without the focus, a popup may lie over the counter, which has given way to it.
Ref<GoldPanel> HomeGoldPanelInSight() {
    const Ref<GoldPanel> panel = HomeGoldPanel();
    return panel && !GivesWayToPopups::Hides(panel->object()) ? panel : nullptr;
}

// An open shop's counter goes before the home one. Null tells the callers to float the amount
// instead.
Ref<GoldPanel> GoldPanelInView() {
    if (ChestRewardVisualCoin::shopGoldPanel) return ChestRewardVisualCoin::shopGoldPanel;
    return IsHomeTabFocused() ? HomeGoldPanel() : nullptr;
}

}  // namespace

// Passes over the shop's counter, even while one is set.
Task<> ChestRewardVisualCoin::GiveHomeRewardInternal() { return ReplaceByShower(HomeGoldPanelInSight()); }

Task<> ChestRewardVisualCoin::GiveQuickRewardInternal() { return ReplaceByShower(GoldPanelInView()); }

Task<> ChestRewardVisualCoin::TurnIntoRewardInternal() {
    // Shrinking starts at once and goes on while the coins fly. Without a panel it is awaited, so
    // that the amount rises after the icon has gone.
    const Task<> shrunk = ShrinkAway();
    if (const Ref<GoldPanel> panel = GoldPanelInView()) {
        co_await Shower(panel);
    } else {
        co_await shrunk;
        co_await GiveFloatingRewardInternal();
    }
    DestroyObject();
}

Task<> ChestRewardVisualCoin::ReplaceByShower(Ref<GoldPanel> panel) {
    // Started before the icon is hidden and destroyed, because the shower takes its parent and
    // position from it.
    const Task<> landed = panel ? Shower(panel) : GiveFloatingRewardInternal();
    object().SetActive(false);
    DestroyObject();
    return landed;
}

Task<> ChestRewardVisualCoin::Shower(Ref<GoldPanel> panel) {
    const bool inShop = panel == shopGoldPanel;
    const BlockInput block(inShop);
    // The coins are spawned under the icon's parent, so moving the icon first puts them on the
    // home canvas.
    if (!inShop) object().SetParent(*Menu::homeCanvas());
    co_await SpawnAt(goldFxPrefab, *object().parent(), object().position())->CreateGoldFx(panel->icon, value());
    delivery().Land();
}

Task<> ChestRewardVisualChest::GiveHomeRewardInternal() {
    if (Menu::instance && Menu::homeCanvas()) object().SetParent(*Menu::homeCanvas());
    return GiveQuickRewardInternal();
}

Task<> ChestRewardVisualChest::GiveQuickRewardInternal() {
    co_await PopUpReward(object(), movingToTargetSO);
    co_await TurnIntoRewardInternal();
}

Task<> ChestRewardVisualChest::TurnIntoRewardInternal() {
    co_await GiveFloatingRewardInternal();
    // The chest may have been destroyed during the wait, and shrinking it would then touch a dead
    // object.
    if (!alive()) co_return;
    co_await ShrinkAway();
    DestroyObject();
}

Task<> ChestRewardVisualChest::GiveFloatingRewardInternal() { return rewardGiver->ShowRewards(delivery().content()); }

Task<> ChestRewardVisual_Dummy::TurnIntoRewardInternal() {
    co_await ShrinkAway();
    DestroyObject();
}

}  // namespace kio
