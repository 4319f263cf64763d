/*
 * Runs jobs off the main thread, each on its own thread or on a small shared pool. Own threads are
 * listed with a flag set after their job; each new start joins those that have ended, and
 * `JoinAll` the rest.
 */
#include "engine/task/worker.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/thread_pool.h"

namespace kio {
namespace {

struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> ended;
};

struct Workers {
    std::mutex mutex;
    std::vector<Worker> running;

    void JoinAll() {
        std::vector<Worker> joined;
        {
            const std::lock_guard lock(mutex);
            // Joined outside the lock, since a running job may itself start a worker and need the
            // mutex.
            joined.swap(running);
        }
        for (Worker& worker : joined) worker.thread.join();
    }

    /// For a process that ends without quitting the engine.
    ~Workers() { JoinAll(); }
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

/// Left a core for the main thread, and few enough for a phone's.
ThreadPool& ThePool() {
    // 8 cores give 4 threads and 2 give 1; an unknown count reads as 0, and the -1 is raised to 1.
    static ThreadPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4));
    return pool;
}

}  // namespace

void detail::StartWorkerThread(std::function<void()> job) {
    Workers& workers = TheWorkers();
    const std::lock_guard lock(workers.mutex);
    std::erase_if(workers.running, [](Worker& worker) {
        if (!*worker.ended) return false;
        worker.thread.join();
        return true;
    });
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([job = std::move(job), ended] {
        job();
        *ended = true;
    });
    workers.running.push_back({std::move(thread), std::move(ended)});
}

void OnPooledThread(std::function<void()> job) { ThePool().Run(std::move(job)); }

void JoinWorkerThreads() {
    // Workers first, so that jobs they hand to the pool are there before it is awaited.
    TheWorkers().JoinAll();
    ThePool().AwaitIdle();
}

}  // namespace kio
