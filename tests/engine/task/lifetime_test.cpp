/*
 * Checks what becomes of coroutines, promises, timers and event listeners when the component,
 * record or thread behind them goes away. Most tests start flows, destroy something, step virtual
 * frames, and then compare the global trace with the exact order of resuming, unwinding and
 * freeing. Scope and Dialog write their ends into that trace from their destructors, so a missing
 * or misplaced entry shows a flow that leaked, ran on or ended too early. The last tests use real
 * threads, where the point is which thread runs or drops a thing, and that stepping and quitting
 * wait for it.
 */
#include <atomic>
#include <thread>

#include "engine/task/main_thread.h"
#include "engine/task/worker.h"
#include "support/engine_test.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the helpers and the test bodies, because destructors and detached coroutines have no
// other way to report. Its order is part of what is asserted.
std::vector<std::string> trace;

struct Scope {
    explicit Scope(std::string scopeName) : name(std::move(scopeName)) {}
    // Runs both when the coroutine reaches its end and when it is dropped while suspended. An
    // "unwound" with no "resumed" before it therefore means that the wait was abandoned.
    ~Scope() { trace.push_back(name + " unwound"); }
    std::string name;
};

// Both parameters are taken by value because the frame outlives the call: a reference to the
// caller's temporary would dangle after the first suspension.
Task<> Await(Task<> task, std::string name) {
    const Scope scope(name);
    co_await task;
    trace.push_back(name + " resumed");
}

struct Dialog : Component {
    ~Dialog() override { trace.push_back("freed"); }

    Task<> Open() {
        // The promise belongs to this dialog, so a dialog that dies without resolving it leaves
        // the wait below with nothing to complete it.
        closed = Promise<>(this);
        co_await closed.task();
    }
    Task<> CloseAndReward() {
        DestroyObject();
        // The wait has no host, so destroying the dialog does not cancel it. What follows reads
        // members of a component whose object is already destroyed.
        co_await Wait(kNoHost, 0.1f);
        trace.push_back(reward);
        closed.Resolve();
    }
    void Hear(int value) { trace.push_back("heard " + std::to_string(value)); }
    void HearOther() { trace.push_back("other"); }

    Promise<> closed;
    // A string this long normally lives on the heap, so reading it after the dialog was freed
    // would touch released memory instead of finding the characters still in place.
    std::string reward = "a reward too long for a short string";
};

class Lifetime : public EngineTest {};

TEST_F(Lifetime, HandleEmptiesAtFrameEndAndUsingItEndsOnlyThatFlow) {
    const auto dialog = Spawn<Dialog>();
    const auto use = [](Ref<Dialog> used) -> Task<> {
        co_await WaitFrames(kNoHost, 2);
        used->Hear(1);
    };
    // Neither task is kept, yet both flows go on. Both wait two frames, so they wake in the same
    // frame, after the dialog has gone.
    use(dialog);
    Await(WaitFrames(kNoHost, 2), "bystander");

    dialog->DestroyObject();
    EXPECT_TRUE(dialog);
    StepFrame();
    EXPECT_EQ(dialog, nullptr);
    // Spawned after the first was freed, so it may take over its slot; the old handle must neither
    // come back to life nor compare equal to the newcomer.
    const auto slotReuser = Spawn<Dialog>();
    EXPECT_FALSE(dialog);
    EXPECT_NE(dialog, slotReuser);

    StepFrame();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Ref<Dialog>")));
    EXPECT_THAT(trace, ElementsAre("freed", "bystander resumed", "bystander unwound"));
}

TEST_F(Lifetime, OwnCoroutineKeepsTheMemoryAndCanStillKeepAPromise) {
    const auto dialog = Spawn<Dialog>();
    // Copied now, as the dialog is freed by the time the trace is compared.
    const std::string reward = dialog->reward;
    Await(dialog->Open(), "caller");
    dialog->CloseAndReward();
    StepFor(0.2);
    // Resolving resumes the caller inside the call, so its entries come before "freed": the memory
    // goes only once CloseAndReward has itself ended.
    EXPECT_THAT(trace, ElementsAre(reward, "caller resumed", "caller unwound", "freed"));
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(Lifetime, WaitThatCanNeverCompleteUnwindsItsChain) {
    // Each entry makes a wait that nothing can complete once the dialog is destroyed. WhenAll is
    // lost with one of its parts, whereas WhenAny is lost only when all of its parts are.
    const std::pair<const char*, Task<> (*)(Ref<Dialog>)> waits[] = {
        {"host destroyed", [](Ref<Dialog> dialog) { return Wait(dialog, 5); }},
        {"promise dropped", [](Ref<Dialog>) { return Promise<>(kForever).task(); }},
        {"owner waits on its own promise", [](Ref<Dialog> dialog) { return dialog->Open(); }},
        {"one of all", [](Ref<Dialog> dialog) { return WhenAll({Task<>(), Wait(dialog, 5)}); }},
        {"each of any", [](Ref<Dialog> dialog) -> Task<> { return WhenAny({Wait(dialog, 5), dialog->Open()}); }},
    };
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        trace.clear();
        const auto dialog = Spawn<Dialog>();
        const Task<> outer = Await(Await(wait(dialog), "inner"), "outer");
        dialog->DestroyObject();
        StepFrame();
        StepFrame();
        EXPECT_TRUE(outer.abandoned());
        // The inner flow unwinds before the outer one that awaits it. "freed" comes first even for
        // the promise that was dropped before anyone awaited it, so unwinding does not happen
        // inside the Await call.
        EXPECT_THAT(trace, ElementsAre("freed", "inner unwound", "outer unwound"));
        EXPECT_EQ(RunningTaskCount(), 0);
    }
}

TEST_F(Lifetime, MethodOfAPlainRecordEndsWithTheRecord) {
    struct Record : Tracked {
        Task<> Fill() {
            co_await WaitFrames(kNoHost);
            text = "written";
        }
        std::string text;
    };
    auto record = std::make_unique<Record>();
    const Task<> task = record->Fill();
    // Had the coroutine resumed after this, it would have written to the text of a deleted record.
    record.reset();
    StepFrame();
    EXPECT_TRUE(task.abandoned());
}

TEST_F(Lifetime, ListenersEndWithTheirOwnerAndRunFromASnapshot) {
    const auto dialog = Spawn<Dialog>();
    Event<int> event;
    // Removes a later listener and then throws while the event is being called. The call works
    // from a snapshot, so HearOther still hears 1 but not 2, and the failure is logged without
    // stopping the others.
    event.AddOnce(kForever, [&] {
        event.Remove(dialog, &Dialog::HearOther);
        Fail("first listener");
    });
    event.Add(dialog, &Dialog::Hear);
    event.Add(dialog, &Dialog::HearOther);
    const Action bound = Bind(dialog, &Dialog::HearOther);

    event(1);
    event(2);
    dialog->object().DestroyNow();
    event(3);
    // An action bound to a destroyed owner does nothing when called; it adds neither a trace entry
    // nor an error.
    bound();
    EXPECT_THAT(trace, ElementsAre("heard 1", "other", "heard 2"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("first listener"));
    EXPECT_EQ(event.size(), 0u);
}

TEST_F(Lifetime, DestructorsOfCapturesAndScopesMayUseWhatIsDroppingThem) {
    // A shared_ptr runs its deleter even when it holds null, so this runs the action at the moment
    // the last copy of the capture is dropped.
    const auto whenDropped = [](Action action) { return std::shared_ptr<void>(nullptr, [=](void*) { action(); }); };

    const auto host = Spawn<Dialog>();
    Routine neighbour;
    After(host, 1, [held = whenDropped([&] { neighbour.Stop(); })] {});
    neighbour = After(kNoHost, 1, [] { trace.push_back("stopped too late"); });
    // Disabling the host drops its routine and with it the capture, which stops another routine
    // while the first is still being removed. Stepping past the one second shows that the
    // neighbour never ran.
    host->SetEnabled(false);
    StepFor(2);

    Event<> event;
    event.Add(host, [held = whenDropped([&] { event.Add(kForever, [] { trace.push_back("heard"); }); })] {});
    // Dropping the listener adds a new one to the same event in the middle of the removal. The new
    // one has to survive, as the call below expects "heard".
    event.RemoveAll(host);
    event();

    const Promise<> promise(kForever);
    const auto wait = [](std::shared_ptr<void> scope, Task<> task) -> Task<> {
        const auto held = std::move(scope);
        co_await task;
        trace.push_back("resumed while unwinding");
    };
    // Quitting unwinds this coroutine, and its local then resolves the very promise it was waiting
    // for. A frame that is being destroyed must not be resumed by that.
    wait(whenDropped([&] { promise.Resolve(); }), promise.task());
    QuitEngine();
    EXPECT_THAT(trace, ElementsAre("heard", "freed"));
}

TEST_F(Lifetime, ObjectMovedAwayDuringItsDestructionStillGoes) {
    struct Fleeing : Component {
        // Called while the parent is being destroyed, this takes the child out of the tree that is
        // being walked.
        void OnDisable() override { object().KeepAcrossScenes(); }
    };
    Object& parent = SceneRoot().AddChild("Parent");
    const auto fleeing = parent.AddChild("Child").Add<Fleeing>();
    parent.DestroyNow();
    EXPECT_FALSE(fleeing);
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(Lifetime, CoroutinesThatCouldDangleAreRefused) {
    const int local = 0;
    [[maybe_unused]] const auto capturing = [local] { return &local; };
    struct Untracked {
        int field;
    };
    // Checked at compile time, by parameter type. A reference to a component passes because its
    // memory can be kept; plain references, views, pointers and the closure of a capturing lambda
    // may all end before the coroutine does.
    static_assert(detail::kSafeCoroutine<Dialog&, std::string, Ref<Dialog>>);
    static_assert(!detail::kSafeCoroutine<Dialog&, const std::string&>);
    static_assert(!detail::kSafeCoroutine<const std::string&>);
    static_assert(!detail::kSafeCoroutine<std::string_view>);
    static_assert(!detail::kSafeCoroutine<Dialog*>);
    static_assert(!detail::kSafeCoroutine<Untracked&>);
    static_assert(!detail::kSafeCoroutine<decltype(capturing)&>);
}

TEST_F(Lifetime, OtherThreadsAreQueuedAndVirtualTimeWaitsForThem) {
    std::thread::id ranOn;
    // The closure holds the PendingWork until the thread's function has ended, which is after the
    // post, so stepping cannot count the work as settled too early.
    std::thread worker([&ranOn, work = PendingWork()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        MainThread::Post([&] { ranOn = std::this_thread::get_id(); });
    });
    StepSettled();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    worker.join();
}

TEST_F(Lifetime, WorkOnAnotherThreadSettlesItsTaskOnTheMainThread) {
    std::thread::id workedOn;
    const Task<std::string> answer = OnWorkerThread([&workedOn] {
        workedOn = std::this_thread::get_id();
        return std::string("done");
    });
    const Task<> failure = OnWorkerThread([] { throw std::runtime_error("broken"); });
    // Finish has to let the other thread get its work done, since the answer is settled from
    // there.
    EXPECT_EQ(Finish(answer), "done");
    EXPECT_NE(workedOn, std::this_thread::get_id());
    StepSettled();
    EXPECT_TRUE(failure.failed());
    // The exception thrown on the worker is kept in the task and thrown again to whoever asks for
    // the result.
    EXPECT_THROW(failure.result(), std::runtime_error);

    // Quitting waits for work still under way, as what it uses is torn down at exit.
    std::atomic<bool> ended = false;
    OnWorkerThread([&ended] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ended = true;
    });
    QuitEngine();
    EXPECT_TRUE(ended);
}

/// Notes the thread that drops it. One that was moved from keeps another thread a while, as a slow one would.
struct Witness {
    Witness() = default;
    Witness(const Witness&) = default;
    // Marks the source, so that of all the objects a value passes through only the last holder
    // counts in the destructor.
    Witness(Witness&& other) noexcept { other.movedFrom = true; }
    ~Witness() {
        if (!movedFrom) {
            droppedOn = std::this_thread::get_id();
        } else if (std::this_thread::get_id() != mainThread) {
            // Makes the worker slow to let go of its emptied copy, which widens the time in which
            // the two threads could end the task in the wrong order.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }

    bool movedFrom = false;
    static inline std::thread::id mainThread;
    static inline std::thread::id droppedOn;
};

TEST_F(Lifetime, WorkWhoseTaskNobodyKeepsEndsOnTheMainThread) {
    // What ends with the task, such as the report of a failure that nobody saw, belongs to the main thread.
    Witness::mainThread = std::this_thread::get_id();
    {
        // The task is dropped at the closing brace, most likely before the worker has finished, so
        // nobody is left to take the result.
        const Task<Witness> dropped = OnWorkerThread([] { return Witness(); });
    }
    StepSettled();
    // After the join no worker can still write droppedOn, which is a plain variable without a
    // lock.
    JoinWorkerThreads();
    EXPECT_EQ(Witness::droppedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace kio
