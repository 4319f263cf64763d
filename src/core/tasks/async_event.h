#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/event.h"
#include "engine/task/promise.h"

namespace kio {

/// An event that can be awaited: its listeners answer tasks. They end with their owners.
template <class T>
class AsyncEvent {
public:
    template <class O, class F>
    void AddListener(const O& owner, F callee) {
        Listener listener{Owner(owner), detail::IdOf(callee)};
        if constexpr (std::is_member_function_pointer_v<F>) {
            listener.call = std::bind_front(callee, detail::Target(owner));
        } else {
            listener.call = std::move(callee);
        }
        listeners_.push_back(std::move(listener));
    }

    /// Removes the first registration of that method or function.
    template <detail::Named F>
    void RemoveListener(Owner owner, F callee) {
        const auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& listener) {
            return listener.owner == owner && listener.id == detail::IdOf(callee);
        });
        if (found != listeners_.end()) listeners_.erase(found);
    }

    /// Starts the listeners in order. Completes when all have, and fails when any does.
    Task<> Invoke(const T& value) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        std::vector<Task<>> tasks;
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) tasks.push_back(listener.call(value));
        }
        return WhenAll(std::move(tasks));
    }

private:
    struct Listener {
        Owner owner;
        detail::CalleeId id;
        std::function<Task<>(T)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace kio
