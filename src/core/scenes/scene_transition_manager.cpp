/*
 * Runs a scene switch in two halves. Switch covers the screen, updates the scene variables and
 * starts the load; SceneLoaded, called when the load ends, awaits the registered tasks and
 * uncovers the screen. The two share the task list and a counter that tells an overtaken switch to
 * stop.
 */
#include "core/scenes/scene_transition_manager.h"

#include <algorithm>
#include <vector>

#include "core/services/prefab_manager.h"
#include "core/services/services.h"
#include "core/tasks/task_manager.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/object/scene.h"
#include "engine/task/wait.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/popup_manager.h"

namespace kio::SceneTransitionManager {
namespace {

std::vector<Task<>> waitingTasks;
int switchCount = 0;

bool IsBannerAllowed() {
    const auto& rules = *Rules::bannerCapValues;
    return rules.banner_cap_enabled && User::cur().level() >= rules.banner_cap_first_level;
}

Task<> ReportProgress(std::function<void(float)> report) {
    while (Scenes::loading()) {
        report(Scenes::progress());
        co_await WaitFrames(Services::prefabManager->hostComponent);
    }
}

Task<> SceneLoaded(int index) {
    const auto scene = static_cast<Scene>(index);
    // Remembered before the first wait, to be compared with the counter after it.
    const int thisSwitch = switchCount;
    OnBeforeSceneLoaded(scene);

    // The copy keeps the loop valid when tasks are added or removed during a wait; only those
    // listed at its start are awaited.
    for (const Task<>& task : std::vector(waitingTasks)) co_await TaskManager::Outlast(task);
    // A switch that began meanwhile owns the list and the loading screen now.
    if (thisSwitch != switchCount) co_return;
    waitingTasks.clear();
    Assets::UnloadUnused();

    if (scene != Scene::Splash) Services::popupManager->HideLoadingScreen();
    if (scene == Scene::Gameplay && IsBannerAllowed()) Services::adManager->ShowBanner();
    // Set before the event is raised, so listeners already find the new scene here.
    curFullyLoadedScene = scene;
    OnAfterSceneLoaded(scene);
}

Task<> Switch(Scene scene, std::function<void(float)> onProgressChanged) {
    if (scene != Scene::Splash) co_await Services::popupManager->ShowLoadingScreen();
    // Counted before the load starts, so a SceneLoaded still waiting for the previous scene gives
    // up when it resumes.
    ++switchCount;
    lastScene = curScene;
    curFullyLoadedScene.reset();
    curScene = scene;
    OnBeforeSceneLoadAttempted(scene);

    Scenes::Load(static_cast<int>(scene));
    if (onProgressChanged) ReportProgress(std::move(onProgressChanged));
    // If a switch begins before the last one has loaded, its handler is still registered. Removing
    // it first keeps SceneLoaded from running twice for one load.
    Scenes::OnLoaded().Remove(kForever, SceneLoaded);
    Scenes::OnLoaded().AddOnce(kForever, SceneLoaded);
    if (scene == Scene::Home) Services::adManager->HideBanner();
}

}  // namespace

void LoadScene(Scene scene, std::function<void(float)> onProgressChanged) {
    Switch(scene, std::move(onProgressChanged));
}

void AddWaitingTask(Task<> task) { waitingTasks.push_back(std::move(task)); }

void RemoveWaitingTask(const Task<>& task) {
    // The task may already be gone, as the list is cleared after each completed switch; then
    // nothing happens.
    const auto entry = std::find(waitingTasks.begin(), waitingTasks.end(), task);
    if (entry != waitingTasks.end()) waitingTasks.erase(entry);
}

}  // namespace kio::SceneTransitionManager
