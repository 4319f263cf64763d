#pragma once

#include "core/physics/physics.h"
#include "engine/base/event.h"

namespace kio {

/// Two solid colliders that touch.
struct Collision2D {
    Ref<Collider2D> collider;
    /// In the world; empty once they have parted.
    Rect overlap;
};

using Collider2DEvent = Event<Ref<Collider2D>>;
using Collision2DEvent = Event<Collision2D>;

/// Raises the contacts of its object's collider as events, while it is enabled. A contact is a trigger when either
/// collider is one. It adds a trigger box and a kinematic body to an object that has none.
class TriggerEmitter : public Component {
public:
    Collider2DEvent OnTriggerEnter, OnTriggerStay, OnTriggerExit;
    Collision2DEvent OnCollisionEnter, OnCollisionStay, OnCollisionExit;

    void OnAdded() override;
    void LateUpdate() override;

private:
    struct Contact {
        Ref<Collider2D> other;
        bool isTrigger = false;

        friend bool operator==(const Contact&, const Contact&) = default;
    };

    void Raise(const Contact& contact, const Collider2DEvent& trigger, const Collision2DEvent& collision) const;

    Ref<Collider2D> collider_;
    std::vector<Contact> contacts_;
};

}  // namespace kio
