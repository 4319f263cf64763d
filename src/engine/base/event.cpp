#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/log.h"

namespace kio::detail {

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase& EventBase::operator=(const EventBase&) { return *this; }
EventBase::~EventBase() = default;

void EventBase::RemoveAll(Owner owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner; });
}

void EventBase::RemoveById(Owner owner, CalleeId id) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner && listener->id == id; });
}

void EventBase::Clear() { listeners_.clear(); }

std::size_t EventBase::size() const {
    return std::count_if(listeners_.begin(), listeners_.end(), [](const auto& listener) { return !!listener->owner; });
}

void EventBase::Append(Listener* adopted, Owner owner, CalleeId id, bool once) {
    std::shared_ptr<Listener> added(adopted);
    added->owner = owner;
    added->id = id;
    added->once = once;
    // Sweeping only before the list would grow keeps adding cheap and the list bounded.
    if (listeners_.size() == listeners_.capacity()) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    }
    listeners_.push_back(std::move(added));
}

void EventBase::Raise(const void* arguments) const {
    // A listener may destroy the event itself, so nothing touches it once the calls begin.
    const auto snapshot = listeners_;
    std::erase_if(listeners_, [](const auto& listener) { return listener->once || !listener->owner; });
    for (const auto& listener : snapshot) {
        if (listener->owner) Guarded([&] { listener->Call(arguments); });
    }
}

}  // namespace kio::detail
