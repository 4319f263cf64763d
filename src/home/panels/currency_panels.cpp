/*
 * Shows the coin and lotus balances on the home panels. A reward is credited at once but flies to
 * its panel afterwards, so the panels subtract the amount still in flight and the number grows as
 * it lands. Changes of balance and of the floating amount both lead to a redraw that computes the
 * text afresh.
 */
#include "home/panels/currency_panels.h"

#include <algorithm>

#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "home/panels/panel_frame.h"
#include "home/rewards/reward_manager.h"
#include "ui/kit/kit.h"
#include "ui/offers/lotus_info_popup.h"

namespace kio {

void GoldPanel::Start() {
    User::cur().OnGoldChanged.Add(this, &GoldPanel::Redraw);
    // Whether floating coins are subtracted depends on the current scene, so a change of scene
    // needs a redraw even when the balance stays the same.
    SceneTransitionManager::OnAfterSceneLoaded.Add(this, &GoldPanel::Redraw);
    Services::rewardManager->OnFloatingRewardChanged.Add(this, [this](RewardType type) {
        if (type == RewardType::coin) Redraw();
    });
    if (button) button->onClick.Add(this, [this] { shopPanelPrefab.Instantiate(); });
    // The events report only changes, so the first value is drawn here.
    Redraw();
}

void GoldPanel::Redraw() {
    const bool atHome = SceneTransitionManager::curScene == SceneTransitionManager::Scene::Home;
    const int floating = atHome ? Services::rewardManager->GetFloatingRewardAmount(RewardType::coin) : 0;
    // With 500 coins and 80 in flight it shows 420. If the balance falls below the floating
    // amount, say 50 against 80, the larger of the two is taken and it shows 0, never a negative
    // number.
    valueField->SetText(Utils::ToStringWithSpaces(std::max(User::cur().Gold(), floating) - floating));
}

void LotusPanel::Start() {
    User::cur().OnLotusChanged.Add(this, &LotusPanel::Redraw);
    Services::rewardManager->OnFloatingRewardChanged.Add(this, [this](RewardType type) {
        if (type == RewardType::lotus) Redraw();
    });
    if (button) button->onClick.Add(this, [this] { lotusInfoPopupPrefab.Instantiate()->Open(); });
    Redraw();
}

void LotusPanel::Redraw() {
    // Subtracted in whatever scene the panel stands, unlike the coins: a balance of 12 with 3 in
    // flight shows 9.
    const int floating = Services::rewardManager->GetFloatingRewardAmount(RewardType::lotus);
    valueField->SetText(Utils::ToStringWithSpaces(User::cur().Lotus() - floating));
}

Ref<GoldPanel> BuildGoldPanel(Object& parent, Placement placement, Prefab<> shopPanelPrefab) {
    const PanelFrame frame = BuildPanelFrame(parent, "GoldPanel", "ui/coin", placement);
    const auto view = frame.root->Add<GoldPanel>();
    view->valueField = frame.value;
    view->icon = frame.icon;
    view->shopPanelPrefab = std::move(shopPanelPrefab);
    // Tests the view's prefab, since the parameter has just been moved from. Without a shop there
    // is no button, and the plus sign is hidden to match.
    if (view->shopPanelPrefab) view->button = kit::MakeButton(*frame.root);
    frame.plus->SetActive(static_cast<bool>(view->button));
    return view;
}

Ref<LotusPanel> BuildLotusPanel(Object& parent, Placement placement) {
    const PanelFrame frame = BuildPanelFrame(parent, "LotusPanel", "ui/lotus", placement);
    const auto view = frame.root->Add<LotusPanel>();
    view->valueField = frame.value;
    view->icon = frame.icon;
    view->button = kit::MakeButton(*frame.root);
    view->lotusInfoPopupPrefab = [](Object& scene) { return BuildLotusInfoPopup(scene)->popup; };
    return view;
}

}  // namespace kio
