#pragma once

#include <memory>

#include "engine/task/wait.h"

/// Waits that run on a host component, usually `this`. When the host is disabled or destroyed first, the action never
/// runs and whoever awaits is abandoned. None ends inside the call.
namespace kio::inline jVx_Utils::WaitAndDoUtil {

/// Copies share their state.
class CancelToken {
public:
    bool isCancelled() const { return *cancelled_; }
    void Cancel() const { *cancelled_ = true; }

private:
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

inline Routine WaitAndDo(Host mono, float waitTime, Action action) { return After(mono, waitTime, std::move(action)); }
inline Task<> WaitAsync(Host mono, float waitTime) { return Wait(mono, waitTime); }
inline Task<> WaitAsyncRealtime(Host mono, float waitTime) { return WaitRealTime(mono, waitTime); }
inline Task<> WaitEndOfFrame(Host mono) { return WaitForFrameEnd(mono); }
/// Lets one whole frame pass: called in frame n, it completes in frame n + 2.
inline Task<> WaitOneFrame(Host mono) { return WaitFrames(mono, 2); }

/// Ends as the action's task does.
Task<> WaitAndDoAsync(Host mono, float waitTime, std::function<Task<>()> action);
/// The first run comes after the first wait.
CancelToken WaitAndDoRepeatedRealTime(Host mono, float repeatInSec, Action action);

}  // namespace kio::inline jVx_Utils::WaitAndDoUtil
