#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace kio {

class Object;

struct SceneDefinition {
    std::string name;
    /// Adds the scene's objects to the root. They are all created, in the order added, before any of them starts.
    std::function<void(Object& root)> build;
    /// Slow preparations, such as decoding pictures. One runs each frame while the old scene still shows.
    std::vector<Action> preloads;
};

/// One scene exists at a time, under `SceneRoot()`.
namespace Scenes {

void Define(int index, SceneDefinition definition);

/// Starts replacing the current scene, at the beginning of a later frame. It takes the place of a load under way.
void Load(int index);
bool loading();
/// Of the latest load, from 0 to 1.
float progress();
/// None before the first load has finished.
std::optional<int> current();

/// Raised with the scene's index after its creation callbacks, before its starts.
Event<int>& OnLoaded();

/// Takes the load under way one step on. The frame step calls it.
void AdvanceLoad();

}  // namespace Scenes
}  // namespace kio
