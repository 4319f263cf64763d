/*
 * Shows rewards that are already credited as a row of icons, then waits for a tap or the back key.
 * The icons pop in by turns, and closing is allowed once the last has finished. The inherited
 * `Close` then runs `Dismiss`, which lets the icons fly off and destroys the screen.
 */
#include "home/rewards/presenters/full_screen_reward_giver.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/animation/animator.h"
#include "home/rewards/presenters/reward_stage.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "home/rewards/visuals/reward_looks.h"
#include "platform/random/random.h"
#include "ui/effects/spawn.h"
#include "ui/kit/kit.h"
#include "ui/layout/fitters.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/text_effects/text_bounce.h"

namespace kio {

Task<> FullScreenRewardGiver::GiveFullScreenRewards(RewardDeliveries rewards, std::string title) {
    const Task<> closed = ComeUp();
    titleField->Bounce(std::move(title));
    for (const RewardDelivery& reward : rewards) {
        icons_.push_back(InstantiateRewardVisual(iconSorter->object(), reward, *rewardReferences));
        icons_.back()->object().SetAnchoredPosition(Random::InsideUnitCircle() * iconPosRandomChange);
    }
    // Sorting needs the whole row in place, and it also sets the row's width, so the scaler that
    // fits the row has to come after it.
    iconSorter->Sort(false);
    iconSorterScaler->Scale();

    std::vector<Task<>> appearing;
    for (const Ref<ChestRewardVisual>& visual : icons_) {
        const Ref<Object> icon = visual->object();
        // Three icons start 0.1 s apart, since 0.5 / 3 is more than that. Ten start 0.05 s apart,
        // the last after 0.45 s.
        const float step = std::min(iconAppearDelayMax / static_cast<float>(icons_.size()), iconAppearDelay);
        const TweenDataFloat inTurn = iconAppearTD.StartingAt(0).Delayed(step * static_cast<float>(appearing.size()));
        appearing.push_back(TweenUtils::DOScale(icon, inTurn).SetTag(this).OnPlay(this, [this, icon] {
            AudioManagerExtension::Play(iconAppearAudio);
            // The burst goes on the reward manager's canvas, so it is not destroyed along with
            // this screen.
            SpawnAt(iconAppearFxPrefab, Services::rewardManager->canvas->object(), icon->position());
        }));
    }
    // Closing reparents the icons and kills their tweens, so a tap has no effect until they have
    // grown to full size.
    co_await WhenAll(std::move(appearing));
    TweenUtils::DOScale(tapToContinueText, iconAppearTD);
    AllowClosing();
    // Resolved by `Close` after `Dismiss`, so the wait covers the flights too.
    co_await closed;
}

Task<> FullScreenRewardGiver::Dismiss() {
    constexpr float kDelayBetweenIcons = 0.1f;
    return ReleaseIcons(kDelayBetweenIcons);
}

Ref<FullScreenRewardGiver> BuildFullScreenRewardGiver(Object& parent) {
    constexpr float kRowY = 90;
    Object& root = kit::ScreenCanvas(parent, "FullScreenRewardGiver", {SortingLayer::Popup, 0});
    const auto view = root.Add<FullScreenRewardGiver>();
    view->canvas = root.Get<Canvas>();
    view->rewardReferences = &RewardReferences();
    // The dimmer doubles as the button, which makes a tap beside the icons count as well.
    view->button = kit::MakeTapArea(BuildRewardDimmer(root)->object());

    Object& light = root.AddChild("Light", At(0, kRowY));
    kit::Rays(light, Centered().Sized(1250), Theme::kLightGold.WithAlpha(0.55f));
    BuildTwinkles(light, Centered().Sized(980, 700), 14);
    kit::Mascot(root, "cheer", At(0, -400));
    BuildRewardConfetti(root)->SetAnchoredY(-250);
    view->titleField = kit::BouncingTitle(root, "Title", At(0, 520));
    view->tapToContinueText = BuildTapHint(root, "tap_to_continue");

    Object& row = root.AddChild("Rewards", At(0, kRowY).Sized(0, 300));
    const auto sorter = row.Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 40;
    sorter->paddingStart = sorter->paddingEnd = 50;
    view->iconSorter = sorter;
    view->iconSorterScaler = row.Add<RectTransformScaleFitterHorizontal>();
    view->iconAppearTD = TweenDataFloat(1, 0.45f, Ease::OutBack).Overshooting(2.6f);
    view->iconAppearFxPrefab = BuildRewardBurst;
    view->iconAppearAudio = LoadClip("rewards/appear");

    // Grows past full size to 1.08 at 0.3 s and settles at 1 at 0.45 s.
    const Curve popIn{{0, 0, 0, 5}, {0.3f, 1.08f}, {0.45f, 1}};
    // The clip finds its targets by child name, so renaming "Light" above would detach its track.
    root.Add<Animator>()
        ->Add("Open")
        .Animate("Dimmer", Channel::Alpha, {{0, 0, 0, 8}, {0.2f, kRewardDimAlpha}})
        .Animate("Light", Channel::Scale, popIn)
        .Animate("Kio", Channel::Scale, popIn)
        .Call(0, view, [] { AudioManagerExtension::Play(LoadClip("rewards/fanfare")); });
    return view;
}

}  // namespace kio
