/*
 * Checks curves and gradients by value, then runs an animator by stepping the engine clock. The
 * fixture gives it two clips that move a child object, Open for one second and a looping Idle of
 * half a second, and gathers the names they raise. Tests compare the child's position and the
 * order of those names.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace kio {
namespace {

using testing::ElementsAre;

TEST(Curve, FollowsItsTangentsAndIsLevelOutside) {
    const Curve eased{{3, 20}, {1, 10}};
    // The keys are given out of order and still read by time. A quarter of the way from 1 to 3,
    // easing gives 0.15625 of the rise of 10.
    EXPECT_FLOAT_EQ(eased.Evaluate(1.5f), 11.5625f);
    EXPECT_EQ(eased.Evaluate(0), 10);
    EXPECT_EQ(eased.Evaluate(9), 20);
    EXPECT_FLOAT_EQ((Curve{{0, 0, 0, 0}, {2, 4, 4, 0}}.Evaluate(0.5f)), 0.25f);  // The parabola t².
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}, {3, 0}}).Evaluate(2.25f), 3);
    EXPECT_EQ(Curve::Steps({{0, 1}, {1, 5}}).Evaluate(0.99f), 1);

    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 0.9f}, {1, 1}});
    for (float t = 0; t < 0.99f; t += 0.01f) ASSERT_LT(smooth.Evaluate(t), smooth.Evaluate(t + 0.01f));
}

TEST(Gradient, BlendsBetweenStops) {
    EXPECT_FLOAT_EQ(Gradient::Fade(0.2f, 0.5f).Evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(Gradient::Fade(0, 0.5f).Evaluate(0), kWhite);
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator->Add("Open").Animate("Lid", Channel::Y, Curve::Linear({{0, 0}, {1, 60}})).Emit(1, "End").Emit(0, "Go");
        animator->Add("Idle").Animate("Lid", Channel::X, Curve::Linear({{0, 0}, {0.5f, 30}})).Emit(0.1f, "Tick").Loop();
        animator->onEvent.Add(animator, [this](const std::string& name) { events.push_back(name); });
    }

    Ref<Animator> animator = Spawn<Animator>();
    Object& lid = animator->object().AddChild("Lid");
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlaysItsFirstClipWithChangedKeysAtItsSpeedThenLetsGo) {
    animator->currentClip().curve("Lid", Channel::Y).SetValue(0, -40);
    animator->speed = 2;
    animator->SetEnabled(false);
    StepFor(1);
    animator->SetEnabled(true);
    EXPECT_EQ(lid.anchoredPosition().y, -40);
    StepFor(0.5);
    EXPECT_EQ(lid.anchoredPosition().y, 60);
    // The clip is over, so the animator must not overwrite this value.
    lid.SetAnchoredY(7);
    StepFor(1);
    EXPECT_EQ(lid.anchoredPosition().y, 7);
    EXPECT_THAT(events, ElementsAre("Go", "End"));
}

TEST_F(AnimatorTest, StartsAtAPhaseAndGoesOnToALoop) {
    animator->clip("Open").Then("Idle");
    animator->Play("Open", 0.5f);
    EXPECT_FLOAT_EQ(lid.anchoredPosition().y, 30);
    // Half a second ends Open, leaving 0.75 in Idle: one whole loop and 0.25 of the next, where X
    // is 15. Ticks fall at 0.1 and 0.6.
    StepFor(1.25);
    EXPECT_NEAR(lid.anchoredPosition().x, 15, 0.01);
    EXPECT_THAT(events, ElementsAre("End", "Tick", "Tick"));
    EXPECT_THROW(animator->Play("Missing"), CheckedError);
}

TEST_F(AnimatorTest, AListenerMayPlayAnotherStateOrDestroyIt) {
    // Play replaces the clip in the middle of its events at time 1, so Overtaken, next in line, is
    // not raised.
    animator->clip("Open").Call(1, animator, [this] { animator->Play("Idle"); }).Emit(1, "Overtaken");
    animator->clip("Idle").Call(0.5f, animator, [this] { animator->object().DestroyNow(); });
    StepFor(3);
    EXPECT_THAT(events, ElementsAre("Go", "End", "Tick"));
    EXPECT_FALSE(animator);
}

}  // namespace
}  // namespace kio
