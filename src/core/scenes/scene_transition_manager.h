#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "engine/task/task.h"

/// The only way from one scene to another: covers the screen, loads, waits for the new scene's work, and uncovers it.
namespace kio::SceneTransitionManager {

enum class Scene { Splash, Home, Gameplay };

/// The scene shown or being switched to, and the one before it. The first splash scene does not count: both start
/// as `Home`.
inline Scene curScene = Scene::Home;
inline Scene lastScene = Scene::Home;
/// None while a switch is in progress.
inline std::optional<Scene> curFullyLoadedScene = Scene::Splash;

/// Behind the loading screen, while the old scene still exists.
inline Event<Scene> OnBeforeSceneLoadAttempted;
/// The new scene's objects are created, but have not started.
inline Event<Scene> OnBeforeSceneLoaded;
/// Its waiting tasks have ended, and the loading screen is fading out.
inline Event<Scene> OnAfterSceneLoaded;

/// Returns at once. The callback hears the load's progress, from 0 to 1, in each frame of it.
void LoadScene(Scene scene, std::function<void(float)> onProgressChanged = {});

/// Keeps the loading screen up until the task has ended; add it no later than the new scene's `OnCreate`.
/// One that fails is logged, and the switch goes on.
void AddWaitingTask(Task<> task);
void RemoveWaitingTask(const Task<>& task);

}  // namespace kio::SceneTransitionManager
