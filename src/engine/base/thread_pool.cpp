/*
 * Has worker threads take jobs from one queue and run them with the mutex released.
 */
#include "engine/base/thread_pool.h"

#include <algorithm>

namespace kio {

ThreadPool::ThreadPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Serve(); });
}

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ThreadPool::Run(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
    }
    // AwaitIdle waits on the same condition, so waking just one thread could miss the workers.
    changed_.notify_all();
}

// Not to be called from a job: that job counts as running, so it would wait for itself.
void ThreadPool::AwaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queued_.empty() && running_ == 0; });
}

void ThreadPool::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        std::function<void()> job = std::move(queued_.front());
        queued_.pop_front();
        // Counted under the same lock that took the job off the queue, so AwaitIdle cannot see an
        // idle pool in between.
        ++running_;
        lock.unlock();
        job();
        // Whatever the job held goes before it counts as ended.
        job = nullptr;
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}

}  // namespace kio
