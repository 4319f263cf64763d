#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace kio {

class Tracked;

namespace detail {
extern constinit std::uint32_t* generations;
[[noreturn]] void FailEmptyRef(const std::type_info& pointerType);
}  // namespace detail

/// The identity of something that can end. It is true while that thing lives, and keeps its identity afterwards, so
/// it can still be found in a list or map. `== nullptr` asks whether it is empty or ended.
class Handle {
public:
    constexpr Handle() = default;
    Handle(const Tracked* target);
    Handle(const Tracked& target);

    static constexpr Handle Forever() { return {0, 1}; }

    explicit operator bool() const { return detail::generations[slot_] == generation_; }
    /// Whether it was ever set, even if its target has ended since.
    bool assigned() const { return generation_ != 0; }
    std::uint64_t id() const { return std::uint64_t{generation_} << 32 | slot_; }

    friend bool operator==(const Handle&, const Handle&) = default;
    friend auto operator<=>(const Handle&, const Handle&) = default;
    friend bool operator==(const Handle& handle, std::nullptr_t) { return !handle; }

private:
    friend class Tracked;
    constexpr Handle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Whose lifetime a subscription, callback or promise shares: `this`, a `Ref`, or `kForever` in static code.
using Owner = Handle;
inline constexpr Owner kForever = Handle::Forever();

/// Derive from this to be the target of a `Ref` or an `Owner`. A copy is another identity. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    Handle handle() const { return handle_; }

protected:
    /// Empties every handle ahead of the destructor.
    void Expire();

private:
    Handle handle_;
};

/// Something whose memory outlasts its life for as long as one of its own coroutines runs.
class Retained : public Tracked {
public:
    Retained() = default;
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    virtual ~Retained() = default;

    /// False once destroyed. Only its own coroutines can be there to ask.
    bool alive() const { return static_cast<bool>(handle()); }

    void Retain() const { ++holds_; }
    void Release() const {
        if (--holds_ == 0) delete this;
    }

private:
    mutable int holds_ = 1;
};

inline Handle::Handle(const Tracked* target) : Handle(target ? target->handle() : Handle()) {}
inline Handle::Handle(const Tracked& target) : Handle(target.handle()) {}

/// A weak handle to a `T`. Once the target is destroyed it reads as empty, and using it is a `CheckedError`.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Handle(target), target_(target) {}
    template <class U>
        requires std::derived_from<U, T>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Handle(other), target_(other.get()) {}
    /// For an interface that is not tracked itself, but is part of something that is.
    Ref(Handle whole, T* part) : Handle(whole), target_(part) {}

    /// Null when empty. Never keep the pointer across a `co_await` or a frame.
    T* get() const { return *this ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::FailEmptyRef(typeid(Ref*));
        return target_;
    }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Ref<U>(*this, cast) : Ref<U>();
    }

private:
    T* target_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace kio

template <>
struct std::hash<kio::Handle> {
    std::size_t operator()(const kio::Handle& handle) const noexcept { return handle.id(); }
};

template <class T>
struct std::hash<kio::Ref<T>> : std::hash<kio::Handle> {};
