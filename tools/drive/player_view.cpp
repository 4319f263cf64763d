/*
 * Answers where the player is and what can be tapped, from the active back-button listener, the
 * visible objects and raycasts. The front screen is whatever component would receive the back key,
 * and IsAtHome and IsAtBoard test its type. The control pickers filter what scene_query finds down
 * to what a tap would reach and choose among that at random.
 */
#include "drive/player_view.h"

#include <algorithm>

#include "app/game.h"
#include "core/input/back_button_manager.h"
#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "drive/board_player.h"
#include "engine/canvas/raycast.h"
#include "engine/canvas/screen.h"
#include "engine/text/text.h"
#include "gameplay/board/menus/settings_menu.h"
#include "gameplay/board/tiles/block_visual.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/tabs/tab_controller.h"
#include "platform/random/random.h"
#include "social/teams/teams_tab.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

constexpr float kTileShare = 0.6f;

// Null without a manager or an active listener, and also when the listener is no Component.
Component* FrontListener() {
    const auto manager = Services::backButtonManager;
    return manager ? dynamic_cast<Component*>(manager->GetActiveListener()) : nullptr;
}

template <class T>
bool IsInFront() {
    // False while no scene is fully loaded or input is blocked, so callers don't take a screen in
    // transition for one that is ready.
    return SceneTransitionManager::curFullyLoadedScene && dynamic_cast<T*>(FrontListener()) && !IsInputBlocked();
}

std::optional<VisibleObject> AnyReachableOf(std::vector<VisibleObject> candidates, RandomGenerator& random) {
    // After the shuffle the first reachable candidate is a fair pick among the reachable ones, and
    // raycasting stops there.
    random.Shuffle(candidates);
    const auto found = std::ranges::find_if(candidates, IsReachable);
    return found != candidates.end() ? std::optional(*found) : std::nullopt;
}

bool IsButton(const Object& object) {
    return std::ranges::any_of(object.components(), [](const Component* component) {
        // Tiles handle taps too, but AnyControl draws them separately, so that a board full of
        // them doesn't crowd out the buttons.
        return dynamic_cast<const IPointerHandler*>(component) && !dynamic_cast<const BlockVisual*>(component);
    });
}

bool IsFreeTile(const Object& object) {
    const auto tile = object.Get<BlockVisual>();
    return tile && IsTappable(*tile);
}

/// The home screen by its page, and the team page by what it shows, since each is a screen of its own to the player.
std::string HomePage() {
    const auto tabs = MenuServiceLocator::instance ? MenuServiceLocator::tabController() : nullptr;
    const Ref<Object> page = tabs ? tabs->curTabData().panel : nullptr;
    if (!page) return {};
    std::string name = "/" + page->name;
    for (const auto& teams : page->GetAllInChildren<Home_TeamsManager>()) {
        for (const Ref<Object>& content : {teams->lockedContent, teams->unlockedContent, teams->noInternetContent,
                                           teams->findTeamContent, teams->chatContent}) {
            if (content && content->activeInHierarchy()) name += "/" + content->name;
        }
    }
    return name;
}

}  // namespace

std::string FrontScreen() {
    const Component* front = FrontListener();
    if (!front) return "none";
    if (dynamic_cast<const Popup*>(front)) return front->object().name;
    // Popups go by their object's name, other listeners by class. On the home screen, a page
    // "Teams" showing "Chat" gives "MenuManager/Teams/Chat".
    return ClassName(*front) + (dynamic_cast<const MenuManager*>(front) ? HomePage() : "");
}

// The play button must be reachable as well, so a page that hides or covers it doesn't count as
// home.
bool IsAtHome() { return IsInFront<MenuManager>() && std::ranges::any_of(FindVisible("PlayButton/Face"), IsReachable); }

bool IsAtBoard() { return IsInFront<Gameplay_SettingsButton>(); }

bool WouldQuit(Vec2 point) {
    if (SceneTransitionManager::curScene != SceneTransitionManager::Scene::Home) return false;
    const auto hits = Raycast(Screen::FromWindow(point));
    const auto isTitle = [](const Ref<Text>& label) { return label->text() == Strings::Get("quit_game_title"); };
    bool isInYes = false;
    // Climbs from the topmost hit to the nearest popup. The tap would quit only if a "Yes" was
    // passed on the way and that popup holds the quit title, so the "Yes" of another dialog stays
    // tappable.
    for (Ref<Object> object = hits.empty() ? nullptr : hits.front(); object; object = object->parent()) {
        isInYes |= object->name == "Yes";
        if (object->Get<Popup>()) return isInYes && std::ranges::any_of(object->GetAllInChildren<Text>(), isTitle);
    }
    return false;
}

std::optional<VisibleObject> AnyControl(RandomGenerator& random) {
    // If no free tile is reachable this returns nothing rather than falling back to the buttons.
    if (IsAtBoard() && random.Value() < kTileShare) return AnyReachableOf(VisibleObjects(IsFreeTile), random);
    return AnyReachableOf(VisibleObjects(IsButton), random);
}

std::optional<VisibleObject> AnyReachable(std::string_view name, RandomGenerator& random) {
    return AnyReachableOf(FindVisible(name), random);
}

}  // namespace kio
