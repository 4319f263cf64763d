#pragma once

#include "engine/base/event.h"
#include "engine/object/component.h"

namespace kio {

/// A component that exists before the first scene: the host of timed waits for static code that has no object.
class ComponentEventEmitter : public Component {
public:
    static inline Event<> OnAwake;
    static inline Event<> OnStart;
    static inline Event<> OnUpdate;
    static inline Ref<ComponentEventEmitter> instance;

    /// Makes the one instance.
    static void Init();

    void OnCreate() override;
    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
};

}  // namespace kio
