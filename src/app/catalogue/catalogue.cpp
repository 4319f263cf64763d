/*
 * Joins the entry tables into one list and opens a chosen entry from a repeatable starting point.
 * OpenFromCatalogue waits out start-up, seeds the random numbers, loads a scene, clears what
 * covers it and lets the entrance finish before it calls open. Automatic popups are held from the
 * beginning of this until the next scene load after it.
 */
#include "app/catalogue/catalogue.h"

#include "app/catalogue/tables.h"
#include "app/game.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "data/levels/level_selection.h"
#include "engine/engine.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "platform/random/random.h"
#include "ui/loading/input_blocker.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/automatic_popups.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

namespace Transitions = SceneTransitionManager;
using Table = std::vector<CatalogueEntry>;

/// Every entry draws its chances from this seed, whatever was opened before it.
constexpr std::uint64_t kSampleSeed = 1;

/// How long a scene's entrance may hold off input before the screen opens regardless.
constexpr int kLongestEntranceFrames = 300;

Table Joined(std::initializer_list<Table> tables) {
    Table all;
    for (const Table& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

bool IsPastStartUp() {
    // With no fully loaded scene the value falls back to Splash, so this also answers false then.
    return Transitions::curFullyLoadedScene.value_or(Transitions::Scene::Splash) != Transitions::Scene::Splash;
}

bool IsEntering() {
    // The game manager can be null, and then only the input blocker counts.
    return IsInputBlocked() || (GameplayServices::gameManager && GameplayServices::gameManager->preventInput());
}

void ReleaseAutomaticPopups() { AutomaticPopups::held = false; }

/// Removes what the popup manager carries from scene to scene.
void ClearCovers() {
    Services::popupManager->HideFullScreenLoadingIcon();
    for (const auto& screen : PersistentRoot().GetAllInChildren<LoadingScreen>()) screen->object().DestroyNow();
    for (const Ref<Object>& notice : Services::popupManager->object().children()) {
        // Input blockers stay in place; the manager's other children go.
        if (!notice->Get<InputBlocker>()) notice->DestroyNow();
    }
}

}  // namespace

const std::vector<CatalogueEntry>& Catalogue() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const Table entries = Joined({
        StartUpEntries(),   FlowEntries(),       BoardEntries(),  SpecialTileEntries(), ModeEntries(),
        HomeEntries(),      EventsEntries(),     PassEntries(),   PopupEntries(),       RewardEntries(),
        RoomEntries(),      CollectionEntries(), ShopEntries(),   ServiceEntries(),     SettingsEntries(),
        TeamEntries(),      ChatEntries(),       SocialEntries(), EventEntries(),       WidgetEntries(),
        TestSceneEntries(),
    });
    return entries;
}

// The entry is taken by value because the coroutine still needs it after the caller has moved on.
Task<> OpenFromCatalogue(CatalogueEntry entry) {
    // A release left over from an earlier opening would fire on the load below and let popups
    // through.
    Transitions::OnBeforeSceneLoadAttempted.Remove(kForever, ReleaseAutomaticPopups);
    AutomaticPopups::held = true;
    while (!IsPastStartUp()) co_await WaitFrames(kNoHost);

    LevelSelection::gameMode = GameMode::Normal;
    Random::Seed(kSampleSeed);
    // Covered at once and uncovered at once: nobody is watching the fades.
    Services::popupManager->ShowLoadingScreenInstant();
    // Runs before the load, so the new scene starts with whatever it sets up.
    if (entry.prepare) entry.prepare();
    const bool inLevel = entry.needs == CatalogueEntry::Needs::Level;
    Transitions::LoadScene(inLevel ? Transitions::Scene::Gameplay : Transitions::Scene::Home);
    while (!IsPastStartUp()) co_await WaitFrames(kNoHost);
    ClearCovers();
    co_await WaitFrames(kNoHost);
    // An entrance of 40 frames is waited out in full; one that never ends is given up after 300.
    for (int frame = 0; frame < kLongestEntranceFrames && IsEntering(); ++frame) co_await WaitFrames(kNoHost);

    // Added only after this load, so it is the next one that frees the popups.
    Transitions::OnBeforeSceneLoadAttempted.AddOnce(kForever, ReleaseAutomaticPopups);
    entry.open();
}

}  // namespace kio
