/*
 * Spawns small scene components, steps the game's time and checks what has become of their
 * objects. Times and positions are chosen close to the point where something must happen, so a
 * component that acts too early or too late fails. References are tested as bools to see whether
 * their object still exists.
 */
#include "core/components/animation_components.h"
#include "core/components/particle_auto_destroyer.h"
#include "core/components/placers.h"
#include "core/physics/trigger_emitter.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/canvas/screen.h"
#include "support/services_test.h"

namespace kio {
namespace {

using ComponentsTest = ServicesTest;

TEST_F(ComponentsTest, ASecondPlayCompletesTheFirstAndWaitsForItsOwnEnd) {
    const auto animator = Spawn<Animator>();
    animator->Add("Jump").Emit(0.5f, "Apex").Emit(1, AwaitAnimation::kEndEvent);
    const auto awaiter = animator->object().Add<AwaitAnimation>();

    const auto first = awaiter->PlayAnimAsync("Jump");
    StepFor(0.6);
    EXPECT_TRUE(first.pending());
    // The first play ends here, 0.6 s into its clip of 1 s, and the clip starts over. After
    // another 0.6 s the old end has passed, but the second play still has 0.4 s to go, which fits
    // in the 0.5 s given to Finish.
    const auto second = awaiter->PlayAnimAsync("Jump");
    EXPECT_TRUE(first.done());
    StepFor(0.6);
    EXPECT_TRUE(second.pending());
    Finish(second, 0.5);
}

TEST_F(ComponentsTest, AnEffectGoesAfterItsDelayAndLifetime) {
    const auto effect = Spawn<ParticleSystem>(ParticleEffect{.startDelay = 0.5f, .lifetime = 1.5f});
    effect->object().Add<ParticleAutoDestroyer>();
    // The effect is due after 0.5 + 1.5 = 2 s: it is still there at 1.9 and gone at 2.1.
    StepFor(1.9);
    EXPECT_TRUE(effect);
    StepFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(ComponentsTest, RocksSpanTheRectangleAndLeaveTheSharedRandomSourceAlone) {
    const auto tiler = Spawn<RockTiler>();
    tiler->object().SetSize({500, 10});
    tiler->sprites = {LoadSprite("fx/dot"), LoadSprite("fx/star")};
    // A copy of the generator's state. If the tiler draws nothing from the shared source, both
    // give the same next value at the end.
    RandomGenerator untouched = Random::Shared();
    const auto rocks = [&] {
        StepFrame();
        std::vector<std::pair<float, Sprite>> all;
        for (const auto& rock : tiler->object().GetAllInChildren<Image>()) {
            all.emplace_back(rock->object().anchoredPosition().x, rock->sprite());
        }
        return all;
    };

    const auto first = rocks();
    ASSERT_EQ(first.size(), 11u);
    // 250 is half of the width of 500, the right edge of the rectangle.
    EXPECT_EQ(first.back().first, 250);
    tiler->Set();
    // Laying the rocks again has to give the same places and the same sprites.
    EXPECT_EQ(rocks(), first);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ComponentsTest, AFollowerArrivesWithoutOvershooting) {
    const auto follower = Spawn<SmoothFollow2>();
    follower->target = SceneRoot().AddChild("Target", At(10, 0));
    StepFor(0.3);
    EXPECT_NEAR(follower->object().position().x, 5.94f, 0.05f);
    StepFor(2);
    // The allowed range is 9.99 to 10, so going past the target fails.
    EXPECT_NEAR(follower->object().position().x, 9.995f, 0.005f);
}

TEST_F(ComponentsTest, AButtonIsPlacedByTheScreensShape) {
    Screen::SetWindowSize(400, 960);
    const auto placer = Spawn<UIButtonPlacerAndScaler>();
    StepFrame();
    EXPECT_EQ(placer->rt->anchoredPosition().x, -394);
}

TEST_F(ComponentsTest, ABlastedBodyPassesThroughATrigger) {
    const auto gate = Spawn<TriggerEmitter>();
    std::string heard;
    gate->OnTriggerEnter.Add(gate, [&] { heard += "in "; });
    gate->OnTriggerExit.Add(gate, [&] { heard += "out "; });
    const auto ball = Spawn<Collider2D>();
    ball->object().SetPosition({-20, 0});
    const auto body = ball->object().Add<Rigidbody2D>();

    // The blast is 5 away from the body, half of its radius of 10, and so gives half of 40 as
    // speed.
    Utils::AddExplosionForce(*body, 40, {-25, 0}, 10);
    EXPECT_EQ(body->velocity, Vec2(20, 0));
    // At a speed of 20 the body gets from -20 to the gate at 0 in one second and leaves it during
    // the next.
    StepFor(1);
    Ref<Collider2D> touching[2];
    EXPECT_EQ(Utils::CheckCollidings(*ball, touching), 1);
    EXPECT_EQ(Utils::CheckCollidings(*ball, touching, "Water", 0), 0);
    StepFor(1);
    EXPECT_EQ(heard, "in out ");

    // On the way back the body crosses the gate again, but a disabled gate must not report it.
    gate->SetEnabled(false);
    body->velocity = -body->velocity;
    StepFor(2);
    EXPECT_EQ(heard, "in out ");
}

}  // namespace
}  // namespace kio
