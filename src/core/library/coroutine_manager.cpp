#include "core/library/coroutine_manager.h"

#include "core/log/jvx_debug.h"
#include "engine/engine.h"
#include "engine/runtime/frame.h"

namespace kio::ZedarIvuzar::OrvelLibs::Utilities {
namespace {

Ref<CoroutineManager> instance;
bool isQuitting = false;

void Run(const Action& action) {
    if (action) action();
}

bool Interrupted(const CoroutineOptions& options) { return options.interruptCondition && options.interruptCondition(); }

float TimeStep(const CoroutineOptions& options) {
    return options.deltaTimeFunction ? options.deltaTimeFunction() : TimeHelper::DeltaTimeFunc();
}

Task<> NextFrame(Coroutine self) {
    co_await WaitFrames(self.host);
    // A promise that nobody keeps abandons the routine.
    if (self.stop.isCancelled()) {
        const Task<> never = Promise<>(kForever).task();
        co_await never;
    }
}

/// Answers whether the time ran out, rather than being interrupted.
Task<bool> EachFrameFor(Coroutine self, float duration, Action action, CoroutineOptions options) {
    float elapsed = 0;
    do {
        elapsed += TimeStep(options);
        if (Interrupted(options)) co_return false;
        Run(action);
        co_await NextFrame(self);
    } while (elapsed < duration);
    co_return true;
}

Task<> EveryUpdate(float duration, Action action, CoroutineOptions options, Coroutine self) {
    if (co_await EachFrameFor(self, duration, action, options)) Run(options.completedAction);
}

Task<> Delayed(float delay, Action action, CoroutineOptions options, Coroutine self) {
    co_await EachFrameFor(self, delay, {}, options);
    Run(action);
}

Task<> DelayedInFrames(Action action, int frames, Coroutine self) {
    for (; frames > 0; --frames) co_await NextFrame(self);
    Run(action);
}

Task<> Lerped(std::function<void(float)> lerp, float duration, CoroutineOptions options, Coroutine self) {
    if (!lerp) co_return JVXDebug::LogError("LerpCoroutine --> lerpAction cannot be null!");
    for (float t = 0; duration > 0 && t < 1;) {
        if (Interrupted(options)) co_return Run(options.completedAction);
        lerp(t);
        t += TimeStep(options) / duration;
        co_await NextFrame(self);
    }
    lerp(1);
    Run(options.completedAction);
}

Task<> Periodically(float duration, float period, Action action, float firstDelay, CoroutineOptions options,
                    Coroutine self) {
    if (firstDelay > 0) co_await EachFrameFor(self, firstDelay, {}, options);
    float elapsed = 0;
    const Action count = [&] { elapsed += TimeStep(options); };
    CoroutineOptions untilOver = options;
    untilOver.interruptCondition = [&] { return elapsed >= duration || Interrupted(options); };
    do {
        Run(action);
        if (Interrupted(options)) co_return;
        co_await EachFrameFor(self, period, count, untilOver);
    } while (elapsed < duration);
    Run(options.completedAction);
}

Task<> Forever(Action action, CoroutineOptions options, Coroutine self) {
    co_await EachFrameFor(self, INFINITY, action, options);
    Run(options.completedAction);
}

}  // namespace

float TimeHelper::DeltaTimeFunc() { return Time::delta(); }
float TimeHelper::UnscaledDeltaTimeFunc() { return Time::realDelta(); }
float TimeHelper::FixedDeltaTimeFunc() { return kFrameSeconds; }

Ref<CoroutineManager> CoroutineManager::Instance() {
    if (!instance && !isQuitting) instance = SceneRoot().AddChild("CoroutineManager").Add<CoroutineManager>();
    return instance;
}

void CoroutineManager::OnCreate() {
    if (!instance) instance = this;
    if (instance.get() != this) DestroyObject();
}

void CoroutineManager::OnQuit() { isQuitting = true; }

CoroutineBody CoroutineManager::WaitForSecondsCoroutine(float duration, CoroutineOptions options) {
    return RunDelayedCoroutine(duration, {}, std::move(options));
}

CoroutineBody CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    return RunDelayedInFramesCoroutine({}, delayInFrames);
}

CoroutineBody CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, CoroutineOptions options) {
    return std::bind_front(Delayed, delayInSeconds, std::move(action), std::move(options));
}

CoroutineBody CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    return std::bind_front(DelayedInFrames, std::move(action), delayInFrames);
}

CoroutineBody CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, float durationInSeconds,
                                              CoroutineOptions options, bool useFixedUpdate) {
    if (useFixedUpdate && !options.deltaTimeFunction) options.deltaTimeFunction = TimeHelper::FixedDeltaTimeFunc;
    return std::bind_front(Lerped, std::move(lerpAction), durationInSeconds, std::move(options));
}

CoroutineBody CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                                   CoroutineOptions options) {
    return std::bind_front(EveryUpdate, duration, std::move(actionToRepeat), std::move(options));
}

CoroutineBody CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                                  float firstTimeDelay, CoroutineOptions options) {
    return std::bind_front(Periodically, duration, period, std::move(actionToRepeat), firstTimeDelay,
                           std::move(options));
}

CoroutineBody CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, CoroutineOptions options) {
    return std::bind_front(Forever, std::move(actionToRepeat), std::move(options));
}

Coroutine CoroutineManagerExtensions::StartCoroutine(const CoroutineBody& routine,
                                                     const Ref<Component>& coroutineOwner) {
    const Coroutine coroutine{coroutineOwner ? Host(coroutineOwner) : Host(CoroutineManager::Instance())};
    routine(coroutine);
    return coroutine;
}

}  // namespace kio::ZedarIvuzar::OrvelLibs::Utilities
