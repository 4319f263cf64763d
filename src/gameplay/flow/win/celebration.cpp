/*
 * Builds a celebration from particle systems and an animated mascot, which play by themselves once
 * added. Paper supplies the look that the cannons and the shower share, and each then sets its own
 * timing and spread. kBurstTime delays the cannons and the stars alike, so they go off together.
 */
#include "gameplay/flow/win/celebration.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

/// When the panel has scaled in, and the fanfare starts.
constexpr float kBurstTime = 0.45f;

ParticleEffect Paper() {
    // Plain scraps fill three of the five places, so streamers and stars stay the rarer pieces.
    const Sprite scrap = LoadSprite("fx/confetti");
    return {.sprites = {scrap, scrap, scrap, LoadSprite("fx/streamer"), LoadSprite("fx/star")},
            .colors = {Theme::kLightGold, Color::Hex(0xFF8A72), Color::Hex(0x8BDB4F), Color::Hex(0x62BDF5),
                       Color::Hex(0xC19AF7), Color::Hex(0xFFC2D9)},
            .lifetime = {2.6f, 3.8f},
            .size = {26, 48},
            .rotation = {0, 360},
            .gravity = {0, -800},
            .drag = 1.8f,
            .spin = {-220, 220},
            .tumble = {240, 620},
            .sway = {10, 40},
            .colorOverLife = Gradient::Fade(0.01f, 0.8f)};
}

void BuildCannon(Object& screen, Placement corner, float aim) {
    ParticleEffect effect = Paper();
    effect.startDelay = kBurstTime;
    // Each cannon throws 60 papers and then 35 more 0.35 seconds later.
    effect.bursts = {{0, 60}, {0.35f, 35}};
    effect.speed = {1800, 4600};
    // Directions are in degrees with 90 straight up: an aim of 76 spreads over 63 to 89, and 104
    // over 91 to 117, so the two cannons mirror each other.
    effect.direction = {aim - 13, aim + 13};
    screen.AddChild("Cannon", corner).Add<ParticleSystem>(std::move(effect));
}

}  // namespace

void BuildConfettiCannons(Object& screen) {
    BuildCannon(screen, AtBottomLeft(-20, 260), 76);
    BuildCannon(screen, AtBottomRight(-20, 260), 104);
}

void BuildConfettiShower(Object& screen) {
    ParticleEffect shower = Paper();
    shower.startDelay = 1.4f;
    // About 2.5 * 22 = 55 papers fall, and the last are gone by 1.4 + 2.5 + 3.8 = 7.7 seconds.
    shower.duration = 2.5f;
    shower.rateOverTime = 22;
    shower.shape = EmitterShape::Box(1400, 10);
    screen.AddChild("Shower", AtTop(-40)).Add<ParticleSystem>(std::move(shower));
}

// Lifetimes average just under a second, so about perSecond sparkles show at once. Each grows from
// nothing and shrinks back, so none pops in or out.
void BuildTwinkles(Object& parent, float radius, float perSecond) {
    parent.AddChild("Twinkles")
        .Add<ParticleSystem>(ParticleEffect{.looping = true,
                                            .rateOverTime = perSecond,
                                            .shape = EmitterShape::Ring(radius),
                                            .sprites = {LoadSprite("fx/sparkle")},
                                            .colors = {kWhite, Theme::kLightGold},
                                            .lifetime = {0.7f, 1.2f},
                                            .speed = {10, 50},
                                            .size = {34, 70},
                                            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

void BuildCheeringKio(Object& parent, float y) {
    Object& root = parent.AddChild("Cheer", At(0, y));
    kit::Rays(root, Centered().Sized(1150));
    BuildTwinkles(root, 310, 9);
    root.AddChild("Stars").Add<ParticleSystem>(ParticleEffect{.startDelay = kBurstTime,
                                                              .bursts = {{0, 16}},
                                                              .sprites = {LoadSprite("fx/gold_star")},
                                                              .lifetime = {0.9f, 1.4f},
                                                              .speed = {900, 1700},
                                                              .size = {60, 110},
                                                              .gravity = {0, -500},
                                                              .drag = 3,
                                                              .spin = {-200, 200},
                                                              .sizeOverLife = {{0.6f, 1}, {1, 0}}});
    kit::Mascot(root, "cheer", Centered().Sized(446, 460));

    const auto animator = root.Add<Animator>();
    // Kio has no size until 0.2 seconds, overshoots to 90 high and 1.1 times the size, and settles
    // at 0 and 1. Hop starts from those values, so the change of clip does not show.
    animator->Add("Leap")
        .Animate("Kio", Channel::Y, {{0.2f, -140}, {0.55f, 90}, {0.85f, 0}})
        .Animate("Kio", Channel::Scale, {{0.2f, 0}, {0.55f, 1.1f}, {0.85f, 1}})
        .Then("Hop");
    // Two hops, the second lower, end at 1.34. The clip lasts 2 and begins with 0.5 of rest, so
    // Kio stands still for 1.16 seconds between rounds.
    animator->Add("Hop")
        .Animate("Kio", Channel::Y, {{0.5f, 0}, {0.72f, 42}, {0.94f, 0}, {1.14f, 30}, {1.34f, 0}})
        .Animate("Kio", Channel::Rotation, {{0.5f, 0}, {0.72f, 5}, {1.14f, -5}, {1.34f, 0}})
        .Lasting(2)
        .Loop();
}

}  // namespace kio
