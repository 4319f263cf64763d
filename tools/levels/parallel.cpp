/*
 * Three threads take indices from one atomic counter, so no index runs twice and a slow job holds
 * up only its own thread.
 */
#include "levels/parallel.h"

#include <array>
#include <atomic>
#include <future>

namespace kio::levels {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::array<std::future<void>, 3> workers;
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) job(index);
        });
    }
    // If get() rethrows, the remaining futures still wait in their destructors, so the captured
    // references stay valid.
    for (auto& worker : workers) worker.get();
}

}  // namespace kio::levels
