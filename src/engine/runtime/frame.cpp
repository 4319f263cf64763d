/*
 * Runs the engine frame by frame and holds its pause and quit flags. The clocks move first, so
 * that the whole frame reads one time, and stuck coroutines are unwound last, once the frame's
 * destroyed objects are gone. The settled variants first drain outside work, then step both clocks
 * alike.
 */
#include "engine/runtime/frame.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/lifecycle.h"
#include "engine/object/scene.h"
#include "engine/runtime/time.h"
#include "engine/task/main_thread.h"
#include "engine/task/wait.h"
#include "engine/task/worker.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"

namespace kio {
namespace {

// In real seconds. Requests have time-outs of their own, well below this.
constexpr double kLongestWork = 120;

constinit bool paused = false;
constinit bool quitRequested = false;

}  // namespace

void StepFrame(double realSeconds, const Action& draw) {
    auto& lifecycle = Lifecycle::Get();
    // Game time gains a sixtieth of a second however long the frame took: after 0.05 real seconds,
    // it still moves by about 0.0167.
    Time::Advance(kFrameSeconds, realSeconds);
    MainThread::RunPosted();
    Scenes::AdvanceLoad();
    lifecycle.RunStarts();
    Input::Dispatch();
    lifecycle.RunStarts();

    lifecycle.Tick(Lifecycle::kUpdate);
    detail::RunRoutines();
    detail::StepTweens(Time::delta());
    lifecycle.RunStarts();
    lifecycle.Tick(Lifecycle::kLateUpdate);
    lifecycle.RunStarts();
    detail::ShowNewTweens();
    Text::LayOutThoseWaitingForGlyphs();

    if (draw) Guarded(draw);

    detail::RunFrameEndRoutines();
    lifecycle.EndFrame();
    AbandonStuckTasks();
}

// What is posted may begin further work, so the count is asked again; a wait that answers false
// ends the loop.
void SettlePendingWork() {
    while (MainThread::pendingWorkCount() > 0 && MainThread::AwaitPendingWork(kLongestWork)) MainThread::RunPosted();
}

void StepSettled(const Action& draw) {
    SettlePendingWork();
    StepFrame(kFrameSeconds, draw);
}

void StepFor(double seconds) {
    // Rounds to the nearest frame: 0.04 seconds are 2.4 frames, so 2 run.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) StepSettled();
}

void SetPaused(bool pause) {
    if (paused == pause) return;
    // Set before anyone is told, so that a component asking `IsPaused` hears the new state.
    paused = pause;
    Input::Cancel();
    Lifecycle::Get().Broadcast([&](Component& component) { component.OnPause(pause); });
    if (pause) OnAfterPause()();
}

Event<>& OnAfterPause() {
    static auto& event = *new Event<>();
    return event;
}

bool IsPaused() { return paused; }

void RequestQuit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

void QuitEngine() {
    auto& lifecycle = Lifecycle::Get();
    SetPaused(true);
    lifecycle.Broadcast([](Component& component) { component.OnQuit(); });

    // The scene goes first, so that its scopes unwind while the global managers are still there.
    for (Object* root : {&SceneRoot(), &PersistentRoot()}) {
        lifecycle.DestroyNow(root->children());
        detail::StopAllRoutines();
        detail::DropAllTweens();
        AbandonAllTasks();
        lifecycle.EndFrame();
    }
    JoinWorkerThreads();
    paused = false;
}

}  // namespace kio
