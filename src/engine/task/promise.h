#pragma once

#include "engine/task/task.h"

namespace kio {
namespace detail {

class PromiseBase {
public:
    /// Made with an owner, and neither settled nor abandoned yet.
    bool pending() const;
    /// Settles it with an exception, unless it is settled.
    void Reject(std::exception_ptr error) const;

protected:
    PromiseBase() = default;
    explicit PromiseBase(Owner owner);

    std::shared_ptr<Outcome> outcome() const;
    void Settle(AnyResult* adopted) const;

private:
    struct Maker;
    std::shared_ptr<Maker> maker_;
};

}  // namespace detail

/// A task that is completed by hand. Copies share it; the first result wins, and its waiters resume inside that call.
///
/// Its owner is whoever is to complete it. Once the owner is destroyed and its coroutines have ended, or the last
/// copy is dropped, the waiters are abandoned.
///
///     closed = Promise<bool>(this);
///     return closed.task();
template <class T = void>
class Promise : public detail::PromiseBase {
public:
    /// No promise yet: resolving it does nothing.
    Promise() = default;
    explicit Promise(Owner owner) : PromiseBase(owner) {}

    Task<T> task() const { return Task<T>(outcome()); }

    void Resolve() const
        requires std::is_void_v<T>
    {
        if (pending()) Settle(nullptr);
    }

    template <class U = T>
        requires(!std::is_void_v<T>)
    void Resolve(U&& value) const {
        if (pending()) Settle(new detail::Result<T>(std::forward<U>(value)));
    }
};

/// A task that already has its value.
template <class T>
Task<T> Completed(T value) {
    const Promise<T> promise(kForever);
    promise.Resolve(std::move(value));
    return promise.task();
}

/// Completes when all have ended; then fails with the first of their exceptions, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The index of the first task to end, with a value or an exception. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);

}  // namespace kio
