#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/task/main_thread.h"
#include "engine/task/promise.h"

namespace kio {
namespace detail {

/// Runs `job` on a thread of its own.
void StartWorkerThread(std::function<void()> job);

}  // namespace detail

/// Runs `work` on a thread of its own, and completes with its result or its exception on the main thread. The work
/// must touch nothing of the engine and own all that it reads: whoever awaits it may be abandoned in the meantime.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> OnWorkerThread(Work work) {
    // Not const, so that the promise is moved on to the main thread rather than copied: it is settled and dropped only
    // there, and with it whatever its task holds.
    Promise<Result> promise(kForever);
    detail::StartWorkerThread([work = std::move(work), promise, held = PendingWork()]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                MainThread::Post([promise = std::move(promise)] { promise.Resolve(); });
            } else {
                Result result = work();
                MainThread::Post([promise = std::move(promise), result = std::move(result)]() mutable {
                    promise.Resolve(std::move(result));
                });
            }
        } catch (...) {
            MainThread::Post(
                [promise = std::move(promise), error = std::current_exception()] { promise.Reject(error); });
        }
    });
    return promise.task();
}

/// Runs `job` on one of a few threads kept for short work given often, such as the pictures of glyphs, in the order
/// given. It may only post its result back (`MainThread::Post`), and must own all that it reads.
void OnPooledThread(std::function<void()> job);

/// Waits until the work handed to other threads has ended. Quitting the engine does so, since at exit the libraries
/// that the work uses are torn down under it.
void JoinWorkerThreads();

}  // namespace kio
