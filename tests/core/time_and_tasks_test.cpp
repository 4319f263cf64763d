/*
 * Drives the server-synchronised timer, the task helpers, the awaitable event and the debug log by
 * stepping simulated time. Work is started first, then StepFrame or StepFor moves time forward,
 * and the checks look at which tasks are still pending. Exact seconds matter: most waits are
 * chosen so that a step ends between two possible completion times.
 */
#include "core/log/jvx_debug.h"
#include "core/tasks/async_event.h"
#include "core/tasks/task_manager.h"
#include "core/tasks/wait_and_do_util.h"
#include "support/services_test.h"

namespace kio {
namespace {

using TimerTest = ServicesTest;
using TasksTest = ServicesTest;
using testing::ElementsAre;

TEST_F(TimerTest, RetriesUntilTheServerAnswersThenRunsOnRealTime) {
    const auto timer = Services::timer;
    int requests = 0;
    // The first two requests come back empty and the third brings kNow, so the timer has to retry
    // twice.
    timer->timeProvider = [&] { return Completed(++requests < 3 ? std::nullopt : std::optional(kNow)); };
    const Task<> fetched = timer->WaitTimeFetch();

    // Init completes without a server time; callers who need one await WaitTimeFetch.
    EXPECT_TRUE(timer->Init().done());
    StepFor(19);
    EXPECT_FALSE(timer->Now());
    EXPECT_TRUE(fetched.pending());

    StepFor(31);
    EXPECT_TRUE(fetched.done());
    EXPECT_EQ(requests, 3);

    Clock::SetNow(kNow.AddDays(100));
    StepFrame(3600);
    // The answer arrives about 20 s after Init, so 30 of the 50 stepped seconds count, plus the
    // 3600 s frame: 3630. Moving the device clock by 100 days adds nothing.
    EXPECT_NEAR((*timer->Now() - kNow).totalSeconds(), 3630, 0.1);
    EXPECT_EQ(timer->Today(), kNow.date());
}

TEST_F(TasksTest, ConditionsArePolledAndAThrowingOneFailsAlone) {
    const auto broken = TaskManager::OnTrue([]() -> bool { Fail("broken"); });
    const auto eachFrame = TaskManager::OnTrue([] { return true; });
    const auto eachSecond = TaskManager::OnTrue([] { return true; }, TaskManager::CheckType::Second);
    EXPECT_TRUE(eachFrame.pending());

    StepFrame();
    EXPECT_THROW(broken.result(), CheckedError);
    EXPECT_TRUE(eachFrame.done());
    EXPECT_TRUE(eachSecond.pending());
    StepFor(1);
    EXPECT_TRUE(eachSecond.done());
}

TEST_F(TasksTest, OnlyTheLastWaitUnderAKeyWins) {
    // The first wait would end before the last one (1 s against 2 s) or after it (3 s). Either way
    // it yields false, because it was replaced under its key.
    for (const float firstSeconds : {1.f, 3.f}) {
        const auto first = TaskManager::AwaitOnce("key", Wait(kNoHost, firstSeconds));
        const auto last = TaskManager::AwaitOnce("key", Wait(kNoHost, 2));
        EXPECT_FALSE(Finish(first));
        EXPECT_TRUE(Finish(last));
    }
}

TEST_F(TasksTest, WaitOneFrameTakesTwoAndARepeatStopsWhenCancelled) {
    const auto host = Spawn<Component>();
    const auto frame = WaitAndDoUtil::WaitOneFrame(host);
    StepFrame();
    EXPECT_TRUE(frame.pending());
    StepFrame();
    EXPECT_TRUE(frame.done());

    int runs = 0;
    const auto token = WaitAndDoUtil::WaitAndDoRepeatedRealTime(host, 1, [&] { ++runs; });
    // Runs fall at 1 s and 2 s; the cancel at 2.5 s prevents those at 3 s and 4 s.
    StepFor(2.5);
    token.Cancel();
    StepFor(2);
    EXPECT_EQ(runs, 2);
}

struct Sleeper : Component {
    Task<> Sleep(float seconds) { return Wait(this, seconds); }
};

TEST_F(TasksTest, AsyncEventWaitsForEveryLivingListener) {
    AsyncEvent<float> event;
    const auto kept = Spawn<Sleeper>();
    const auto gone = Spawn<Sleeper>();
    event.AddListener(kept, &Sleeper::Sleep);
    event.AddListener(gone, &Sleeper::Sleep);
    event.AddListener(kept, [](float seconds) { return Wait(kNoHost, seconds / 2); });
    gone->object().DestroyNow();

    const auto all = event.Invoke(2);
    // At 1.5 s the halved wait of 1 s is over, but the member listener still needs its full 2 s.
    StepFor(1.5);
    EXPECT_TRUE(all.pending());
    Finish(all);

    event.RemoveListener(kept, &Sleeper::Sleep);
    // With the 2 s listener removed, only the 1 s lambda is left, which fits into 1.5 s.
    Finish(event.Invoke(2), 1.5);
}

TEST_F(TasksTest, TheLogReachesTheCrashReporter) {
    std::vector<std::string> heard;
    const auto reporter = Spawn<Component>();
    JVXDebug::OnBreadcrumb.Add(reporter, [&](const std::string& text) { heard.push_back("crumb " + text); });
    JVXDebug::OnNonFatalError.Add(reporter, [&](const std::string& text) { heard.push_back("report " + text); });

    JVXDebug::LogError("unwanted", false);
    JVXDebug::LogWarning("a");
    JVXDebug::LogError("b", true);
    JVXDebug::LogError("c", reporter->object(), true);

    // An error flagged false leaves no trace. One logged with an object is reported with the
    // object's name appended, but leaves no breadcrumb.
    EXPECT_THAT(heard, ElementsAre("crumb a", "crumb b", "report b", "report c|Spawned"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("b", "c|Spawned"));
}

}  // namespace
}  // namespace kio
