#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kio {

/// A few threads kept for many short jobs, such as the pictures of glyphs: starting a thread for each would cost
/// more than the job. Jobs start in the order they were given. A job must own all that it reads.
class ThreadPool {
public:
    explicit ThreadPool(int threads);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    /// Lets the jobs under way end and drops those not begun.
    ~ThreadPool();

    /// From any thread.
    void Run(std::function<void()> job);
    /// Blocks until every job given so far has ended.
    void AwaitIdle();

    int threadCount() const { return static_cast<int>(threads_.size()); }

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queued_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kio
