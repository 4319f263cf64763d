#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "engine/task/flow.h"

namespace kio {

/// The result of a coroutine or promise, to come or already there. Copies share it, and any number may await it.
///
/// A coroutine runs at once, up to its first wait, and goes on whether or not its task is kept. An exception passes
/// to whoever awaits it, and is logged when nobody does. A wait that can never complete abandons the coroutine and
/// the chain that awaits it at the end of the frame: their scopes unwind, and nothing after the wait runs.
template <class T = void>
class Task {
public:
    /// Already complete, with a default value.
    Task() = default;
    explicit Task(std::shared_ptr<detail::Outcome> outcome) : outcome_(std::move(outcome)) {}
    /// Any task can stand for one without a value.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : outcome_(other.outcome_) {}

    bool pending() const { return status() == Status::Pending; }
    /// Ended with a value or an exception.
    bool done() const { return status() == Status::Succeeded || failed(); }
    bool failed() const { return status() == Status::Failed; }
    bool abandoned() const { return status() == Status::Abandoned; }

    /// The value of a task that is done, or its exception.
    T result() const {
        if (!done()) detail::FailNotDone();
        if (outcome_) outcome_->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!outcome_) return T{};
            }
            if (!outcome_) detail::FailNotDone();
            return static_cast<const detail::Result<T>&>(*outcome_->result).value;
        }
    }

    bool await_ready() const { return done(); }
    template <std::derived_from<detail::Flow> Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) const {
        waiter.promise().WaitFor(outcome_);
    }
    T await_resume() const { return result(); }

    friend bool operator==(const Task&, const Task&) = default;

private:
    using Status = detail::Outcome::Status;
    template <class>
    friend class Task;

    Status status() const { return outcome_ ? outcome_->status : Status::Succeeded; }

    std::shared_ptr<detail::Outcome> outcome_;
};

namespace detail {

template <class T>
struct ReturningFlow : Flow {
    void return_value(T value) { outcome_->result.reset(new Result<T>(std::move(value))); }
};

template <>
struct ReturningFlow<void> : Flow {
    void return_void() {}
};

template <class P>
inline constexpr bool kOwnsItsValue =
    !std::is_reference_v<P> && (!std::is_pointer_v<P> || std::is_same_v<P, const char*>);
template <>
inline constexpr bool kOwnsItsValue<std::string_view> = false;
template <class P, std::size_t N>
inline constexpr bool kOwnsItsValue<std::span<P, N>> = false;

/// A method's object and a lambda's closure arrive as the first parameter, by reference.
template <class P>
concept SafeSelf = std::is_lvalue_reference_v<P> &&
                   (std::derived_from<std::remove_cvref_t<P>, Tracked> || std::is_empty_v<std::remove_cvref_t<P>>);

template <class... Params>
inline constexpr bool kSafeCoroutine = true;
template <class First, class... Rest>
inline constexpr bool kSafeCoroutine<First, Rest...> =
    (kOwnsItsValue<First> || SafeSelf<First>) && (kOwnsItsValue<Rest> && ...);

template <class T, class... Params>
struct TaskFlow : ReturningFlow<T> {
    TaskFlow() = default;
    template <class Self, class... Rest>
        requires std::derived_from<std::remove_const_t<Self>, Tracked>
    explicit TaskFlow(Self& self, Rest&...) {
        this->BelongTo(self);
    }

    Task<T> get_return_object() {
        // Checked here, since a closure is incomplete until its body has been read.
        static_assert(
            kSafeCoroutine<Params...>,
            "A coroutine outlives its call: take parameters by value (Ref, not a pointer; string, not a view), "
            "capture nothing, and make a method's class derive from Tracked");
        this->frame_ = std::coroutine_handle<TaskFlow>::from_promise(*this);
        return Task<T>(this->outcome_);
    }
};

}  // namespace detail
}  // namespace kio

template <class T, class... Params>
struct std::coroutine_traits<kio::Task<T>, Params...> {
    using promise_type = kio::detail::TaskFlow<T, Params...>;
};
