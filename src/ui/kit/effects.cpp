/*
 * Builds the sparkle burst and the animated icons: tick, padlock, breakable heart and a button
 * that pops in. The builders assemble pictures, clips and tweens and hand them to a view
 * component, which holds the templates and sounds for later. The longer sequences are keyframed
 * here on an `Animator`, whose callbacks spawn sparkles, and the heart's clips emit an end event
 * for `AwaitAnimation`. Tick and popping button end up inactive, so they must be shown through
 * their views.
 */
#include "ui/kit/effects.h"

#include <utility>

#include "core/components/animation_components.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "ui/effects/small_effects.h"
#include "ui/kit/kit.h"
#include "ui/widgets/state_icons.h"

namespace kio {

Ref<Object> BuildSparkleBurst(Object& parent) {
    Object& root = parent.AddChild("Sparkles");
    // Twelve sparkles leave at once from a small circle. Each keeps its full size for the first
    // 40% of its life and then shrinks to nothing, so none vanishes abruptly. The object goes when
    // the last is done.
    root.Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                            .bursts = {{0, 12}},
                                            .shape = EmitterShape::Circle(24),
                                            .sprites = {LoadSprite("fx/sparkle"), LoadSprite("fx/star")},
                                            .colors = {kWhite, Theme::kLightGold, Theme::kGold},
                                            .lifetime = {0.35f, 0.65f},
                                            .speed = {260, 640},
                                            .size = {26, 54},
                                            .drag = 4.5f,
                                            .spin = {-180, 180},
                                            .sizeOverLife = {{0.4f, 1}, {1, 0}},
                                            .destroyWhenDone = true});
    return root;
}

namespace kit {
namespace {

/// The shackle jumps, then the lock swells and fades.
Ref<Object> BuildOpeningLock(Object& parent) {
    Object& root = parent.AddChild("Opening", Fill());
    // Gives the Alpha channel below one value that fades shackle and body together.
    root.Add<CanvasGroup>();
    Picture(root, "Shackle", "ui/lock_shackle", Fill());
    Picture(root, "Body", "ui/lock_body", Fill());
    // Taken from the size at build time. At 130 high the shackle settles 20.8 up, after
    // overshooting to about 27.
    const float jump = root.size().y * 0.16f;
    // The rattle ends at 0.22, the shackle springs until 0.42, and the whole then swells and fades
    // until it destroys itself at 0.85. The sparkles hang on `parent`, not on `root`: started at
    // 0.25 and living up to 0.65, they can outlast the lock and would otherwise be cut off.
    root.Add<Animator>()
        ->Add("Unlock")
        .Animate("", Channel::Rotation, {{0, 0}, {0.06f, 10}, {0.14f, -10}, {0.22f, 0}})
        .Animate("Shackle", Channel::Y, {{0.2f, 0}, {0.32f, jump * 1.3f}, {0.42f, jump}})
        .Animate("Shackle", Channel::Rotation, {{0.2f, 0}, {0.42f, -16}})
        .Animate("", Channel::Scale, {{0.5f, 1}, {0.85f, 1.4f}})
        .Animate("", Channel::Alpha, {{0.55f, 1}, {0.85f, 0}})
        .Call(0.25f, &parent, [&parent] { Instantiate(BuildSparkleBurst, parent); })
        .Call(0.85f, root.Add<SelfDestroyer>(), &SelfDestroyer::DestroySelf);
    return root;
}

/// `apart` runs from 0 for a whole heart to 1 for a broken one.
void PoseHeart(Object& heart, float apart) {
    // Exactly one version shows: the whole heart at 0 or below, the two halves above it. Values
    // over 1 are allowed and push the halves further, which the clips use to overshoot.
    heart.Find("Whole")->SetActive(apart <= 0);
    for (const auto& [name, side] : {std::pair{"Left", -1.f}, {"Right", 1.f}}) {
        const Ref<Object> half = heart.Find(name);
        half->SetActive(apart > 0);
        // The halves lean away from each other: at `apart` 1 the left one turns by 13 and the
        // right one by -13. In a heart 320 wide they also shift 9.6 to either side.
        half->SetLocalRotation(-side * 13 * apart);
        half->SetAnchoredX(side * heart.size().x * 0.03f * apart);
    }
}

}  // namespace

Ref<TickIcon> Tick(Object& parent, std::string name, Placement placement) {
    Object& root = parent.AddChild(std::move(name), placement.OrSized({110, 110}));
    const auto tick = root.Add<TickIcon>();
    tick->icon = Picture(root, "Icon", "ui/tick", Fill())->object();
    tick->scaleUpTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0).Overshooting(3);
    tick->scaleDownTD = TweenDataFloat(0, 0.18f, Ease::InBack);
    tick->fxPrefab = BuildSparkleBurst;
    tick->appearAudio = LoadClip("ui/check");
    // Hidden last, once the view has its icon, tweens and sound.
    root.SetActive(false);
    return tick;
}

Ref<LockIcon> Padlock(Object& parent, std::string name, Placement placement) {
    Object& root = parent.AddChild(std::move(name), placement.OrSized({130, 130}));
    const auto lock = root.Add<LockIcon>();
    lock->icon = Picture(root, "Icon", "ui/lock", Fill())->object();
    lock->iconAppearTD = TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(0);
    lock->unlockIconPrefab = BuildOpeningLock;
    lock->unlockAudio = LoadClip("ui/unlock");
    return lock;
}

Ref<HeartIconBreakable> BreakableHeart(Object& parent, std::string name, Placement placement) {
    Object& root = parent.AddChild(std::move(name), placement.OrSized({320, 320}));
    const auto view = root.Add<HeartIconBreakable>();
    // The negative margin lets the glow reach 96 past each side of a 320 heart, 512 across.
    // Created before the heart, it lies behind it.
    view->glowFx = Glow(root, Fill(-root.size().x * 0.3f), Theme::kCoral.WithAlpha(0.45f))->object();

    // A child of its own, so that beating and shaking move the heart but not the glow.
    Object& heart = root.AddChild("Heart", Fill());
    Picture(heart, "Whole", "ui/heart", Fill());
    // The halves turn about the heart's tip.
    Picture(heart, "Left", "ui/heart_left", Fill().Pivoted({0.5f, 0.12f}));
    Picture(heart, "Right", "ui/heart_right", Fill().Pivoted({0.5f, 0.12f}));
    PoseHeart(heart, 0);

    const auto pose = [&heart](float apart) { PoseHeart(heart, apart); };
    const auto animator = heart.Add<Animator>();
    // The beat takes 0.5 seconds and the rest of the 1.1 is a pause.
    animator->Add("Idle").Animate("", Channel::Scale, {{0, 1}, {0.15f, 1.06f}, {0.5f, 1}}).Lasting(1.1f).Loop();
    // The heart shakes while whole. The halves part at 0.32, as the shake ends, overshoot to 1.2
    // and settle at 1 by 0.75, when the end event goes out.
    animator->Add("Break")
        .Animate("", Channel::Scale, {{0, 1}, {0.3f, 1.14f}, {0.45f, 0.96f}, {0.6f, 1}})
        .Animate("", Channel::Rotation, {{0, 0}, {0.08f, 5}, {0.16f, -5}, {0.24f, 5}, {0.32f, 0}})
        .Drive(&heart, pose, {{0.32f, 0}, {0.52f, 1.2f}, {0.75f, 1}})
        .Emit(0.75f, AwaitAnimation::kEndEvent);
    // Starts at `apart` 1, where "Break" stops, so there is no jump between the clips. The halves
    // spread a little, meet at 0.3 with the sparkles, and the heart swells once before the end
    // event at 0.6 and the return to "Idle".
    animator->Add("ComeTogether")
        .Animate("", Channel::Scale, {{0.3f, 1}, {0.42f, 1.2f}, {0.6f, 1}})
        .Animate("", Channel::Rotation, {{0, 0}})
        .Drive(&heart, pose, {{0, 1}, {0.12f, 1.25f}, {0.3f, 0}})
        .Call(0.3f, &root, [&root] { Instantiate(BuildSparkleBurst, root)->SetLocalScale(1.8f); })
        .Emit(0.6f, AwaitAnimation::kEndEvent)
        .Then("Idle");
    view->animator = heart.Add<AwaitAnimation>();
    return view;
}

Ref<ButtonWithFx> PoppingIn(Ref<JuicyButton> button) {
    const auto view = button->object().Add<ButtonWithFx>();
    view->button = button;
    view->appearTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0);
    view->fxPrefab = [](Object& parent) {
        const Ref<Object> burst = BuildSparkleBurst(parent);
        // A reference, so the edits reach this burst alone and not the shared template. It gets 24
        // sparkles instead of 12, from a ring fitted to the parent: 260 x 85 for one of 520 x 170.
        ParticleEffect& effect = burst->Get<ParticleSystem>()->effect;
        effect.shape.scale = parent.size() / 2;
        effect.shape.hollow = 0.7f;
        effect.bursts = {{0, 24}};
        return burst;
    };
    view->appearAudio = LoadClip("ui/pop");
    view->fxAudio = LoadClip("rewards/sparkle");
    button->object().SetActive(false);
    return view;
}

}  // namespace kit
}  // namespace kio
