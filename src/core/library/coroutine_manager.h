#pragma once

#include <functional>

#include "core/tasks/wait_and_do_util.h"
#include "engine/object/component.h"

namespace kio::ZedarIvuzar::OrvelLibs::Utilities {

/// How much time a frame counts for.
namespace TimeHelper {
float DeltaTimeFunc();
float UnscaledDeltaTimeFunc();
float FixedDeltaTimeFunc();
}  // namespace TimeHelper

/// A started routine. It ends silently when it is stopped, or when its host is disabled or destroyed.
struct Coroutine {
    Host host;
    jVx_Utils::WaitAndDoUtil::CancelToken stop;
};

/// A routine that has not started: give it to `StartCoroutine`.
using CoroutineBody = std::function<Task<>(Coroutine)>;

/// What the routines have in common. Everything in it is optional.
struct CoroutineOptions {
    Action completedAction;
    std::function<bool()> interruptCondition;
    /// The frame's game time, when absent.
    std::function<float()> deltaTimeFunction;
};

/// Ready-made routines that count time frame by frame, and the host of those that have no other.
class CoroutineManager : public Component {
public:
    /// Made on demand, in the current scene. Empty once the application quits.
    static Ref<CoroutineManager> Instance();

    /// At least one frame, unless interrupted.
    static CoroutineBody WaitForSecondsCoroutine(float duration, CoroutineOptions options = {});
    static CoroutineBody WaitForFramesCoroutine(int delayInFrames);
    /// An interruption ends the delay, and the action still runs.
    static CoroutineBody RunDelayedCoroutine(float delayInSeconds, Action action, CoroutineOptions options = {});
    static CoroutineBody RunDelayedInFramesCoroutine(Action action, int delayInFrames);
    /// From 0 to exactly 1. An interruption completes it without the 1.
    static CoroutineBody LerpCoroutine(std::function<void(float)> lerpAction, float durationInSeconds,
                                       CoroutineOptions options = {}, bool useFixedUpdate = false);
    /// An interruption ends these two without `completedAction`.
    static CoroutineBody RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                            CoroutineOptions options = {});
    static CoroutineBody RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                           float firstTimeDelay = 0, CoroutineOptions options = {});
    /// The interruption is what completes it.
    static CoroutineBody RunForeverInEveryUpdateCoroutine(Action actionToRepeat, CoroutineOptions options = {});

    void OnCreate() override;
    void OnQuit() override;
};

namespace CoroutineManagerExtensions {
/// On the manager, unless the owner lives. The first step runs inside the call.
Coroutine StartCoroutine(const CoroutineBody& routine, const Ref<Component>& coroutineOwner = {});
inline void StopCoroutine(const Coroutine& coroutine) { coroutine.stop.Cancel(); }
}  // namespace CoroutineManagerExtensions

namespace WaitAndDoUtil {
using jVx_Utils::WaitAndDoUtil::WaitAndDo;
inline Routine WaitAndDoRealtime(Host mono, float waitTime, Action action) {
    return AfterRealTime(mono, waitTime, std::move(action));
}
}  // namespace WaitAndDoUtil

}  // namespace kio::ZedarIvuzar::OrvelLibs::Utilities
