/*
 * Passes a component's own calls on: a changed enabled flag is synced at once, while destruction
 * is only queued. Both depend on the back pointer, which is null before `Attach` and again after
 * burial.
 */
#include "engine/object/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/object/lifecycle.h"

namespace kio {

Object& Component::object() const {
    if (!object_) Fail("Used the object of a " + TypeName(typeid(*this)) + " that is destroyed or not added yet");
    return *object_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object nothing is delivered yet; `Attach` syncs later and reads the flag then.
    if (object_) Lifecycle::Get().Sync(*this);
}

bool Component::activeAndEnabled() const { return enabled_ && !ending_ && object_ && object_->activeInHierarchy(); }

void Component::DestroyObject(float delay) {
    if (object_) object_->Destroy(delay);
}

void Component::DestroyComponent() { Lifecycle::Get().DestroyLater(Ref<Component>(this)); }

}  // namespace kio
