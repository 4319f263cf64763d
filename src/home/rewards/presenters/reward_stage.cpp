/*
 * Builds the parts shared by reward screens: a dimmer, a tap hint and a chest with its opening
 * clip. The clip moves and deforms the chest by itself and announces its stages as named events. A
 * screen enables the animator when the chest is to come, and passes the events to
 * `FollowChestEvent` to play the sounds and learn when the clip has ended.
 */
#include "home/rewards/presenters/reward_stage.h"

#include "core/audio/audio_manager.h"
#include "core/components/animation_components.h"
#include "engine/animation/animator.h"
#include "home/rewards/visuals/reward_looks.h"
#include "ui/kit/kit.h"

namespace kio {

Ref<Image> BuildRewardDimmer(Object& root) { return kit::Dimmer(root, Theme::kDim.WithAlpha(0)); }

Object& BuildTapHint(Object& root, std::string_view key) {
    Object& hint = root.AddChild("TapHint", At(0, -730));
    kit::Resized(kit::Label(hint, "Text", TextStyle::Light, Centered(), key), 60);
    // The pulse scales the child and leaves the hint's own scale to the screen, so a tween that
    // shows or hides the hint doesn't compete with it. It starts and ends at 1, so the loop has no
    // jump.
    hint.Add<Animator>()->Add("Pulse").Animate("Text", Channel::Scale, {{0, 1}, {0.7f, 1.08f}, {1.4f, 1}}).Loop();
    hint.SetLocalScale(0);
    return hint;
}

ChestShow BuildChestShow(Object& root, const std::string& chest, float restY) {
    constexpr float kLands = 0.5f;
    constexpr float kShakes = 0.72f;
    constexpr float kOpens = 1.2f;
    constexpr float kEnds = 1.4f;
    constexpr float kAboveScreen = 1600;

    // Starts where the clip's first Y key is, so nothing jumps when the animator is enabled.
    Object& icon = root.AddChild(ChestShow::kIconPath, At(0, kAboveScreen).Sized(500));
    Object& light = icon.AddChild("Light", At(0, 50));
    kit::Rays(light, Centered().Sized(1150), Theme::kLightGold.WithAlpha(0.6f));
    BuildTwinkles(light, At(0, 330).Sized(900, 900), 14);
    light.SetActive(false);
    // The pivot near the lower edge makes the body squash and tilt about its base rather than its
    // middle.
    Object& body = icon.AddChild("Body", Fill().Pivoted({0.5f, 0.1f}));
    kit::Picture(body, "Closed", chest, Fill());
    kit::Picture(body, "Open", chest + "_open", Fill())->object().SetActive(false);

    // A step and not a slope: the open picture and the light switch on at 1.2 s, the moment the
    // closed picture goes off.
    const Curve once = Curve::Steps({{0, 0}, {kOpens, 1}});
    const Curve arrives{{0, 1}, {kLands, 1}};
    const auto animator = root.Add<Animator>();
    // Width and height are keyed against each other. On landing the body is 1.16 wide and 0.82
    // high at 0.58 s, then back to 1 by 0.72 s, when the shaking starts.
    animator->Add("Open")
        .Animate("ChestIcon", Channel::X, {{0, 0}, {kLands, 0}})
        .Animate("ChestIcon", Channel::Y, {{0, kAboveScreen}, {kLands, restY, -900, 0}})
        .Animate("ChestIcon", Channel::ScaleX, arrives)
        .Animate("ChestIcon", Channel::ScaleY, arrives)
        .Animate("ChestIcon/Body", Channel::ScaleX,
                 {{kLands, 1}, {0.58f, 1.16f}, {kShakes, 1}, {1.02f, 1}, {1.16f, 1.18f}, {1.26f, 0.92f}, {kEnds, 1}})
        .Animate("ChestIcon/Body", Channel::ScaleY,
                 {{kLands, 1}, {0.58f, 0.82f}, {kShakes, 1}, {1.02f, 1}, {1.16f, 0.78f}, {1.26f, 1.16f}, {kEnds, 1}})
        .Animate("ChestIcon/Body", Channel::Rotation,
                 {{kShakes, 0}, {0.78f, 5}, {0.85f, -6}, {0.92f, 7}, {0.99f, -7}, {1.06f, 0}})
        .Animate("ChestIcon/Body/Closed", Channel::Active, Curve::Steps({{0, 1}, {kOpens, 0}}))
        .Animate("ChestIcon/Body/Open", Channel::Active, once)
        .Animate("ChestIcon/Light", Channel::Active, once)
        .Animate("ChestIcon/Light", Channel::Scale, {{kOpens, 0.3f}, {kEnds, 1}})
        .Emit(0, ChestShow::kMoveEvent)
        .Call(kLands, &icon, [] { AudioManagerExtension::Play(LoadClip("rewards/chest_land")); })
        .Call(kShakes, &icon, [] { AudioManagerExtension::Play(LoadClip("rewards/chest_shake")); })
        .Emit(kOpens, ChestShow::kOpenEvent)
        .Call(kOpens, &icon,
              [&icon] {
                  Instantiate(BuildRewardBurst, icon)->SetLocalScale(3.2f);
                  Instantiate(BuildRewardConfetti, icon);
              })
        .Emit(kEnds, ChestShow::kEndEvent);
    // Keeps the clip from running before the screen has faded in its background.
    animator->SetEnabled(false);
    return {icon, animator, root.Add<AnimatorEventEmitter>()};
}

bool FollowChestEvent(const std::string& event, Animator& animator, const AudioClip& moveAudio,
                      const AudioClip& openAudio) {
    if (event == ChestShow::kMoveEvent) AudioManagerExtension::Play(moveAudio);
    if (event == ChestShow::kOpenEvent) AudioManagerExtension::Play(openAudio);
    if (event != ChestShow::kEndEvent) return false;
    // Stopped, the clip no longer writes the chest's scale, which leaves a screen free to shrink
    // it away.
    animator.SetEnabled(false);
    return true;
}

}  // namespace kio
