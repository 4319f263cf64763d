#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace kio {

using Action = std::function<void()>;

namespace detail {

template <class T>
T* Target(T* owner) {
    return owner;
}

template <class T>
T* Target(const Ref<T>& owner) {
    return owner.get();
}

/// Naming the dropped arguments puts off the check of this call until it is known to be needed.
template <class... Dropped, class F, class... Self>
void CallWithout(F& callee, Self... self) {
    std::invoke(callee, self...);
}

/// A callable as it is, or a method tied to its owner. A callee may leave out the arguments it has no use for.
template <class O, class F>
auto Callee(const O& owner, F callee) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return [self = Target(owner), callee](auto&&... args) {
            if constexpr (std::is_invocable_v<F, decltype(self), decltype(args)...>) {
                (self->*callee)(std::forward<decltype(args)>(args)...);
            } else {
                CallWithout<decltype(args)...>(callee, self);
            }
        };
    } else {
        return [callee = std::move(callee)](auto&&... args) mutable {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>) {
                callee(std::forward<decltype(args)>(args)...);
            } else {
                CallWithout<decltype(args)...>(callee);
            }
        };
    }
}

}  // namespace detail

/// A callback that does nothing once its owner has ended: `Bind(this, &Shop::Refresh)`, `Bind(this, [this] { … })`.
/// Use it wherever a callback that needs `this` is handed to something that may live longer.
template <class O, class F>
auto Bind(const O& owner, F callee) {
    return [alive = Owner(owner), call = detail::Callee(owner, std::move(callee))](auto&&... args) mutable {
        if (alive) call(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace kio
