/*
 * Gives the reward icons their shared looks: sprite paths, amount texts, tile pictures and
 * particle effects that are set up in code. The builders add children to the object they are given
 * and return what the caller still needs, such as the effect's root or the image of the face.
 * Effects differ mainly in how they emit: the twinkles loop at a steady rate, the burst and the
 * confetti fire at once, and the trail emits by the distance it is moved.
 */
#include "home/rewards/visuals/reward_looks.h"

#include "core/designer/sprite_tables.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "platform/text/enum_names.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"

namespace kio {

// The path is made from the enumerator's name, so the sprite has to be named like it: renaming one
// without the other loses the picture.
std::string RewardSprite(RewardType type) { return std::string("rewards/").append(EnumName(type)); }

// With `isValueTime`, 120 counts as minutes and reads "2h"; without it, the same 120 reads "120".
std::string RewardAmountText(int value, bool isValueTime) {
    return isValueTime ? Utils::ToStringGame(TimeSpan::FromMinutes(value), 1) : std::to_string(value);
}

void ShowSpriteAt(Image& image, const SpriteArraySO& table, int index) {
    // In a table of 5 sprites, 0 to 4 are shown, while -1 and 5 switch the image off. `std::ssize`
    // keeps the comparison signed.
    const bool known = index >= 0 && index < std::ssize(table.data);
    image.SetEnabled(known);
    if (!known) return;
    image.SetSprite(table.data[index]);
    // Has to follow SetSprite, since the size is taken from the sprite that the image holds by
    // then.
    image.SetNativeSize();
}

// The face is added after the body so that it lies on top. It starts as face_0 until the caller
// sets another.
Ref<Image> BuildTilePicture(Object& root) {
    kit::Picture(root, "Body", "tiles/body");
    return kit::Picture(root, "Face", "tiles/face_0");
}

Object& BuildTwinkles(Object& parent, Placement placement, float perSecond) {
    Object& root = parent.AddChild("Twinkles", placement);
    // The box is measured here once, so `placement` must already give the root its size, and a
    // later resize does not widen the field of stars. Lifetimes average about a second, so a
    // `perSecond` of 8 keeps around 8 stars in sight. Each grows from nothing to full size at 40%
    // of its life and shrinks back to nothing.
    root.Add<ParticleSystem>(ParticleEffect{.looping = true,
                                            .rateOverTime = perSecond,
                                            .shape = EmitterShape::Box(root.size().x, root.size().y),
                                            .sprites = {LoadSprite("fx/sparkle")},
                                            .colors = {kWhite, Theme::kLightGold},
                                            .lifetime = {0.7f, 1.3f},
                                            .speed = {10, 40},
                                            .direction = {60, 120},
                                            .size = {28, 70},
                                            .spin = {-60, 60},
                                            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
    return root;
}

Ref<Object> BuildRewardBurst(Object& parent) {
    const Ref<Object> root = BuildSparkleBurst(parent);
    // Set on the root, the scale also takes in the flashes added below it: their size of 260 comes
    // out as 442.
    root->SetLocalScale(1.7f);
    for (const char* sprite : {"fx/glow", "fx/ring"}) {
        // A single particle each, which swells from a fifth of its size while it fades.
        root->AddChild("Flash").Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                                                   .bursts = {{0, 1}},
                                                                   .sprites = {LoadSprite(sprite)},
                                                                   .colors = {Theme::kLightGold},
                                                                   .lifetime = 0.45f,
                                                                   .size = 260,
                                                                   .sizeOverLife = {{0, 0.2f, 0, 2.4f}, {1, 1}},
                                                                   .colorOverLife = Gradient::Fade(0.05f, 0.3f)});
    }
    return root;
}

Ref<Object> BuildRewardConfetti(Object& parent) {
    Object& root = parent.AddChild("Confetti");
    // All 70 pieces leave at once, and drag and gravity turn the fast start into a slow fall. The
    // longest-lived piece lasts 2.2 seconds, after which the object destroys itself.
    root.Add<ParticleSystem>(
        ParticleEffect{.duration = 0.1f,
                       .bursts = {{0, 70}},
                       .shape = EmitterShape::Box(200, 40),
                       .sprites = {LoadSprite("fx/confetti"), LoadSprite("fx/streamer"), LoadSprite("fx/star")},
                       .colors = {Theme::kLightGold, Theme::kGold, Color::Hex(0xFF8A72), Color::Hex(0x8BDB4F),
                                  Color::Hex(0x62BDF5), kWhite},
                       .lifetime = {1.3f, 2.2f},
                       .speed = {900, 2700},
                       .direction = {50, 130},
                       .size = {22, 42},
                       .rotation = {0, 360},
                       .gravity = {0, -1100},
                       .drag = 2.4f,
                       .spin = {-240, 240},
                       .tumble = {200, 600},
                       .colorOverLife = Gradient::Fade(0.02f, 0.75f),
                       .destroyWhenDone = true});
    return root;
}

Ref<Object> BuildPetalTrail(Object& parent) {
    Object& root = parent.AddChild("Trail");
    // Petals come by distance, about one for every 29 units, so 1000 units leave some 35 and a
    // resting trail leaves none. World space keeps them where they were dropped while the emitter
    // flies on. The duration is one second, so a longer flight would run out of petals.
    root.Add<ParticleSystem>(ParticleEffect{.duration = 1,
                                            .rateOverDistance = 0.035f,
                                            .shape = EmitterShape::Circle(50),
                                            .space = ParticleSpace::World,
                                            .sprites = {LoadSprite("fx/petal"), LoadSprite("fx/sparkle")},
                                            .colors = {kWhite, Color::Hex(0xFFB8D4)},
                                            .lifetime = {0.4f, 0.8f},
                                            .speed = {20, 110},
                                            .size = {44, 80},
                                            .rotation = {0, 360},
                                            .spin = {-160, 160},
                                            .sizeOverLife = {{0.3f, 1}, {1, 0}},
                                            .destroyWhenDone = true});
    return root;
}

}  // namespace kio
