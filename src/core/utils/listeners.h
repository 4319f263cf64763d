// Ways to listen to an event. Each takes the owner and the method or lambda, as `Event::Add` does.
#pragma once

#include <exception>

#include "core/log/jvx_debug.h"
#include "engine/base/event.h"

namespace kio::Utils {

/// Shows the present value and follows its changes: `AddListenerAndExecute(OnGoldChanged, this, &Panel::Refresh)`.
template <class... Args, class O, class F, class... Initial>
void AddListenerAndExecute(Event<Args...>& event, const O& owner, F action, const Initial&... initialData) {
    if constexpr (std::is_same_v<F, std::function<void(Args...)>>) {
        if (!action) return;
    }
    event.Add(owner, action);
    Bind(owner, std::move(action))(initialData...);
}

/// In place of every other listener.
template <class... Args, class O, class F>
void SetListener(Event<Args...>& event, const O& owner, F action) {
    event.Clear();
    event.Add(owner, std::move(action));
}

/// Once however often it is called. The action is a method or a function: a lambda can't be told from another.
template <class... Args, class O, class F>
void AddListenerSingle(Event<Args...>& event, const O& owner, F action) {
    event.Remove(owner, action);
    event.Add(owner, action);
}

/// For the next raising only.
template <class... Args, class O, class F>
void AddListenerOnce(Event<Args...>& event, const O& owner, F action) {
    event.AddOnce(owner, std::move(action));
}

/// An action that throws is reported, and not called again.
template <class... Args, class O, class F>
void AddListenerSafe(Event<Args...>& event, const O& owner, F action) {
    event.Add(owner, [call = Bind(owner, std::move(action)), failed = false](const Args&... args) mutable {
        try {
            if (!failed) call(args...);
        } catch (const std::exception& error) {
            failed = true;
            JVXDebug::LogError(std::string("Error catched in Safe Listener: ") + error.what(), true);
        }
    });
}

}  // namespace kio::Utils
