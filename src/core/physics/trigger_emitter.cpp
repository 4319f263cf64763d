#include "core/physics/trigger_emitter.h"

#include "core/utils/collections.h"
#include "engine/object/object.h"

namespace kio {

void TriggerEmitter::OnAdded() {
    collider_ = object().Get<Collider2D>();
    if (!collider_) {
        collider_ = object().Add<Collider2D>();
        collider_->isTrigger = true;
        collider_->size = {25, 25};
    }
    if (!object().Get<Rigidbody2D>()) object().Add<Rigidbody2D>()->isKinematic = true;
}

void TriggerEmitter::LateUpdate() {
    const std::vector<Contact> before = std::exchange(contacts_, {});
    if (collider_ && collider_->enabled()) {
        for (const auto& other : collider_->Overlapping()) {
            contacts_.push_back({other, other->isTrigger || collider_->isTrigger});
        }
    }
    for (const Contact& contact : before) {
        if (!Utils::ContainsItem(contacts_, contact)) Raise(contact, OnTriggerExit, OnCollisionExit);
    }
    for (const Contact& contact : contacts_) {
        if (Utils::ContainsItem(before, contact)) {
            Raise(contact, OnTriggerStay, OnCollisionStay);
        } else {
            Raise(contact, OnTriggerEnter, OnCollisionEnter);
        }
    }
}

void TriggerEmitter::Raise(const Contact& contact, const Collider2DEvent& trigger,
                           const Collision2DEvent& collision) const {
    if (!enabled()) return;
    if (contact.isTrigger) return trigger(contact.other);
    const bool bothLive = collider_ && contact.other;
    collision({contact.other, bothLive ? collider_->bounds().Intersection(contact.other->bounds()) : Rect{}});
}

}  // namespace kio
