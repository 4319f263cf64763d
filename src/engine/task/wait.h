#pragma once

#include "engine/base/callback.h"
#include "engine/task/task.h"

namespace kio {

class Component;

/// The component a timed routine runs on. Disabling or destroying it stops the routine for good, and abandons
/// whatever awaits it. `kNoHost` is for static code: such a routine always runs to its end.
class Host {
public:
    constexpr Host() = default;
    Host(const Component* component);
    template <class T>
    Host(const Ref<T>& component) : Host(component.get()) {}

    bool running() const;

private:
    bool hosted_ = false;
    Handle handle_;
    const Component* component_ = nullptr;
    unsigned disables_ = 0;
};

inline constexpr Host kNoHost;

/// A timed routine that can be stopped early. Dropping it does not stop it.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::uint64_t id) : id_(id) {}

    void Stop() const;
    bool running() const;

private:
    std::uint64_t id_ = 0;
};

// None of these completes inside the call, however short the wait.

Routine After(Host host, float seconds, Action action);
Task<> Wait(Host host, float seconds);
/// Real time goes on while the application is paused.
Task<> WaitRealTime(Host host, float seconds);
Routine AfterRealTime(Host host, float seconds, Action action);
/// Called in frame n, completes in frame n + `frames`, after the updates.
Task<> WaitFrames(Host host, int frames = 1);
/// Completes after this frame is drawn.
Task<> WaitForFrameEnd(Host host);

namespace detail {
void RunRoutines();
void RunFrameEndRoutines();
void StopAllRoutines();
}  // namespace detail

}  // namespace kio
