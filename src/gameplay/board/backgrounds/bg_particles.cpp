/*
 * Chooses the particles that drift over a background and attaches them to its picture. The
 * picture's number selects a kind of drift from one of two tables, and Drifting turns that kind
 * into an effect by starting from shared settings and overriding some of them. The finished
 * component hands the image and the particles to the manager, which needs both for fading.
 */
#include <array>

#include "core/utils/collections.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/backgrounds/bg_manager.h"

namespace kio {
namespace {

// A new kind needs its own case in Drifting, since the shared settings name neither sprite nor
// size.
enum Drift { Petals, Leaves, Snow, Glints, Bubbles, Fireflies };

// By the number of the picture.
constexpr std::array kDrifts{
    Petals,    Petals,    Leaves,    Leaves,    Leaves, Leaves, Leaves, Leaves,   //
    Petals,    Petals,    Leaves,    Petals,    Glints, Glints, Glints, Bubbles,  //
    Fireflies, Fireflies, Fireflies, Fireflies, Snow,   Petals, Petals, Snow,     //
    Petals,    Petals,    Petals,    Leaves,
};
// Bonus pictures are numbered separately, from 0. Both tables are read with a clamped index, so a
// picture added without an entry takes the last one: normal number 30 gets the Leaves of entry 27.
constexpr std::array kBonusDrifts{Glints,    Petals,  Glints, Glints,    Petals,
                                  Fireflies, Bubbles, Glints, Fireflies, Glints};

/// Few, slow and faint: they must never be mistaken for something to tap.
ParticleEffect Drifting(Drift drift) {
    // The rate and the lifetime together set how crowded the view is: 2 a second living 9 seconds
    // on average keeps about 18 in view. Snow, at 6 a second, comes to about 54. Raising either
    // number adds particles in proportion.
    ParticleEffect effect{.looping = true,
                          .prewarm = true,
                          .rateOverTime = 2,
                          .shape = EmitterShape::Box(1440, 2520),
                          .colors = {kWhite.WithAlpha(0.8f)},
                          .lifetime = {7, 11},
                          .speed = {50, 100},
                          .direction = {245, 275},
                          .rotation = {0, 360},
                          .spin = {-40, 40},
                          .sway = {20, 50},
                          .swayFrequency = 0.25f,
                          .colorOverLife = Gradient::Fade(0.15f, 0.8f)};
    switch (drift) {
        case Petals:
        case Leaves:
            // Petals and leaves differ in sprite and size; the tumble is common to both.
            effect.sprites = {LoadSprite(drift == Petals ? "fx/petal" : "fx/leaf")};
            effect.size = drift == Petals ? ParticleEffect::Range(24, 40) : ParticleEffect::Range(46, 72);
            effect.tumble = {40, 110};
            break;
        case Snow:
            effect.sprites = {LoadSprite("fx/snow"), LoadSprite("fx/dot")};
            effect.size = {12, 28};
            effect.rateOverTime = 6;
            break;
        case Glints:
            effect.sprites = {LoadSprite("fx/sparkle")};
            effect.size = {26, 54};
            effect.rateOverTime = 7;
            // The short life offsets the higher rate: 7 a second for about 2 seconds is some 14 at
            // a time.
            effect.lifetime = {1.5f, 2.5f};
            // Glints stay where they appear and twinkle through their size instead, from nothing
            // to full at half their life and back.
            effect.speed = effect.sway = 0;
            effect.sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}};
            break;
        case Bubbles:
            effect.sprites = {LoadSprite("fx/bubble")};
            effect.size = {22, 60};
            // Upward, against the downward direction of the shared settings.
            effect.direction = {85, 95};
            effect.rotation = effect.spin = 0;
            break;
        case Fireflies:
            effect.sprites = {LoadSprite("fx/glow")};
            effect.colors = {Color::Hex(0xFFE27A), Color::Hex(0xE4FF9A)};
            effect.size = {30, 60};
            effect.rateOverTime = 5;
            effect.lifetime = {4, 7};
            effect.speed = {10, 35};
            effect.direction = {20, 160};
            effect.colorOverLife = Gradient::Fade(0.4f, 0.6f);
            break;
    }
    return effect;
}

}  // namespace

Ref<GameplayBg> DressGameplayBg(Object& picture, int bgIndex, bool isBonus) {
    const auto view = picture.Add<GameplayBg>();
    view->bgIndex = bgIndex;
    view->bg = picture.GetInChildren<Image>();
    const Drift drift = isBonus ? Utils::GetClampled(kBonusDrifts, bgIndex) : Utils::GetClampled(kDrifts, bgIndex);
    const auto particles = picture.AddChild("Particles").Add<ParticleSystem>(Drifting(drift));
    particles->inCanvasOrder = true;
    // The manager switches off what is listed here when the picture fades, so a further particle
    // system must be added to the list or it would stay bright over the fading image.
    view->particleSystems = {particles};
    return view;
}

}  // namespace kio
