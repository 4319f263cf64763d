/*
 * Ties coroutines to the results they wait for, and unwinds those whose wait cannot end. Each Flow
 * stands in one list while its frame lives and shares an Outcome with its waiters, who are resumed
 * within the call that settles it. A flow destroyed before it finishes marks its outcome
 * abandoned, so that a sweep then reaches whoever waited on it. Nothing here takes a lock, so it
 * must all run on one thread.
 */
#include "engine/task/flow.h"

#include <algorithm>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio {
namespace detail {

using Status = Outcome::Status;

struct FlowList {
    std::vector<Flow*> flows;

    void Add(Flow& flow) {
        flow.index_ = flows.size();
        flows.push_back(&flow);
    }

    // The last flow fills the gap, so order is not kept: removing A from A, B, C leaves C, B, with
    // C's index now 0.
    void Remove(const Flow& flow) {
        flows[flow.index_] = flows.back();
        flows[flow.index_]->index_ = flow.index_;
        flows.pop_back();
    }

    static bool WaitsOnOrphan(const Flow* flow) {
        const Outcome* awaited = flow->awaited_.get();
        return awaited && awaited->status == Status::Pending && !awaited->producer && !awaited->owner;
    }

    static bool Stuck(const Flow* flow) {
        return flow->awaited_ && (flow->awaited_->status == Status::Abandoned || flow->LostItsObject());
    }

    bool CanSettle(const Outcome& outcome) const {
        if (outcome.status != Status::Pending) return false;
        if (outcome.producer) return outcome.producer->canProgress_;
        return outcome.owner || std::any_of(flows.begin(), flows.end(), [&](const Flow* flow) {
                   return flow->canProgress_ && flow->retained_ && flow->self_ == outcome.owner;
               });
    }

    // A promise whose owner is destroyed can still be kept by one of that owner's coroutines, unless those are
    // themselves waiting on nothing but such promises.
    void AbandonOrphanedPromises() {
        if (std::none_of(flows.begin(), flows.end(), WaitsOnOrphan)) return;

        // Starts from flows that wait on nothing and spreads to whoever they can settle. If A
        // waits on a dead object's promise, and that object's own coroutine B waits on A, neither
        // is reached: A's promise is abandoned here, and B goes once A is unwound.
        for (Flow* flow : flows) flow->canProgress_ = !flow->awaited_;
        for (bool spread = true; spread;) {
            spread = false;
            for (Flow* flow : flows) {
                if (!flow->canProgress_ && CanSettle(*flow->awaited_)) flow->canProgress_ = spread = true;
            }
        }
        for (Flow* flow : flows) {
            if (!flow->canProgress_ && WaitsOnOrphan(flow)) flow->awaited_->status = Status::Abandoned;
        }
    }

    // Unwinding runs destructors, which may start or end other flows: the search begins anew each time.
    template <class Predicate>
    bool Unwind(Predicate doomed) {
        bool any = false;
        for (auto it = flows.begin(); (it = std::find_if(flows.begin(), flows.end(), doomed)) != flows.end();) {
            Flow& flow = **it;
            // It stops waiting first: one of its own scopes may settle what it waits for, and so resume it.
            std::erase(flow.awaited_->waiters, &flow);
            // Destroys the Flow too, which takes itself off the list, so `flow` must not be used
            // after this.
            flow.frame_.destroy();
            any = true;
        }
        return any;
    }

    void AbandonStuck() {
        do {
            AbandonOrphanedPromises();
        } while (Unwind(Stuck));
    }

    // A flow waiting on nothing is left alone: only a suspended frame may be destroyed.
    void AbandonAll() {
        Unwind([](const Flow* flow) { return flow->awaited_ != nullptr; });
    }
};

void FailNotDone() { Fail("Read the result of a task that has none"); }

std::shared_ptr<Outcome> Outcome::Make() { return std::make_shared<Outcome>(); }

Outcome::~Outcome() {
    if (error && !errorSeen) Log::Exception(error);
}

void Outcome::Settle() {
    status = error ? Status::Failed : Status::Succeeded;
    // The list is emptied first, since a resumed waiter may add to it. One whose object is gone is
    // skipped with `awaited_` still set, by which `Stuck` finds it.
    for (Flow* waiter : std::exchange(waiters, {})) {
        if (waiter->LostItsObject()) continue;
        waiter->awaited_.reset();
        waiter->frame_.resume();
    }
}

void Outcome::RethrowFailure() {
    if (!error) return;
    errorSeen = true;
    std::rethrow_exception(error);
}

Flow::Flow() : outcome_(Outcome::Make()) {
    outcome_->producer = this;
    Immortal<FlowList>().Add(*this);
}

Flow::~Flow() {
    Immortal<FlowList>().Remove(*this);
    if (outcome_) {
        outcome_->producer = nullptr;
        outcome_->status = Status::Abandoned;
    }
    if (retained_) retained_->Release();
}

void Flow::Finish::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // Moved out so that ~Flow does not mark it abandoned, and so that it outlives the frame, which
    // takes this awaiter with it: only locals may be used after `destroy`.
    const auto outcome = std::move(flow->outcome_);
    outcome->producer = nullptr;
    frame.destroy();
    outcome->Settle();
}

void Flow::unhandled_exception() noexcept { outcome_->error = std::current_exception(); }

void Flow::WaitFor(const std::shared_ptr<Outcome>& outcome) {
    awaited_ = outcome;
    outcome->waiters.push_back(this);
}

void Flow::BelongTo(const Retained& self) {
    self_ = self;
    retained_ = &self;
    self.Retain();
}

void Flow::BelongTo(const Tracked& self) { self_ = self; }

}  // namespace detail

int RunningTaskCount() { return static_cast<int>(Immortal<detail::FlowList>().flows.size()); }

void AbandonStuckTasks() { Immortal<detail::FlowList>().AbandonStuck(); }

void AbandonAllTasks() { Immortal<detail::FlowList>().AbandonAll(); }

}  // namespace kio
