// The pieces that the screens which present rewards are built from.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/object/object.h"

namespace kio {

class Animator;
class AnimatorEventEmitter;
class Image;

/// Darker than a popup's dimmer, so that nothing behind competes with the rewards.
inline constexpr float kRewardDimAlpha = 0.88f;

/// The dimmer of a reward screen, clear until it is faded in.
Ref<Image> BuildRewardDimmer(Object& root);

/// "Tap to …", pulsing near the lower edge, at scale 0.
Object& BuildTapHint(Object& root, std::string_view key);

/// A chest that arrives, shakes and springs open.
struct ChestShow {
    /// The path of the chest in the clip. The first keys of its position and scale are where it comes from.
    static constexpr const char* kIconPath = "ChestIcon";
    static constexpr const char* kMoveEvent = "ChestMove";
    static constexpr const char* kOpenEvent = "ChestOpen";
    static constexpr const char* kEndEvent = "AnimEnd";

    Ref<Object> icon;
    Ref<Animator> animator;
    Ref<AnimatorEventEmitter> events;
};

/// Adds the animator to `root`. `chest` names the closed sprite; the chest comes to rest at `restY`.
ChestShow BuildChestShow(Object& root, const std::string& chest, float restY);

/// Plays the sound of a chest's event. True for its end, where the animator is stopped.
bool FollowChestEvent(const std::string& event, Animator& animator, const AudioClip& moveAudio,
                      const AudioClip& openAudio);

}  // namespace kio
