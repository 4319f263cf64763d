// The ways from a popup into a level.
#include <algorithm>

#include "cloud/transport/cloud_utils.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "data/levels/level_selection.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "ui/popups/play_next_level.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

// The comparison is strict: a prebooster with unlocksAfterLevel 5 is still locked at level 5 and
// counts from level 6. With no preboosters in the rules the result is false.
bool IsAnyPreboosterUnlocked() {
    return std::ranges::any_of(Rules::preboosterRulesV2->preboosters,
                               [](const auto& entry) { return entry.second.unlocksAfterLevel < User::cur().level(); });
}

}  // namespace

void PopupManager::ShowPreboostersPopup(bool showInterstitialOnPlay, bool isTryAgain, Action onCancel, Action onPlay) {
    if (IsAnyPreboosterUnlocked()) {
        // The map's at() throws for a level type without an entry, so the map must cover them all
        // before this runs.
        const auto popup = preboostersPopupPrefabs.at(User::GetLevelType()).Instantiate();
        return popup->Open(showInterstitialOnPlay, isTryAgain, std::move(onCancel), std::move(onPlay));
    }
    LevelSelection::gameMode = GameMode::Normal;
    // Within the gameplay scene the level starts in place; from elsewhere the scene has to be
    // loaded, which may first ask for a connection.
    if (SceneTransitionManager::curScene == SceneTransitionManager::Scene::Gameplay) {
        GameplayServices::gameManager->StartLevel();
    } else {
        OpenGameplay();
    }
}

void PopupManager::OpenGameplay() {
    if (Rules::general.forceInternetConnection() && !pCloudUtils::IsWifiOrDataOn()) {
        // Trying again calls this same method, so the connection is checked anew and the dialog
        // returns until it is there. Cancelling has no callback, and the scene is then not loaded.
        return ShowNoInternetPopup(Bind(this, &PopupManager::OpenGameplay), {}, true);
    }
    SceneTransitionManager::LoadScene(SceneTransitionManager::Scene::Gameplay);
}

void PlayNextLevel() {
    // Where the home screen exists its menu decides everything, including the game mode. Otherwise
    // the mode is set here before the popup, which is asked for as a first try without an
    // interstitial.
    if (MenuServiceLocator::instance) return MenuServiceLocator::menuManager()->Play();
    LevelSelection::gameMode = GameMode::Normal;
    Services::popupManager->ShowPreboostersPopup(false, false);
}

}  // namespace kio
