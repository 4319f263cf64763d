/*
 * Creates the managers that outlive a single screen's code and ties them to features they do not
 * know themselves. Each goes on a child of the given root, and the ties are function or prefab
 * fields filled in right after the manager is made.
 */
#include "app/scenes/scenes.h"
#include "cloud/social/social_manager.h"
#include "cloud/time/time_provider.h"
#include "core/audio/audio_manager.h"
#include "core/input/back_button_manager.h"
#include "core/services/camera_manager.h"
#include "core/services/prefab_manager.h"
#include "core/time/timer_manager.h"
#include "engine/object/object.h"
#include "gameplay/flow/preboosters/preboosters_popup.h"
#include "home/rewards/reward_manager.h"
#include "platform/json/json_fields.h"
#include "platform/storage/settings.h"
#include "services/ads/ad_manager.h"
#include "shop/lose_offers/lose_offer_panel.h"
#include "shop/panel/shop_panel.h"
#include "social/chat/team_payouts.h"
#include "social/profile/edit_profile_popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

// Turns the popup's answer into the social manager's own type; no answer stays an empty optional.
Task<std::optional<SocialManager::ProfileChoice>> AskForProfileChoice() {
    const auto answer = co_await AskForProfile();
    if (!answer) co_return std::nullopt;
    co_return SocialManager::ProfileChoice{answer->name, answer->icon};
}

}  // namespace

// They are created in this order: those that draw need the camera manager first.
void BuildGlobalManagers(Object& root) {
    root.AddChild("PrefabManager").Add<PrefabManager>();
    root.AddChild("CameraManager").Add<CameraManager>();
    root.AddChild("BackButtonManager").Add<BackButtonManager>();
    // The function itself is handed over, so the timer manager can ask for the time whenever it
    // needs it.
    root.AddChild("TimerManager").Add<TimerManager>()->timeProvider = TimeProvider::GetNow;
    Populate(Settings::Get("audio"), *root.AddChild("AudioManager").Add<AudioManager>());
    const auto popupManager = BuildPopupManager(root);
    popupManager->preboostersPopupPrefabs = PreboostersPopupPrefabs();
    // Just the address is kept, so the prefabs must live as long as anything reads this pointer.
    LosePanelOfferPrefabsSO::instance = &LoseOfferPrefabs();
    // The builder returns the panel, but the popup manager wants the object it sits on.
    popupManager->shopPanelPrefab = [](Object& parent) { return Ref<Object>(BuildShopPanel(parent)->object()); };
    BuildRewardManager(root);
    root.AddChild("SocialManager").Add<SocialManager>()->askForProfile = AskForProfileChoice;
    TeamPayouts::Follow();
    BuildAdManager(root);
}

}  // namespace kio
