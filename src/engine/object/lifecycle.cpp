/*
 * Drives component callbacks from flags: whoever changes a flag calls `Sync`, which compares the
 * state a component should have with the one it was last told of and delivers the difference.
 * Components enabled for the first time wait for `RunStarts`, which puts them on the lists that
 * `Tick` walks. Destruction runs the last callbacks first, then burial unlinks and expires, and
 * `EndFrame` releases the memory. Callbacks may re-enter all this, so lists are swapped out,
 * copied or walked by index.
 */
#include "engine/object/lifecycle.h"

#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/object/prefab.h"
#include "engine/runtime/time.h"

namespace kio {

Lifecycle& Lifecycle::Get() { return Immortal<Lifecycle>(); }

BuildScope::BuildScope() { Lifecycle::Get().BeginBuild(); }

BuildScope::~BuildScope() { Lifecycle::Get().EndBuild(); }

void Lifecycle::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Only the outermost scope gets here. The list is taken out first, as an `OnCreate` may open a
    // build of its own and fill it again.
    for (const auto& component : std::exchange(built_, {})) {
        if (component) Sync(*component);
    }
}

// An uncreated component must have its object here. Each flag is set before its callback, so a
// nested call from inside finds nothing left to deliver twice.
void Lifecycle::Sync(Component& component) {
    ++hierarchyVersion;
    if (!component.created_) {
        if (component.ending_ || !component.object_->active_) return;
        if (buildDepth_ > 0) return built_.push_back(component);
        component.created_ = true;
        Guarded([&] { component.OnCreate(); });
    }

    // Read after `OnCreate`, which may have disabled the component; it then gets no `OnEnable`.
    const bool live = component.activeAndEnabled();
    if (live == component.live_) return;
    component.live_ = live;
    if (live) {
        // Disabled and enabled again before its start, a component is queued twice; `RunStarts`
        // skips the second entry by `started_`.
        component.started_ ? List(component) : starting_.push_back(component);
        Guarded([&] { component.OnEnable(); });
    } else {
        ++component.disableCount_;
        Guarded([&] { component.OnDisable(); });
    }
}

void Lifecycle::List(Component& component) {
    for (const Phase phase : {kUpdate, kLateUpdate}) {
        // The flag keeps one entry per phase, even when a component goes off and on between two
        // ticks.
        if (component.ticks_[phase] && !std::exchange(component.listed_[phase], true)) {
            ticking_[phase].push_back(component);
        }
    }
}

void Lifecycle::RunStarts() {
    // The size is read anew each time: a `Start` that enables others appends them here, and they
    // start in this same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        List(*component);
        Guarded([&] { component->Start(); });
    }
    starting_.clear();
}

void Lifecycle::Tick(Phase phase) {
    auto& list = ticking_[phase];
    // The count is fixed beforehand, so a component listed during the pass gets its first update
    // in the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].get();
        if (!component || !component->live_) continue;
        Guarded([&] { phase == kUpdate ? component->Update() : component->LateUpdate(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        // The assignment is meant: a component that is off loses its entry and its `listed_` flag
        // together, so that enabling it can list it again.
        return !component || !(component->listed_[phase] = component->live_);
    });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& notify) {
    for (const Object* root : {persistentRoot, sceneRoot}) {
        for (const auto& component : root->ComponentsBelow(false)) {
            if (component && component->created_) Guarded([&] { notify(*component); });
        }
    }
}

void Lifecycle::DestroyLater(Ref<Object> object, float delay) {
    doomedObjects_.push_back({object, Time::game() + delay});
}

void Lifecycle::DestroyLater(Ref<Component> component) { doomedComponents_.push_back(component); }

void Lifecycle::End(const std::vector<Ref<Component>>& components) {
    ++endDepth_;
    // All are marked before the first callback, so none can come back to life, and every
    // `OnDisable` here precedes the first `OnDestroy`.
    for (const auto& component : components) component->ending_ = true;
    for (const auto& component : components) {
        if (component) Sync(*component);
    }
    for (const auto& component : components) {
        // Components that were never created are marked ended too, or `DestroyNow` would find them
        // again on each round.
        if (!component || std::exchange(component->ended_, true) || !component->created_) continue;
        Guarded([&] { component->OnDestroy(); });
    }
    --endDepth_;
}

void Lifecycle::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Component>> ended;
    // The callbacks may add to what is being destroyed, so look again until nothing new turns up.
    for (;;) {
        std::vector<Ref<Component>> components;
        for (const auto& object : objects) {
            if (!object) continue;
            for (const auto& component : object->ComponentsBelow(true)) {
                if (!component->ended_) components.push_back(component);
            }
        }
        if (components.empty()) break;
        End(components);
        ended.insert(ended.end(), components.begin(), components.end());
    }
    for (const auto& object : objects) {
        if (!object) continue;
        object->parent_->RemoveChild(*object);
        Bury(*object);
    }
    // What a callback moved elsewhere has had its last callbacks all the same, and must not linger.
    for (const auto& component : ended) {
        if (component) DestroyNow({component->object_});
    }
}

void Lifecycle::Bury(Component& component) {
    ++hierarchyVersion;
    component.object_ = nullptr;
    component.Expire();
    buried_.push_back(&component);
}

void Lifecycle::Bury(Object& object) {
    ++hierarchyVersion;
    --objectCount;
    object.shownChildren_.clear();
    for (Object* child : std::exchange(object.children_, {})) Bury(*child);
    for (Component* component : std::exchange(object.components_, {})) Bury(*component);
    object.parent_ = nullptr;
    object.active_ = false;
    object.Expire();
    buried_.push_back(&object);
}

bool Lifecycle::DestroyDue() {
    std::vector<Ref<Object>> objects;
    std::erase_if(doomedObjects_, [&](const Doomed& doomed) {
        // The small slack accepts rounding: at game time 2, an object due at 2.000005 goes now.
        const bool due = doomed.due <= Time::game() + 1e-5;
        if (due) objects.push_back(doomed.object);
        return due || !doomed.object;
    });
    const auto components = std::exchange(doomedComponents_, {});

    for (const auto& component : components) {
        if (component) End({component});
        // Tested again because the callbacks in `End` may have destroyed the whole object, and
        // this component with it.
        if (!component) continue;
        std::erase(component->object_->components_, component.get());
        Bury(*component);
    }
    DestroyNow(objects);
    return !objects.empty() || !components.empty();
}

void Lifecycle::EndFrame() {
    // Repeats because last callbacks can queue further destruction, which with no delay is
    // finished in this frame too.
    while (DestroyDue() || !buried_.empty()) {
        for (const Retained* buried : std::exchange(buried_, {})) buried->Release();
    }
}

}  // namespace kio
