/*
 * Checks that the pool spreads jobs over a bounded set of threads, that waiting for idle covers
 * each job handed in, and that destroying the pool waits for the running job and releases what the
 * queued ones hold.
 */
#include "engine/base/thread_pool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <set>

namespace kio {
namespace {

TEST(ThreadPool, RunsEveryJobOnItsFewThreadsAndWaitsForThemAll) {
    ThreadPool pool(3);
    std::atomic<int> done = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int i = 0; i < 300; ++i) {
        pool.Run([&] {
            {
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            ++done;
        });
    }
    pool.AwaitIdle();
    EXPECT_EQ(done, 300);
    EXPECT_LE(threads.size(), 3u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(ThreadPool, GoingAwayEndsTheJobUnderWayAndLetsGoOfThoseNotBegun) {
    auto pool = std::make_unique<ThreadPool>(1);
    std::promise<void> begun;
    std::promise<void> release;
    std::atomic<int> ran = 0;
    pool->Run([&, gate = release.get_future().share()] {
        begun.set_value();
        gate.wait();
        ++ran;
    });
    const auto held = std::make_shared<int>();
    for (int i = 0; i < 10; ++i) pool->Run([&ran, held] { ++ran; });
    // With one thread, the ten jobs are queued behind the gated one, which is known to run from
    // here on.
    begun.get_future().wait();

    // Destroying the pool waits for the gated job, so another thread has to open the gate or
    // `reset` would block for ever.
    std::thread releaser([&] { release.set_value(); });
    pool.reset();
    releaser.join();
    EXPECT_GE(ran, 1) << "The job under way ends";
    EXPECT_EQ(held.use_count(), 1) << "What the jobs held is let go, begun or not";
}

}  // namespace
}  // namespace kio
