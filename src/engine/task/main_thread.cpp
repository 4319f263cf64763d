/*
 * Carries actions from other threads to the main one and counts the outside work under way. One
 * mutex guards both, so that `AwaitPendingWork` can sleep until either changes. Work must post its
 * result before it drops its `PendingWork`, or a waiter could see a count of zero and nothing to
 * run.
 */
#include "engine/task/main_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio {
namespace {

struct Inbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> actions;
    int pendingWork = 0;
};

template <class Change>
void ChangeInbox(Change change) {
    auto& inbox = Immortal<Inbox>();
    const std::lock_guard lock(inbox.mutex);
    change(inbox);
    inbox.changed.notify_all();
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    ChangeInbox([&](Inbox& inbox) { inbox.actions.push_back(std::move(action)); });
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> actions;
    // Swapped out under the lock but run without it, so an action may itself post; what it posts
    // waits for the next call.
    ChangeInbox([&](Inbox& inbox) { actions.swap(inbox.actions); });
    for (auto& action : actions) Guarded(action);
}

bool MainThread::AwaitPendingWork(double seconds) {
    auto& inbox = Immortal<Inbox>();
    std::unique_lock lock(inbox.mutex);
    return inbox.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                  [&] { return inbox.pendingWork == 0 || !inbox.actions.empty(); });
}

int MainThread::pendingWorkCount() {
    auto& inbox = Immortal<Inbox>();
    const std::lock_guard lock(inbox.mutex);
    return inbox.pendingWork;
}

PendingWork::PendingWork() {
    ChangeInbox([](Inbox& inbox) { ++inbox.pendingWork; });
}

PendingWork::~PendingWork() {
    ChangeInbox([](Inbox& inbox) { --inbox.pendingWork; });
}

}  // namespace kio
