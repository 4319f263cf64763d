/*
 * Keeps a table of scene definitions by index and swaps what stands under the scene root. `Load`
 * only records the wanted index. Each `AdvanceLoad` after it runs one preload, and the call that
 * finds none left destroys the old objects, builds the new ones and raises the event.
 */
#include "engine/object/scene.h"

#include <map>

#include "engine/base/immortal.h"
#include "engine/object/lifecycle.h"
#include "engine/object/prefab.h"

namespace kio {
namespace {

struct SceneState {
    std::map<int, SceneDefinition> definitions;
    std::optional<int> current;
    std::optional<int> loading;
    std::size_t preloadsDone = 0;
    Event<int> onLoaded;
};

SceneState& State() { return Immortal<SceneState>(); }

}  // namespace

void Scenes::Define(int index, SceneDefinition definition) { State().definitions[index] = std::move(definition); }

void Scenes::Load(int index) {
    if (!State().definitions.contains(index)) Fail("There is no scene " + std::to_string(index));
    State().loading = index;
    State().preloadsDone = 0;
}

bool Scenes::loading() { return State().loading.has_value(); }

float Scenes::progress() {
    const auto& state = State();
    if (!state.loading) return 1;
    // The swap counts as a step of its own: three preloads give 0, 0.25, 0.5 and 0.75, then 1 once
    // nothing is loading.
    const auto steps = state.definitions.at(*state.loading).preloads.size() + 1;
    return static_cast<float>(state.preloadsDone) / static_cast<float>(steps);
}

std::optional<int> Scenes::current() { return State().current; }

Event<int>& Scenes::OnLoaded() { return State().onLoaded; }

void Scenes::AdvanceLoad() {
    auto& state = State();
    if (!state.loading) return;
    const int index = *state.loading;
    const SceneDefinition& scene = state.definitions.at(index);
    if (state.preloadsDone < scene.preloads.size()) return Guarded(scene.preloads[state.preloadsDone++]);

    // Cleared before anything is destroyed or built, so that a `Load` made by a callback or by the
    // builder stays recorded for the next call.
    state.loading.reset();
    while (SceneRoot().childCount() > 0) Lifecycle::Get().DestroyNow(SceneRoot().children());
    state.current = index;
    Guarded([&] { Instantiate(scene.build, SceneRoot()); });
    state.onLoaded(index);
}

}  // namespace kio
