/*
 * Checks tweens from the caller's side: the tests start them on a shared box, step the clock by
 * hand and compare positions, callback notes and waiting tasks with values worked out beforehand.
 * The slides are linear, so a position follows from the elapsed share of the duration. Running
 * tweens can be found by target or tag, so killing and completing need no handle to the tween.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace kio {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween Slide(float to, float duration) { return Tweens::MoveX(box, to, duration).SetEase(Ease::Linear); }
    float x() const { return box->position().x; }
    auto Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    Ref<Object> box = SceneRoot().AddChild("Box");
    std::vector<std::string> notes;
};

// Takes its tween by value, so the coroutine keeps a handle of its own while it waits.
Task<> Await(Tween tween) { co_await tween; }

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCarriesTimeOverIntoEachPass) {
    const Tween tween = Slide(20, 0.25f).SetDelay(0.125f).SetLoops(3, LoopType::Yoyo);
    tween.OnPlay(box, Note("play")).OnLoop(box, Note("loop")).OnComplete(box, Note("complete"));
    StepFor(0.1);
    EXPECT_TRUE(notes.empty());
    // The delay ends at 0.125, so the slide starts from this 10. At 0.2 it is 0.075 / 0.25 = 30%
    // through: 10 + 3 = 13. At 0.4 the second pass is 10% on its way back: 20 - 1 = 19.
    box->SetPosition({10, 0});
    StepFor(0.1);
    EXPECT_NEAR(x(), 13, 1e-3);
    StepFor(0.2);
    EXPECT_NEAR(x(), 19, 1e-3);
    StepFor(0.5);
    EXPECT_EQ(x(), 20);
    // OnLoop also fires at the end of the last pass, ahead of OnComplete.
    EXPECT_THAT(notes, ElementsAre("play", "loop", "loop", "loop", "complete"));
}

TEST_F(TweenTest, RelativeFromAndSpeedBasedCombine) {
    box->SetPosition({5, 0});
    // Speed based, 20 is units per second. From and relative make the start 5 + 10 = 15 and the
    // end 5, so the way takes 0.5 s, and 0.1 s leaves the box at 13.
    const Tween tween = Slide(10, 20).From().SetRelative().SetSpeedBased();
    StepFor(0.1);
    EXPECT_NEAR(x(), 13, 1e-3);
    StepFor(0.4);
    EXPECT_FALSE(tween.active());
    EXPECT_EQ(x(), 5);
}

TEST_F(TweenTest, AFromTweenMadeDuringTheStepIsNeverDrawnAtItsEnd) {
    Tweens::Delay(box, 0).OnComplete(box, [&] { Slide(10, 1).From(); });
    StepFrame(kFrameSeconds, [&] { EXPECT_EQ(x(), 10); });
}

TEST_F(TweenTest, AMoveOfNoLengthCompletesAtTheNextStepAndIsOverInsideItsCallback) {
    Tween move;
    int arrivals = 0;
    const Action start = [&] {
        move = Slide(0, 30).SetSpeedBased().OnComplete(box, [&] {
            EXPECT_FALSE(move.playing());
            EXPECT_FALSE(Tweens::IsTweening(box));
            ++arrivals;
            // The kill has to come before start(), or it would end the new move. That move
            // completes in the next step and not in this one, so three frames give three arrivals.
            Tweens::Kill(box);
            start();
        });
    };
    start();
    EXPECT_EQ(arrivals, 0);
    StepFor(3 * kFrameSeconds);
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, KillAndCompleteFindTargetOrTagAndResumeTheWaiters) {
    const Tracked tag;
    const Task<> killed = Await(Slide(10, 1).OnComplete(box, Note("killed")));
    StepFor(0.5);
    // An empty handle matches nothing, not even tweens without a tag.
    Tweens::Kill(Handle());
    Tweens::Kill(tag);
    EXPECT_TRUE(killed.pending());
    Tweens::Kill(box);
    EXPECT_TRUE(killed.done());
    EXPECT_NEAR(x(), 5, 1e-3);

    const Task<> completed = Slide(30, 1).SetDelay(5).SetTag(tag).OnComplete(box, Note("completed"));
    const Task<> endless = Tweens::Scale(box, 2, 1).SetLoops(kEndless).SetTag(tag);
    // Completing skips the delay of 5 s and also frees the waiter of the endless tween, which has
    // no end to reach.
    Tweens::Complete(tag);
    EXPECT_TRUE(completed.done() && endless.done());
    EXPECT_EQ(x(), 30);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

struct KillsOnDestroy : Component {
    void OnDestroy() override { Tweens::Kill(this); }
};

TEST_F(TweenTest, ADestroyedTargetAbandonsItsWaitersEvenWhenKilledOnTheWayOut) {
    const Ref<Object> survivor = SceneRoot().AddChild("Survivor");
    const auto owner = box->Add<KillsOnDestroy>();
    const Tween late = Slide(1, 1).OnComplete(survivor, Note("complete"));
    const Task<> plain = Await(Slide(1, 1));
    const Task<> killed = Await(Slide(1, 1).SetTag(owner));
    const Task<> nested = Await(Sequence(box).Append(Slide(1, 1)));
    // Its target lives, so a kill through the tag resumes the waiter; those on the dead box are
    // abandoned instead.
    const Task<> elsewhere = Await(Tweens::MoveX(survivor, 1, 1).SetTag(owner));
    Tweens::MoveY(survivor, 1, 0.5f).OnComplete(owner, Note("dead owner"));
    box->Destroy();
    StepFor(2);
    const Task<> awaitedLate = Await(late);
    StepSettled();
    EXPECT_TRUE(plain.abandoned() && killed.abandoned() && nested.abandoned() && awaitedLate.abandoned());
    EXPECT_TRUE(elsewhere.done());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(RunningTaskCount(), 0);
}

TEST_F(TweenTest, AFailingSetterEndsOnlyItsOwnTween) {
    const Task<> failing = Tweens::Value(box, 0, 1, 1, [](float) { Fail("broken"); });
    Slide(10, 1);
    StepFor(1);
    EXPECT_TRUE(failing.done());
    EXPECT_EQ(x(), 10);
    // One error for a whole second of steps: the tween ends at its first failure.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderOnEveryPass) {
    const Tween sequence = Sequence(box)
                               .Append(Slide(10, 0.1f))
                               .Join(Tweens::Scale(box, 2, 0.2f))
                               .AppendCallback(box, [&] { notes.push_back(fmt::format("{}", x())); })
                               .AppendInterval(0.1f)
                               .Append(Slide(30, 0.1f).SetDelay(0.1f).OnComplete(box, Note("last")))
                               .SetLoops(2);
    // A pass lasts 0.5 s: slide to 0.1, callback at 0.2 when the joined scale is over, interval to
    // 0.3, delay to 0.4, slide to 0.5. At 0.45 the box is halfway from 10 to 30; at 0.55 the
    // second pass is halfway from 0 to 10.
    StepFor(0.45);
    EXPECT_NEAR(x(), 20, 1e-2);
    StepFor(0.1);
    EXPECT_NEAR(x(), 5, 1e-2);
    sequence.Complete();
    EXPECT_EQ(x(), 30);
    EXPECT_THAT(notes, ElementsAre("10", "last", "10", "last"));
    EXPECT_THROW(Sequence(box).Append(Slide(1, 1).SetSpeedBased()), CheckedError);
}

TEST_F(TweenTest, SeekingGoesBothWaysSilently) {
    const Tween sequence = Sequence(box).Append(Slide(10, 1)).AppendCallback(box, Note("half")).Append(Slide(30, 1));
    // 1.5 s is halfway through the second slide: 10 + 10 = 20. Seeking jumps over the callback at
    // 1 s both ways; it runs only when playing passes it.
    sequence.Pause().Seek(1.5f);
    StepFor(1);
    EXPECT_FLOAT_EQ(x(), 20);
    sequence.Seek(0.5f);
    EXPECT_FLOAT_EQ(x(), 5);
    EXPECT_TRUE(notes.empty());
    sequence.Resume();
    StepFor(1.5);
    EXPECT_EQ(x(), 30);
    EXPECT_THAT(notes, ElementsAre("half"));
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceOrDestroyTheTarget) {
    Sequence sequence(box);
    sequence.AppendCallback(box, [&] { std::exchange(sequence, {}).Kill(); }).AppendCallback(box, Note("after kill"));
    // Once the callback has destroyed the target, neither the slide of no length nor the
    // completion may run, though the completion is not tied to the box.
    Sequence(box).AppendCallback(box, [&] { box->DestroyNow(); }).Append(Slide(1, 0)).OnComplete(kForever, Note("end"));
    StepFor(0.1);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RotationModesChooseTheWayRound) {
    // From 10 to 330, Fast goes the short way to -30, halfway -10; FastBeyond360 goes the long
    // way, halfway 170; LocalAxisAdd turns by 330 more, halfway 10 + 165 = 175.
    const std::pair<RotateMode, float> halfway[] = {
        {RotateMode::Fast, -10}, {RotateMode::FastBeyond360, 170}, {RotateMode::LocalAxisAdd, 175}};
    for (const auto& [mode, expected] : halfway) {
        box->SetLocalRotation(10);
        Tweens::LocalRotate(box, {0, 0, 330}, 1, mode).SetEase(Ease::Linear).Seek(0.5f).Kill();
        EXPECT_FLOAT_EQ(box->localAngles().z, expected);
    }
}

TEST_F(TweenTest, PathsAreWalkedAtAnEvenSpeed) {
    // All start at (0, 0). The first is 2 + 8 = 10 long, its doubled point adding nothing, so half
    // is 3 up the second leg. The Bezier lists its end before its two controls and is 0.75 * 8 = 6
    // high in the middle.
    const std::pair<TweenPath, Vec2> halfway[] = {
        {{{{2, 0}, {2, 0}, {2, 8}}}, {2, 3}},
        {{{{5, 5}, {10, 0}}, PathType::CatmullRom}, {5, 5}},
        {{{{10, 0}, {0, 8}, {10, 8}}, PathType::CubicBezier}, {5, 6}},
    };
    for (const auto& [path, expected] : halfway) {
        box->SetPosition({});
        Tweens::Path(box, path, 1).SetEase(Ease::Linear).Seek(0.5f).Kill();
        EXPECT_NEAR(Distance(box->position(), expected), 0, 1e-3);
    }
}

}  // namespace
}  // namespace kio
