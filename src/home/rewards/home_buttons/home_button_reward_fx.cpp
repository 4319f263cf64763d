/*
 * Plays a reward arriving at a home button: small icons pop up below it and dive in, a text with
 * the amount rises, and a burst ends it. Init drives the whole and completes when the last icon
 * has landed, while the object lingers to let the rest play out. A doubled reward first shows
 * about half the amount, and an event in the text's animation swaps in the full one.
 */
#include "home/rewards/home_buttons/home_button_reward_fx.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/components/animation_components.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/tween/tween_utils.h"
#include "engine/animation/animator.h"
#include "home/rewards/visuals/reward_looks.h"
#include "platform/random/random.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

constexpr const char* kTagHitEvent = "TagHit";
/// Seconds for which a finished effect stays, so that its text and particles play out.
constexpr float kLinger = 5;

/// Pops up below the button, hangs there, and dives in.
Ref<AwaitAnimation> BuildSmallIcon(Object& parent, const std::string& sprite) {
    // One moment shared by the end of the dive, the sound and the end event, so that they stay
    // together if it is changed.
    constexpr float kArrives = 0.95f;
    Object& root = parent.AddChild("SmallIcon");
    kit::Picture(root, "Icon", sprite, Centered().Sized(96));
    root.Add<Animator>()
        ->Add("Default")
        .Animate("Icon", Channel::Scale, {{0, 0}, {0.18f, 1.2f}, {0.3f, 1}, {0.7f, 1}, {kArrives, 0.55f}})
        .Animate("Icon", Channel::Y, {{0, -240}, {0.3f, -190}, {0.6f, -215}, {kArrives, 0, 1500, 0}})
        .Call(kArrives, &root, [] { AudioManagerExtension::Play(LoadClip("rewards/collect")); })
        .Emit(kArrives, AwaitAnimation::kEndEvent);
    return root.Add<AwaitAnimation>();
}

// The text pops in, holds until leavesAt, then drifts up and fades for 0.45 seconds: leaving at
// 1.3, it is gone at 1.75. The clip is returned so that a caller can add tracks to it.
Clip& AddRising(Animator& animator, std::string state, float leavesAt) {
    return animator.Add(std::move(state))
        .Animate("", Channel::Scale, {{0, 0}, {0.2f, 1.15f}, {0.32f, 1}})
        .Animate("", Channel::Y, {{leavesAt, 95}, {leavesAt + 0.45f, 150}})
        .Animate("", Channel::Alpha, {{leavesAt, 1}, {leavesAt + 0.45f, 0}});
}

}  // namespace

Task<> HomeButtonRewardFx::Init(int value, bool isDouble, Ref<Object> iconTransform) {
    // Kept for OnTextEvent, which needs the full amount after the text has started with half.
    value_ = value;
    object().SetActive(true);
    if (isDouble || value >= 2) {
        // Added before the animation starts, so that the tag's hit cannot be missed.
        amountTextEventEmitter->OnEventOccured.Add(this, &HomeButtonRewardFx::OnTextEvent);
        // A doubled 5 starts as 5 - 2 = +3 and becomes +5 when the tag hits. Rounding up keeps a
        // doubled 1 from starting at +0.
        amountTextField->SetText("+" + std::to_string(isDouble ? value - value / 2 : value));
        amountTextAnim->Play(isDouble ? "Double" : "Normal");
        std::vector<Task<>> flights;
        // One icon for each unit up to the cap: with a cap of 5, a value of 3 sends 3 icons and a
        // value of 12 sends 5. Each sets out one delay after the one before.
        for (int i = 0; i < std::min(maxIconInstanceCount, value); ++i) {
            flights.push_back(WaitAndDoUtil::WaitAndDoAsync(this, iconAppearDelayBetween * static_cast<float>(i),
                                                            [this, iconTransform] { return FlyIcon(iconTransform); }));
        }
        co_await WhenAll(std::move(flights));
    } else {
        amountTextAnim->object().SetActive(false);
        co_await FlyIcon(iconTransform);
    }
    // Comes only after every flight has ended, so the burst marks the last landing.
    hitFx->SetActive(true);
    // Not awaited: the caller goes on now, and the object removes itself later.
    DestroyObject(kLinger);
}

Task<> HomeButtonRewardFx::FlyIcon(Ref<Object> iconTransform) {
    const Ref<AwaitAnimation> icon = iconAnimPrefab.Instantiate(object());
    // The random offset is on the icon's root, while the clip moves its child, so the animation
    // does not overwrite the scatter.
    icon->object().SetAnchoredPosition(Random::InsideUnitCircle() * iconAnimRandomPosRange);
    co_await icon->PlayAnimAsync("Default");
    // The target may be missing; the icon then lands without a wobble.
    if (iconTransform) {
        // Icons can land in quick succession, so the wobble still running is stopped before the
        // next one starts from 1.25 again.
        Tweens::Kill(iconTransform);
        TweenUtils::DOScale(iconTransform, iconWobbleTD);
    }
    icon->DestroyObject();
}

void HomeButtonRewardFx::OnTextEvent(const std::string& event) {
    if (event != kTagHitEvent) return;
    amountTextField->SetText("+" + std::to_string(value_));
    amountTextField->SetLook(fontMaterialDouble);
}

Ref<HomeButtonRewardFx> BuildHomeButtonRewardFx(Object& parent, const std::string& sprite) {
    constexpr float kTagHits = 0.8f;
    Object& root = parent.AddChild("HomeButtonRewardFx");
    // Stays hidden until Init switches it on.
    root.SetActive(false);
    const auto view = root.Add<HomeButtonRewardFx>();
    view->iconAnimPrefab = [sprite](Object& effect) { return BuildSmallIcon(effect, sprite); };
    view->iconWobbleTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(1.25f);
    view->hitFx = BuildRewardBurst(root);
    view->hitFx->SetLocalScale(1.1f);
    view->hitFx->SetActive(false);

    Object& amount = root.AddChild("Amount");
    amount.Add<CanvasGroup>();
    view->amountTextField = kit::Label(amount, "Text", TextStyle::Title, Centered().Sized(200, 100));
    view->fontMaterialDouble = Theme::Of(TextStyle::Display).look;
    const auto tag = kit::Badge(amount, "Tag", Centered().Sized(100, 66), ButtonLook::Purple);
    tag.label->SetText("x2");
    // The clip for a normal reward has no track for the tag, so this zero scale is what keeps it
    // out of sight there.
    tag.root->SetLocalScale(0);

    view->amountTextAnim = amount.Add<Animator>();
    AddRising(*view->amountTextAnim, "Normal", 1.3f);
    // The tag drops onto the text at 0.8 seconds and vanishes; the event at that same moment
    // changes the amount as the text swells. It leaves later than the normal text, at 1.7, which
    // gives time to read the new number.
    AddRising(*view->amountTextAnim, "Double", 1.7f)
        .Animate("Tag", Channel::Scale, {{0.25f, 0}, {0.42f, 1.2f}, {kTagHits - 0.05f, 0.9f}, {kTagHits, 0}})
        .Animate("Tag", Channel::Y, {{0.25f, 70}, {0.58f, 110}, {kTagHits, 0, -900, 0}})
        .Animate("Text", Channel::Scale, {{kTagHits, 1}, {kTagHits + 0.1f, 1.45f}, {kTagHits + 0.3f, 1.15f}})
        .Emit(kTagHits, kTagHitEvent);
    view->amountTextEventEmitter = amount.Add<AnimatorEventEmitter>();
    return view;
}

}  // namespace kio
