/*
 * Writes the timeline by which a room object arrives, and plays the sounds it calls for. The
 * pieces of an object share one set of curves, shifted to each piece's own start, with a burst of
 * glints at the landing; the extras then fade in together. The sound calls go through a player
 * component on the object, which holds the one sound that is later faded out. Nothing runs yet
 * when the clip is built: it waits in a disabled animator until the object is placed.
 */
#include "home/rooms/view/placement_clips.h"

#include <algorithm>

#include "core/services/services.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace kio {
namespace {

using Sound = AudioManager::DecorationSound;

constexpr float kFadeoutDur = 1.5f;
constexpr Ease kFadeoutEase = Ease::OutQuad;
/// Between one piece and the next.
constexpr float kStagger = 0.16f;
/// From a piece's start until it touches down.
constexpr float kLanding = 0.35f;

/// Glints all over a piece, more of them on a larger one.
void Glitter(Object& piece) {
    const Rect& area = piece.rect();
    // One glint for each 4500 square units, so a piece of 300 x 300 gets 20, in two bursts of 10;
    // below 12 or above 70 the clamp takes over.
    const int count = static_cast<int>(std::clamp(area.width * area.height / 4500, 12.f, 70.f));
    const Vec2 middle = piece.anchoredPosition() + area.center();
    // A sibling of the piece and not its child, since the piece's scale keys run on after the
    // landing and would stretch the glints.
    Object& glitter = piece.parent()->AddChild("Glitter", At(middle.x, middle.y));
    const auto particles = glitter.Add<ParticleSystem>(ParticleEffect{
        .bursts = {{0, count / 2}, {0.15f, count / 2}},
        .shape = EmitterShape::Box(area.width * 0.9f, area.height * 0.9f),
        .sprites = {LoadSprite("fx/sparkle"), LoadSprite("fx/star")},
        .colors = {kWhite, Color::Hex(0xFFE27A), Color::Hex(0xFFF6C9)},
        .lifetime = {0.6f, 1.1f},
        .speed = {40, 150},
        .direction = {40, 140},
        .size = {26, 66},
        .spin = {-120, 120},
        .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0}},
        .destroyWhenDone = true,
    });
    particles->inCanvasOrder = true;
}

void AnimatePiece(Clip& clip, PlacementClip kind, const Object& piece, float start) {
    const auto animate = [&](Channel channel, std::vector<Keyframe> keys) {
        // Keys are given relative to the piece: for the third piece, which starts at 0.32, the
        // landing at 0.35 becomes 0.67.
        for (Keyframe& key : keys) key.time += start;
        clip.Animate(piece.name, channel, Curve(std::move(keys)));
    };
    // The rest height is read once, while the clip is built, so the piece must already stand in
    // its place.
    const float y = piece.anchoredPosition().y;
    switch (kind) {
        case PlacementClip::drop:
            animate(Channel::Alpha, {{0, 0}, {0.12f, 1}});
            animate(Channel::Y, {{0, y + 320}, {kLanding, y, -1800, 0}});
            animate(Channel::ScaleX, {{0.25f, 0.92f}, {0.44f, 1.14f}, {0.62f, 0.96f}, {0.8f, 1}});
            animate(Channel::ScaleY, {{0.25f, 1.1f}, {0.44f, 0.82f}, {0.62f, 1.06f}, {0.8f, 1}});
            break;
        case PlacementClip::rise:
            animate(Channel::ScaleX, {{0, 0.3f}, {0.3f, 0.88f}, {0.55f, 1.06f}, {0.85f, 1}});
            animate(Channel::ScaleY, {{0, 0}, {kLanding, 1.14f}, {0.6f, 0.95f}, {0.85f, 1}});
            break;
        case PlacementClip::sparkle:
            animate(Channel::Alpha, {{0, 0}, {0.6f, 1}});
            animate(Channel::Scale, {{0, 0.85f}, {0.55f, 1.04f}, {0.9f, 1}});
            break;
        case PlacementClip::surface: animate(Channel::Alpha, {{0, 0}, {1, 1}}); break;
    }
}

}  // namespace

void DecorationSoundPlayer::PlaySound(Sound sound) {
    if (sound == Sound::PiriltiylaOlusma) {
        // A fade left from an earlier placement would go on lowering the volume that is set below.
        Tweens::Kill(this);
        if (!audioSource_) audioSource_ = object().Add<AudioSource>();
        audioSource_->volume = 1;
        audioSource_->clip = LoadClip(Services::audioManager->decorationSounds.at(sound));
        audioSource_->Play();
    } else if (sound != Sound::PiriltiFadeOut) {
        Services::audioManager->PlayDecorationSound(sound);
    } else if (audioSource_ && audioSource_->playing()) {
        Tweens::Value(this, 1, 0, kFadeoutDur, [this](float volume) {
            audioSource_->volume = volume;
        }).SetEase(kFadeoutEase);
    }
}

void AddPlacementClip(Object& object, PlacementClip kind, const std::vector<Ref<Image>>& pieces,
                      const std::vector<Ref<Image>>& extras) {
    const auto player = object.Add<DecorationSoundPlayer>();
    const auto animator = object.Add<Animator>();
    // Stays off until Place enables it, so showing a preview does not run the clip.
    animator->SetEnabled(false);
    Clip& clip = animator->Add("Place");
    const auto play = [&](float time, Sound sound) {
        clip.Call(time, player, [player, sound] { player->PlaySound(sound); });
    };

    float start = 0;
    for (const Ref<Image>& piece : pieces) {
        AnimatePiece(clip, kind, piece->object(), start);
        clip.Call(start + kLanding, piece, [piece] { Glitter(piece->object()); });
        if (kind == PlacementClip::drop) play(start + kLanding, Sound::Dusme);
        if (kind == PlacementClip::rise) play(start, Sound::AlttanOlusma);
        start += kStagger;
    }
    // With three pieces start is now 0.48: the extras fade in until 0.98, and the sparkle begins
    // to fade out at 1.08.
    for (const Ref<Image>& extra : extras) {
        clip.Animate(extra->object().name, Channel::Alpha, {{start, 0}, {start + 0.5f, 1}});
    }
    play(kind == PlacementClip::drop ? kLanding : 0.1f, Sound::PiriltiylaOlusma);
    play(start + 0.6f, Sound::PiriltiFadeOut);
}

}  // namespace kio
