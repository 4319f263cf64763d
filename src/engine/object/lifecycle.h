// The engine's own bookkeeping of objects and components. Game code has no use for it.
#pragma once

#include <functional>
#include <vector>

#include "engine/object/object.h"

namespace kio {

class Lifecycle {
public:
    enum Phase { kUpdate, kLateUpdate };

    static Lifecycle& Get();

    /// Delivers the create, enable or disable callbacks that the component's flags now call for.
    void Sync(Component& component);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void RunStarts();
    void Tick(Phase phase);
    /// Calls `notify` for every created component on an active object.
    void Broadcast(const std::function<void(Component&)>& notify);

    void DestroyLater(Ref<Object> object, float delay);
    void DestroyLater(Ref<Component> component);
    /// Destroys them together: each one's `OnDestroy` still finds the others.
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    /// Destroys what is due, and frees the memory of everything destroyed in this frame.
    void EndFrame();
    /// Inside the last callbacks of something that is being destroyed.
    bool destroying() const { return endDepth_ > 0; }

    Object* const sceneRoot = new Object("Scene");
    Object* const persistentRoot = new Object("Persistent");
    std::uint64_t hierarchyVersion = 0;
    int objectCount = 0;

private:
    struct Doomed {
        Ref<Object> object;
        double due;
    };

    void List(Component& component);
    void End(const std::vector<Ref<Component>>& components);
    void Bury(Component& component);
    void Bury(Object& object);
    bool DestroyDue();

    int buildDepth_ = 0;
    int endDepth_ = 0;
    std::vector<Ref<Component>> built_;
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> ticking_[2];
    std::vector<Doomed> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<const Retained*> buried_;
};

}  // namespace kio
