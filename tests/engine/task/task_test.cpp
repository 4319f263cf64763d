/*
 * Covers tasks that run to their end: how results and exceptions pass along a chain of awaits, how
 * tasks combine, and which clock each kind of wait follows. Frames are stepped by hand, so the
 * tests can state exactly in which frame a task ends.
 */
#include "support/engine_test.h"

namespace kio {
namespace {

using testing::ElementsAre;

class Tasks : public EngineTest {};

Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }

Task<> FailAfter(int frames, std::string message) {
    co_await WaitFrames(kNoHost, frames);
    Fail(message);
}

TEST_F(Tasks, FirstResultWinsAndEveryWaiterResumesInsideTheCall) {
    const Promise<int> promise(kForever);
    const auto first = Doubled(promise.task());
    // Resolving with 3 gives 2 * 3 = 6 above and 2 * (2 * 3) = 12 here; the later 4 is ignored.
    const auto second = Doubled(Doubled(promise.task()));
    EXPECT_THROW(first.result(), CheckedError);
    promise.Resolve(3);
    promise.Resolve(4);
    EXPECT_EQ(first.result(), 6);
    EXPECT_EQ(second.result(), 12);
    EXPECT_EQ(Doubled(Completed(5)).result(), 10);
}

TEST_F(Tasks, ExceptionClimbsItsChainAndIsLoggedOnce) {
    WhenAll({WhenAll({FailAfter(1, "deep")})});
    StepFrame();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("deep"));

    // Only the first failure is passed on; the second must not get lost.
    auto all = WhenAll({FailAfter(1, "first"), FailAfter(2, "second")});
    StepFrame();
    EXPECT_TRUE(all.pending());
    StepFrame();
    EXPECT_THROW(all.result(), CheckedError);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("second"));
}

TEST_F(Tasks, WhenAnyAnswersTheFirstToEnd) {
    // The answer is the index of the wait that ended first. One second takes 60 frames, so each
    // step is a sixtieth of a second.
    EXPECT_EQ(Finish(WhenAny({Wait(kNoHost, 5), Wait(kNoHost, 1)})), 1);
    EXPECT_EQ(Time::frame(), 60);
}

TEST_F(Tasks, WaitsFollowTheirOwnClocks) {
    const auto instant = Wait(kNoHost, 0);
    const auto game = Wait(kNoHost, 10);
    const auto real = WaitRealTime(kNoHost, 10);
    const auto frameEnd = WaitForFrameEnd(kNoHost);
    EXPECT_TRUE(instant.pending());
    // One frame of 11 seconds. The callback runs within it, before its end, and by then even a
    // wait of zero has needed this frame to complete. Real time passes its 10 seconds while the
    // game clock does not, so one long frame moves the game by less.
    StepFrame(11, [&] { EXPECT_TRUE(instant.done() && frameEnd.pending()); });
    EXPECT_TRUE(real.done() && frameEnd.done() && game.pending());
}

TEST_F(Tasks, RoutineStopsWhenAskedOrWhenItsHostIsDisabledEvenBriefly) {
    const auto host = Spawn<Component>();
    std::string ran;
    After(host, 0.1f, [&] { ran += "interrupted"; });
    // The host is enabled again before any frame passes, yet the routine already started stays
    // stopped, and one started while the host is disabled never runs.
    host->SetEnabled(false);
    After(host, 0.1f, [&] { ran += "started while disabled"; });
    host->SetEnabled(true);
    After(host, 0.1f, [&] { ran += "stopped"; }).Stop();
    After(host, 0.1f, [&] { ran += "kept"; });
    StepFor(1);
    EXPECT_EQ(ran, "kept");
}

}  // namespace
}  // namespace kio
