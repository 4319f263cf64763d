/*
 * Runs actions once their clock reaches a due time, as long as their host lasts. They sit in one
 * map, and two passes, one for frame ends and one for the other clocks, take out what is due. A
 * task that waits is such an action, resolving a promise.
 */
#include "engine/task/wait.h"

#include <map>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/object/component.h"
#include "engine/runtime/time.h"
#include "engine/task/promise.h"

namespace kio {
namespace {

enum class Clock { Game, Real, Frames, FrameEnd };

// Sixty steps of 1/60 in floats must count as a second.
constexpr double kTolerance = 1e-5;

struct Timed {
    Host host;
    Clock clock;
    double due;
    Action action;
};

struct Routines {
    std::map<std::uint64_t, Timed> byId;
    std::uint64_t lastId = 0;
};

double Read(Clock clock) {
    switch (clock) {
        case Clock::Game: return Time::game();
        case Clock::Real: return Time::real();
        case Clock::Frames:
        case Clock::FrameEnd: break;
    }
    return static_cast<double>(Time::frame());
}

Routine Schedule(Host host, Clock clock, double length, Action action) {
    auto& routines = Immortal<Routines>();
    routines.byId.emplace(++routines.lastId, Timed{host, clock, Read(clock) + length, std::move(action)});
    return Routine(routines.lastId);
}

Task<> ScheduleTask(Host host, Clock clock, double length) {
    const Promise<> elapsed(kForever);
    // Once this returns, the action holds the only copy of the promise, so a routine removed
    // without running abandons whoever awaits the task.
    Schedule(host, clock, length, [elapsed] { elapsed.Resolve(); });
    return elapsed.task();
}

// Takes out each routine that `wanted` picks, and hands it to `use`. An action may start and stop routines, also as its
// captures are destroyed, so it is out of the map by then. Those it starts wait for the next pass.
void TakeEach(auto wanted, auto use) {
    auto& [byId, lastId] = Immortal<Routines>();
    const std::uint64_t last = lastId;
    for (auto it = byId.begin(); it != byId.end() && it->first <= last;) {
        if (!wanted(it->second)) {
            ++it;
            continue;
        }
        const std::uint64_t id = it->first;
        use(byId.extract(it).mapped().action);
        // Looked up afresh, as the action may have removed the next entry. With 3, 5 and 7
        // waiting, if 5 stops 7 and starts 8, this finds 8, which is past `last`, and the pass
        // ends.
        it = byId.upper_bound(id);
    }
}

void RunDue(bool frameEnd) {
    const auto due = [&](const Timed& timed) {
        return (timed.clock == Clock::FrameEnd) == frameEnd && Read(timed.clock) + kTolerance >= timed.due &&
               timed.host.running();
    };
    TakeEach(due, [](const Action& action) {
        if (action) Guarded(action);
    });
    // Routines of lost hosts are dropped unrun in either pass, whatever their clock.
    TakeEach([](const Timed& timed) { return !timed.host.running(); }, [](const Action&) {});
}

}  // namespace

Host::Host(const Component* component) : hosted_(true) {
    // `handle_` stays empty while `hosted_` is set, so `running` is false from the start and the
    // action is never called.
    if (!component || !component->activeAndEnabled()) return;
    handle_ = component;
    component_ = component;
    disables_ = component->disableCount();
}

// The count also catches a component disabled and enabled again between passes: 4 at the start, 5
// now.
bool Host::running() const { return !hosted_ || (handle_ && component_->disableCount() == disables_); }

void Routine::Stop() const { Immortal<Routines>().byId.extract(id_); }

bool Routine::running() const {
    const auto& byId = Immortal<Routines>().byId;
    const auto it = byId.find(id_);
    return it != byId.end() && it->second.host.running();
}

Routine After(Host host, float seconds, Action action) {
    return Schedule(host, Clock::Game, seconds, std::move(action));
}

Routine AfterRealTime(Host host, float seconds, Action action) {
    return Schedule(host, Clock::Real, seconds, std::move(action));
}

Task<> Wait(Host host, float seconds) { return ScheduleTask(host, Clock::Game, seconds); }

Task<> WaitRealTime(Host host, float seconds) { return ScheduleTask(host, Clock::Real, seconds); }

Task<> WaitFrames(Host host, int frames) { return ScheduleTask(host, Clock::Frames, frames); }

Task<> WaitForFrameEnd(Host host) { return ScheduleTask(host, Clock::FrameEnd, 0); }

void detail::RunRoutines() { RunDue(false); }

void detail::RunFrameEndRoutines() { RunDue(true); }

// The map is already empty when the old actions are destroyed, and `lastId` runs on, so an old
// `Routine` never matches a new one.
void detail::StopAllRoutines() { std::exchange(Immortal<Routines>().byId, {}); }

}  // namespace kio
