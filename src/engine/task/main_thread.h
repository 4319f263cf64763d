#pragma once

#include <functional>

namespace kio {

/// The way back from other threads. Nothing else in the engine may be touched from them.
namespace MainThread {

/// From any thread: runs `action` on the main thread at the start of the next frame.
void Post(std::function<void()> action);

/// Runs what was posted so far.
void RunPosted();

/// Blocks until no `PendingWork` is left or something is posted, `seconds` at most. False when the time ran out.
bool AwaitPendingWork(double seconds);

int pendingWorkCount();

}  // namespace MainThread

/// Held, on any thread, from the start of outside work until its result has been posted. A virtual clock stands
/// still while one exists, so a fast run never outruns a request.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();
};

}  // namespace kio
