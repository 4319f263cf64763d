#pragma once

#include <cstddef>
#include <functional>

namespace kio::levels {

/// Runs `job` for every index below `count` on a few threads, and rethrows what a job threw.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace kio::levels
