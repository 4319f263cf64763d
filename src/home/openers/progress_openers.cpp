/*
 * Openers that speak up when the player's level reaches a mark: one popup for each prebooster
 * newly unlocked, and one for having no levels left. Each reads its conditions from the user and
 * the rules, then awaits its popup so that the next opener cannot start on top of it. The builders
 * at hand make the components and give them their popups.
 */
#include "home/openers/progress_openers.h"

#include "core/scenes/scene_transition_manager.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"

namespace kio {

Task<> UnlockedPreboostersManager::Open() {
    for (const auto& [prebooster, popup] : preboosterUnlockPopups) {
        // Fetched in each round, so that no reference to the user is kept across the wait for a
        // popup.
        User& user = User::cur();
        // Strictly less: a prebooster that unlocks after level 10 is reached at level 11.
        const bool isReached = Rules::preboosterRulesV2->preboosters.at(prebooster).unlocksAfterLevel < user.level();
        // The mark is only read here. As long as it stays unset, the popup returns on the next
        // visit.
        if (isReached && !user.preboosterData.unlockRewardReceived[prebooster]) co_await popup.Instantiate()->Open();
    }
}

Ref<UnlockedPreboostersManager> BuildUnlockedPreboostersManager(Object& parent) {
    const auto manager = parent.AddChild("UnlockedPreboostersManager").Add<UnlockedPreboostersManager>();
    for (const Prebooster prebooster : {Prebooster::tornado, Prebooster::plusOne, Prebooster::yinYang}) {
        // Captures the prebooster by value, since the prefab is built long after the loop variable
        // is gone.
        manager->preboosterUnlockPopups.emplace_back(
            prebooster, [prebooster](Object& scene) { return BuildPreboosterUnlockPopup(scene, prebooster); });
    }
    return manager;
}

Task<> AllLevelsCompletedManager::Open() {
    User& user = User::cur();
    if (SceneTransitionManager::lastScene != SceneTransitionManager::Scene::Gameplay) co_return;
    // Shown at level 200, it stays away until the player's level is 201 or more.
    if (!user.isGameCompleted() || user.lastGameOverPopupShowLevel >= user.level()) co_return;
    // Stored before the popup opens, so that leaving home while it is up still counts as shown.
    user.lastGameOverPopupShowLevel = user.level();
    co_await crossPromoPopupPrefab.Instantiate()->OpenAsync();
}

Ref<Popup> BuildAllLevelsCompletedPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "AllLevelsCompletedPopup", {.titleKey = "coming_soon", .height = 1040});
    kit::Mascot(*dialog.body, "cheer", AtTop(230).Sized(420));
    kit::Label(*dialog.body, "Text", TextStyle::Body, AtTop(550).Sized(740, 170), "all_levels_completed");
    dialog.popup->closeButtons.push_back(kit::Button(*dialog.body, "Ok", ButtonLook::Green, AtBottom(100), "ok"));
    return dialog.popup;
}

Ref<AllLevelsCompletedManager> BuildAllLevelsCompletedManager(Object& parent) {
    const auto manager = parent.AddChild("AllLevelsCompletedManager").Add<AllLevelsCompletedManager>();
    manager->crossPromoPopupPrefab = BuildAllLevelsCompletedPopup;
    return manager;
}

}  // namespace kio
