#include "engine/task/promise.h"

#include "engine/base/log.h"

namespace kio {
namespace detail {

// Shared by the copies of one promise, so that the last to go can tell the waiters.
struct PromiseBase::Maker {
    ~Maker() {
        if (outcome->status == Outcome::Status::Pending) outcome->status = Outcome::Status::Abandoned;
    }
    std::shared_ptr<Outcome> outcome = Outcome::Make();
};

PromiseBase::PromiseBase(Owner owner) : maker_(std::make_shared<Maker>()) { maker_->outcome->owner = owner; }

bool PromiseBase::pending() const { return maker_ && maker_->outcome->status == Outcome::Status::Pending; }

std::shared_ptr<Outcome> PromiseBase::outcome() const {
    Check(maker_ != nullptr, "Asked for the task of a promise that was made without an owner");
    return maker_->outcome;
}

void PromiseBase::Settle(AnyResult* adopted) const {
    const auto settled = outcome();  // A waiter may overwrite this promise.
    settled->result.reset(adopted);
    settled->Settle();
}

void PromiseBase::Reject(std::exception_ptr error) const {
    if (!pending()) return;
    maker_->outcome->error = std::move(error);
    Settle(nullptr);
}

}  // namespace detail

namespace {

// Waits for a task to end and leaves its exception for someone else.
struct Ending : Task<> {
    void await_resume() const {}
};

Task<> ReportEnd(Task<> task, Promise<int> first, int index) {
    co_await Ending{task};
    first.Resolve(index);
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const auto& task : tasks) co_await Ending{task};
    for (const auto& task : tasks) task.result();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const Promise<int> first(kForever);
    for (std::size_t i = 0; i < tasks.size() && first.pending(); ++i) ReportEnd(tasks[i], first, static_cast<int>(i));
    return first.task();
}

}  // namespace kio
