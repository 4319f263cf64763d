/*
 * Creates a component under the scene root and raises OnAwake only for the instance that fills the
 * slot.
 */
#include "core/services/component_event_emitter.h"

#include "core/services/services.h"
#include "engine/object/object.h"

namespace kio {

void ComponentEventEmitter::Init() { SceneRoot().AddChild("ComponentEventEmitter").Add<ComponentEventEmitter>(); }

void ComponentEventEmitter::OnCreate() {
    if (Services::Provide(instance, this)) OnAwake();
}

}  // namespace kio
