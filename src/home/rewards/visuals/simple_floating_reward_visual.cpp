/*
 * Shows one reward as an icon with an amount that floats up and goes. Init fills in the texts and
 * activates the object, and from there the Animator's timeline runs it: sound, sparkles and
 * finally Destroy. InitDelayed puts a hidden wait before that and returns a task, which Destroy
 * completes.
 */
#include "home/rewards/visuals/simple_floating_reward_visual.h"

#include "core/audio/audio_manager.h"
#include "core/services/prefab_manager.h"
#include "engine/animation/animator.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/reward_looks.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"

namespace kio {

Task<> SimpleFloatingRewardVisual::InitDelayed(float delay, RewardDelivery delivery) {
    promise_ = Promise<>(this);
    // `isInitialized_` is still false here, so the OnDisable that this causes does not destroy the
    // icon.
    object().SetActive(false);
    // The timer runs on another component because this object is inactive during the wait. The
    // delivery sees to the content, so Init is told not to credit it again.
    After(Services::prefabManager->hostComponent, delay, Bind(this, [this, delivery] {
              delivery.Land();
              Init(delivery.reward().value, false);
          }));
    return promise_.task();
}

Ref<SimpleFloatingRewardVisual> SimpleFloatingRewardVisual::Init(int value, bool giveContent) {
    if (giveContent) Services::rewardManager->GiveRewardContent(rewardType, value);
    for (const Ref<Text>& field : {valueText, valueTextWhite}) {
        field->SetText(RewardAmountText(value, isValueTime));
        // An amount of 1 goes without saying and is hidden, but a single minute is still shown.
        field->object().SetActive(isValueTime || value != 1);
    }
    object().SetActive(true);
    isInitialized_ = true;
    return this;
}

void SimpleFloatingRewardVisual::PlayFloatAudio() const { AudioManagerExtension::Play(floatAudio); }

void SimpleFloatingRewardVisual::Destroy() {
    DestroyObject();
    promise_.Resolve();
}

void SimpleFloatingRewardVisual::OnDisable() {
    // Once disabled, the animation would no longer reach its call to Destroy, and whoever awaits
    // the task would wait forever.
    if (isInitialized_) Destroy();
}

Ref<SimpleFloatingRewardVisual> BuildSimpleFloatingRewardVisual(Object& parent, RewardType type) {
    constexpr float kSeconds = 1.3f;
    Object& root = parent.AddChild("FloatingReward");
    const auto view = root.Add<SimpleFloatingRewardVisual>();
    view->rewardType = type;
    view->isValueTime = CountsMinutes(type);
    view->floatAudio = LoadClip("rewards/collect");

    Object& body = root.AddChild("Body");
    // Lets the icon, glow and texts fade as one through the Alpha channel of "Body".
    body.Add<CanvasGroup>();
    kit::Glow(body, Centered().Sized(330), Theme::kLightGold.WithAlpha(0.75f));
    kit::Picture(body, "Icon", RewardSprite(type), Centered().Sized(170));
    const Placement belowIcon = At(0, -88).Sized(280, 92);
    view->valueText = kit::Resized(kit::Label(body, "Value", TextStyle::Display, belowIcon), 72);
    view->valueTextWhite = kit::Resized(kit::Label(body, "Flash", TextStyle::Title, belowIcon), 72);

    // The fade and the rise end at `kSeconds`, just when Destroy is called; a separate time for
    // either would cut the icon off while visible or leave it standing.
    root.Add<Animator>()
        ->Add("Float")
        .Animate("Body", Channel::Scale, {{0, 0}, {0.16f, 1.2f}, {0.3f, 1}})
        .Animate("Body", Channel::Y, Curve::Smooth({{0, 0}, {0.3f, 50}, {0.85f, 100}, {kSeconds, 200}}))
        .Animate("Body", Channel::Alpha, {{0.9f, 1}, {kSeconds, 0}})
        .Animate("Body/Flash", Channel::Alpha, {{0.15f, 1}, {0.4f, 0}})
        .Call(0, view, &SimpleFloatingRewardVisual::PlayFloatAudio)
        .Call(0.08f, &root, [&root] { Instantiate(BuildSparkleBurst, root)->SetLocalScale(1.3f); })
        .Call(kSeconds, view, &SimpleFloatingRewardVisual::Destroy);
    return view;
}

}  // namespace kio
