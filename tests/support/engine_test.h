#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/runtime/frame.h"

namespace kio {

/// Shuts the engine down after the test, and fails it on any logged error that the test did not take.
class EngineTest : public testing::Test {
protected:
    void TearDown() override {
        QuitEngine();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    /// A `T` on an object of its own in the scene.
    template <class T, class... Args>
    static Ref<T> Spawn(Args&&... args) {
        return SceneRoot().AddChild("Spawned").Add<T>(std::forward<Args>(args)...);
    }

    /// Steps until the task has ended, for `seconds` at most, and answers its result.
    template <class T>
    static T Finish(const Task<T>& task, double seconds = 30) {
        for (double left = seconds; task.pending() && left > 0; left -= kFrameSeconds) StepSettled();
        return task.result();
    }
};

}  // namespace kio
