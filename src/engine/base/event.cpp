#include "engine/base/event.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"

namespace kio::detail {
namespace {

// The listeners are destroyed only once the list is whole again, since what they captured may use the event as it goes.
void RemoveWhere(std::vector<std::shared_ptr<Listener>>& listeners, auto unwanted) {
    std::vector<std::shared_ptr<Listener>> removed;
    for (auto& listener : listeners) {
        if (unwanted(listener)) removed.push_back(std::move(listener));
    }
    std::erase(listeners, nullptr);
}

}  // namespace

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase& EventBase::operator=(const EventBase&) { return *this; }
EventBase::~EventBase() = default;

void EventBase::RemoveAll(Owner owner) {
    RemoveWhere(listeners_, [&](const auto& listener) { return listener->owner == owner; });
}

void EventBase::RemoveById(Owner owner, CalleeId id) {
    RemoveWhere(listeners_, [&](const auto& listener) { return listener->owner == owner && listener->id == id; });
}

void EventBase::Clear() { std::exchange(listeners_, {}); }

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
        RemoveWhere(listeners_, [](const auto& listener) { return !listener->owner; });
    }
    listeners_.push_back(std::move(added));
}

void EventBase::Raise(const void* arguments) const {
    // A listener may destroy the event itself, so nothing touches it once the calls begin.
    const auto snapshot = listeners_;
    RemoveWhere(listeners_, [](const auto& listener) { return listener->once || !listener->owner; });
    for (const auto& listener : snapshot) {
        if (listener->owner) Guarded([&] { listener->Call(arguments); });
    }
}

}  // namespace kio::detail
