/*
 * Runs particle systems for set spans of simulated time and compares counts, positions, sizes and
 * lifetimes with values worked out by hand. Make spawns a system from an effect description, the
 * step helpers advance it, and Centers reads the particles back from the generated mesh. Expected
 * values rest partly on effect defaults, such as a duration of one second, so changing a default
 * can break these tests.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace kio {
namespace {

class ParticleTest : public EngineTest {
protected:
    static Ref<ParticleSystem> Make(ParticleEffect effect) { return Spawn<ParticleSystem>(std::move(effect)); }

    static std::vector<Vec2> Centers(ParticleSystem& system) {
        std::vector<Vec2> centers;
        const auto& corners = system.mesh().vertices;
        // Each particle is a quad of four vertices, and the midpoint of two opposite corners is
        // its centre whatever its size. MeshToWorld makes local and world space systems
        // comparable.
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            centers.push_back(system.MeshToWorld().Point((corners[i].position + corners[i + 2].position) / 2));
        }
        return centers;
    }
};

TEST_F(ParticleTest, EmitsItsBurstsAndRatesOnTime) {
    const auto once = Make({.startDelay = 0.5f, .bursts = {{0, 5}, {1, 2}}, .rateOverTime = 10, .lifetime = 9});
    const auto looping = Make({.looping = true, .bursts = {{0.5f, 3}}, .lifetime = 9});
    const auto capped = Make({.looping = true, .prewarm = true, .rateOverTime = 50, .maxParticles = 20, .lifetime = 9});
    StepFor(0.4);
    EXPECT_EQ(once->particleCount(), 0);
    EXPECT_EQ(capped->particleCount(), 20);
    StepFor(2.6);
    // Both bursts give 5 + 2, and one second at rate 10 adds 10. The burst at time 1 counts
    // although it falls on the very end.
    EXPECT_EQ(once->particleCount(), 17);
    EXPECT_FALSE(once->emitting());
    // Three loops of one second with a burst of 3 each. Stop ends emission but leaves living
    // particles alone.
    EXPECT_EQ(looping->particleCount(), 9);
    looping->Stop();
    StepFor(1);
    EXPECT_EQ(looping->particleCount(), 9);
}

TEST_F(ParticleTest, ATrailIsSpreadEvenlyAndStaysBehindWhileLocalParticlesFollow) {
    const auto trail = Make({.rateOverDistance = 0.1f, .space = ParticleSpace::World});
    const auto local = trail->object().Add<ParticleSystem>(ParticleEffect{.bursts = {{0, 1}}});
    // Distance is measured in the object's own units: 0.4 in the world is 40 units at this scale,
    // and 40 times 0.1 gives four particles.
    trail->object().SetLocalScale(0.01f);
    // Placing the object before its first step must leave no trail, or the count of four below
    // would be higher.
    trail->object().SetPosition({1, 0});
    StepSettled();
    trail->object().SetPosition({1.4f, 0});
    StepSettled();
    const auto centers = Centers(*trail);
    ASSERT_EQ(centers.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(centers[i].x, 1.1 + 0.1 * i, 1e-4);
    EXPECT_NEAR(trail->bounds().height, 0.32, 1e-4);
    EXPECT_NEAR(Centers(*local).at(0).x, 1.4, 1e-4);
}

TEST_F(ParticleTest, FallsSlowsShrinksAndFades) {
    const auto thrown = Make({.bursts = {{0, 1}},
                              .lifetime = 2,
                              .speed = 100,
                              .direction = 0,
                              .size = 40,
                              .gravity = {0, -200},
                              .sizeOverLife = {{0, 1}, {1, 0}},
                              .colorOverLife = Gradient::Fade(0, 0)});
    const auto slowed = Make({.bursts = {{0, 1}}, .lifetime = 2, .speed = 100, .direction = 90, .drag = 10});
    // The values below hold at an age of one second, half the lifetime: y is -200 / 2, the width
    // 40 / 2 and alpha about half of 255.
    StepFor(1 + kFrameSeconds);
    EXPECT_NEAR(Distance(Centers(*thrown).at(0), {100, -100}), 0, 0.1);
    EXPECT_NEAR(thrown->bounds().width, 20, 0.1);
    EXPECT_NEAR(thrown->mesh().vertices[0].color.a, 128, 1);
    // Drag 10 stops a speed of 100 after about 100 / 10 units.
    EXPECT_NEAR(Centers(*slowed).at(0).y, 10, 1);
}

TEST_F(ParticleTest, AMeshShapeIsFilledByArea) {
    // The triangles have areas 1.5 and 0.5, so a quarter of the 400 points belongs left of zero.
    // Choosing triangles evenly would put about 200 there.
    const auto shape = EmitterShape::Triangles({{0, 0}, {3, 0}, {0, 1}, {-1, 0}}, {0, 1, 2, 0, 2, 3});
    const auto system = Make({.shape = shape});
    system->effect.shape.scale = {10, 10};
    system->Emit(400);
    int onTheLeft = 0;
    for (const Vec2 point : Centers(*system)) {
        onTheLeft += point.x < 0;
        // The sloping sides after scaling by 10: the height falls by 1 per unit to the left and by
        // 1/3 to the right.
        ASSERT_LE(point.y, 10.01f - (point.x < 0 ? -point.x : point.x / 3));
    }
    EXPECT_NEAR(onTheLeft, 100, 30);
}

TEST_F(ParticleTest, DestroysItsObjectOnlyWhenTheSystemsBelowAreDoneToo) {
    // Has never played, so it must not count as done.
    const auto waiting = Make({.playOnEnable = false, .destroyWhenDone = true});
    const auto system = Make({.duration = 0.1f, .bursts = {{0, 1}}, .lifetime = 0.2f, .destroyWhenDone = true});
    // Its particle lives for 2 seconds and keeps the parent alive long after the parent's own has
    // died at about 0.2.
    system->object().AddChild("Smoke").Add<ParticleSystem>(ParticleEffect{.bursts = {{0, 1}}, .lifetime = 2});
    StepFor(1.9);
    EXPECT_TRUE(system);
    StepFor(0.2);
    EXPECT_FALSE(system);
    EXPECT_TRUE(waiting);
}

}  // namespace
}  // namespace kio
