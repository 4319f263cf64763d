// The machinery under Task and Promise. Game code includes task.h instead.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace kio {

/// The coroutines that have started and not ended.
int RunningTaskCount();

/// Unwinds every coroutine whose wait can never complete. The frame step calls it after destroying objects.
void AbandonStuckTasks();

/// Unwinds every suspended coroutine, at shutdown.
void AbandonAllTasks();

namespace detail {

class Flow;

[[noreturn]] void FailNotDone();

struct AnyResult {
    virtual ~AnyResult() = default;
};

template <class T>
struct Result final : AnyResult {
    explicit Result(T result) : value(std::move(result)) {}
    T value;
};

/// The outcome that a coroutine or promise produces, shared with the tasks that watch it.
struct Outcome {
    enum class Status { Pending, Succeeded, Failed, Abandoned };

    static std::shared_ptr<Outcome> Make();
    /// Logs a failure that nobody was told of.
    ~Outcome();

    /// Ends as failed when `error` is set, and resumes the waiters inside this call.
    void Settle();
    void RethrowFailure();

    Status status = Status::Pending;
    std::unique_ptr<AnyResult> result;
    std::exception_ptr error;
    bool errorSeen = false;
    std::vector<Flow*> waiters;

    /// Who can still settle it: a coroutine, or else a promise's owner.
    Flow* producer = nullptr;
    Owner owner;
};

/// One running coroutine. Its frame owns itself: it is freed when the body ends, or when it is abandoned.
class Flow {
public:
    Flow();
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow();

    struct Finish {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
        Flow* flow;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept;

    void WaitFor(const std::shared_ptr<Outcome>& outcome);

protected:
    /// A method of a `Retained` keeps its memory; a method of any other `Tracked` is abandoned when that ends.
    void BelongTo(const Retained& self);
    void BelongTo(const Tracked& self);

    std::shared_ptr<Outcome> outcome_;
    std::coroutine_handle<> frame_;

private:
    friend struct Outcome;
    friend struct FlowList;

    bool LostItsObject() const { return !retained_ && self_.assigned() && !self_; }

    std::shared_ptr<Outcome> awaited_;
    Handle self_;
    const Retained* retained_ = nullptr;
    std::size_t index_ = 0;
    bool canProgress_ = false;
};

}  // namespace detail
}  // namespace kio
