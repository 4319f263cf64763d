#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/callback.h"

namespace kio {
namespace detail {

/// Tells one method or function from another. All zero for a lambda, which has no name to be removed by.
using CalleeId = std::array<std::uintptr_t, 2>;

template <class F>
concept Named = std::is_member_function_pointer_v<F> || std::is_function_v<std::remove_pointer_t<F>>;

template <class F>
CalleeId IdOf(const F& callee) {
    CalleeId id{};
    if constexpr (Named<F>) std::memcpy(id.data(), &callee, sizeof callee);
    return id;
}

struct Listener {
    virtual ~Listener() = default;
    virtual void Call(const void* arguments) = 0;

    Owner owner;
    CalleeId id{};
    bool once = false;
};

class EventBase {
public:
    EventBase();
    /// Listeners belong to one event: a copied record starts without any, and an assigned one keeps its own.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    /// Removes every registration of that method or function.
    template <Named F>
    void Remove(Owner owner, F callee) {
        RemoveById(owner, IdOf(callee));
    }
    void RemoveAll(Owner owner);
    void Clear();
    /// The listeners whose owners still live.
    std::size_t size() const;

protected:
    void Append(Listener* adopted, Owner owner, CalleeId id, bool once);
    void Raise(const void* arguments) const;

private:
    void RemoveById(Owner owner, CalleeId id);

    mutable std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace detail

/// A list of listeners, each of which ends with its owner. Raising calls those that were there when it began, in the
/// order they were added; an exception is logged and stops only its own listener.
///
///     button->onClick.Add(this, &Shop::OnBuyPressed);
///     OnGoldChanged.Add(this, [this] { Refresh(); });
template <class... Args>
class Event : public detail::EventBase {
public:
    /// `callee` is a method of the owner, a function or a lambda. It may ignore the arguments, or be a coroutine.
    template <class O, class F>
    void Add(const O& owner, F callee) {
        Listen(owner, std::move(callee), false);
    }

    /// Listens to the next raising only.
    template <class O, class F>
    void AddOnce(const O& owner, F callee) {
        Listen(owner, std::move(callee), true);
    }

    void operator()(const Args&... args) const {
        const Arguments packed{args...};
        Raise(&packed);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Callee>
    struct Entry final : detail::Listener {
        explicit Entry(Callee function) : callee(std::move(function)) {}
        void Call(const void* arguments) override { std::apply(callee, *static_cast<const Arguments*>(arguments)); }
        Callee callee;
    };

    template <class O, class F>
    void Listen(const O& owner, F callee, bool once) {
        const auto id = detail::IdOf(callee);
        auto call = detail::Callee(owner, std::move(callee));
        Append(new Entry<decltype(call)>(std::move(call)), Owner(owner), id, once);
    }
};

}  // namespace kio
