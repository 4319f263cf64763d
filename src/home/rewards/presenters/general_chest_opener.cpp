/*
 * Plays a chest clip and lets the chest's rewards rise out of it into slots. `OpenAsync` stores
 * the rewards, fades in the background and enables the animator; from there the clip's events
 * drive the screen, and its end event brings out the icons. Closing is possible once they have
 * reached their slots. `Dismiss` then clears the stage before the icons fly off.
 */
#include "home/rewards/presenters/general_chest_opener.h"

#include <algorithm>
#include <cmath>

#include "core/components/animation_components.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "engine/animation/animator.h"
#include "home/rewards/presenters/reward_stage.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_bounce.h"

namespace kio {
namespace {

/// `count` slots in centred rows, as large as `area` allows. The layout's scale is that of its icons.
Object& BuildGrid(Object& area, int count) {
    constexpr float kPitch = 290;
    constexpr float kLargest = 1.1f;
    // Up to three stand in one row. Beyond that the grid is about twice as wide as high: 8 gives 2
    // rows of 4, and 9 gives 3 rows of 3.
    const int rows = count <= 3 ? 1 : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) / 2)));
    // Rounded up, so 5 in 2 rows makes 3 columns. The minimum of 1 keeps a count of 0 from
    // dividing by zero below.
    const int columns = std::max((count + rows - 1) / rows, 1);

    Object& grid = area.AddChild("Slots");
    // In an area of 1000 by 600, five rewards need 870 by 580, so the height decides and the scale
    // is about 1.03.
    grid.SetLocalScale(std::min({kLargest, area.size().x / (kPitch * static_cast<float>(columns)),
                                 area.size().y / (kPitch * static_cast<float>(rows))}));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kPitch;
        // The last row is centred by its own number of slots: with 5 in 3 columns it holds 2.
        grid.AddChild("Slot", InRow(i % columns, std::min(columns, count - row * columns), kPitch, y));
    }
    return grid;
}

}  // namespace

void GeneralChestOpener::Start() { animEventEmitter->OnEventOccured.Add(this, &GeneralChestOpener::OnAnimEvent); }

Task<> GeneralChestOpener::OpenAsync(RewardDeliveries rewards, std::string title) {
    // Kept in members because the event that brings out the rewards carries just a name.
    rewards_ = std::move(rewards);
    title_ = std::move(title);
    const Task<> closed = ComeUp();
    co_await TweenUtils::DOColorAlpha(bg, bgShowAlphaTD);
    co_await Wait(this, delayAfterBgShow);
    anim->SetEnabled(true);
    co_await closed;
}

void GeneralChestOpener::OnAnimEvent(const std::string& s) {
    // True for the end event alone, so the clip's other events don't create icons. The task runs
    // on unawaited.
    if (FollowChestEvent(s, *anim, chestMoveAudio, chestOpenAudio)) InstantiateRewards();
}

Object& GeneralChestOpener::LayoutFor(int count) {
    // The size is tested before the element is read. Element 0 is left null by the builder, so a
    // count of 0 gets an empty grid.
    const bool designed = count < Utils::Count(rewardPositions) && rewardPositions[count];
    return designed ? *rewardPositions[count] : BuildGrid(*gridArea, count);
}

Task<> GeneralChestOpener::InstantiateRewards() {
    const Ref<Object> layout = LayoutFor(Utils::Count(rewards_));
    std::vector<Task<>> moves;
    for (int i = 0; i < Utils::Count(rewards_); ++i) {
        // The icons hang on the screen's root, not in the slots, which lend them a position and a
        // scale.
        const auto icon = InstantiateRewardVisual(object(), rewards_[i], *rewardReferences);
        icon->object().SetPosition(rewardStartPos->position());
        icons_.push_back(icon);
        moves.push_back(MoveToPos(icon, layout->child(i).position(), layout->localScale().x));
        co_await Wait(this, delayBetweenRewardsToShow);
    }
    rewardTitle->Bounce(title_);
    // `MoveToPos` ends on arrival although the floating it starts never does, so this wait
    // finishes.
    co_await WhenAll(std::move(moves));
    AllowClosing();
    TweenUtils::DOScale(tapToClaimText, tapToClaimTextShowTD->data);
}

Task<> GeneralChestOpener::MoveToPos(Ref<ChestRewardVisual> rewardVisual, Vec3 targetPos, float scale) {
    const Ref<Object> icon = rewardVisual->object();
    // The slot layout's scale has to be multiplied in, as the icon is not its child.
    TweenUtils::DOScale(icon, rewardScaleUpTD.StartingAt(0).EndingAt(rewardScaleUpTD.value * scale));
    co_await TweenUtils::DOMove(icon, rewardMoveTD.EndingAt(targetPos));
    TweenUtils::DOAnchorPosY(icon, rewardFloatTD).SetRelative().SetLoops(kEndless, LoopType::Yoyo).SetTag(this);
}

Task<> GeneralChestOpener::Dismiss() {
    for (const Ref<Object>& hidden : objectsToHideOnClaim) {
        // A tap may come while the hint is still growing, and that tween would work against the
        // shrinking.
        Tweens::Kill(hidden);
        TweenUtils::DOScale(hidden, objectHideScaleTD);
    }
    // The fade takes 0.3 s and the shrinking 0.25 s, so the hidden objects are gone before
    // `ReleaseIcons` destroys the screen.
    co_await TweenUtils::DOColorAlpha(bg, bgHideAlphaTD);
    co_await ReleaseIcons(delayBetweenRewardsToShow);
}

Ref<GeneralChestOpener> BuildGeneralChestOpener(Object& parent) {
    constexpr float kChestY = -330;
    constexpr int kDesignedLayouts = 3;
    Object& root = kit::ScreenCanvas(parent, "GeneralChestOpener", {SortingLayer::Popup, 0});
    const auto view = root.Add<GeneralChestOpener>();
    view->canvas = root.Get<Canvas>();
    view->rewardReferences = &RewardReferences();
    view->bg = BuildRewardDimmer(root);
    view->button = kit::MakeTapArea(view->bg->object());

    const ChestShow chest = BuildChestShow(root, "rewards/chest_gold", kChestY);
    view->anim = chest.animator;
    view->animEventEmitter = chest.events;
    view->chestMoveAudio = LoadClip("ui/whoosh");
    view->chestOpenAudio = LoadClip("rewards/chest_open");
    view->rewardStartPos = root.AddChild("RewardStart", At(0, kChestY + 60));
    view->gridArea = root.AddChild("Layouts", At(0, 250).Sized(1000, 600));

    // A few rewards stand in an arch over the chest.
    view->rewardPositions.resize(kDesignedLayouts + 1);
    for (int count = 1; count <= kDesignedLayouts; ++count) {
        Object& layout = BuildGrid(*view->gridArea, count);
        // The further from the middle, the lower: a slot 290 to the side sits 87 below the centre
        // one.
        for (Object* slot : layout.childList()) slot->SetAnchoredY(-std::abs(slot->anchoredPosition().x) * 0.3f);
        view->rewardPositions[count] = layout;
    }

    view->rewardTitle = kit::BouncingTitle(root, "Title", At(0, 670));
    view->tapToClaimText = BuildTapHint(root, "tap_to_claim");
    view->objectsToHideOnClaim = {chest.icon, view->rewardTitle->object(), view->tapToClaimText};

    view->bgShowAlphaTD = TweenDataFloat(kRewardDimAlpha, 0.25f);
    view->bgHideAlphaTD = TweenDataFloat(0, 0.3f, Ease::InQuad);
    view->rewardScaleUpTD = TweenDataFloat(1, 0.45f, Ease::OutBack);
    // The empty target is a placeholder that `MoveToPos` replaces with the slot's position.
    view->rewardMoveTD = TweenDataVector3({}, 0.55f, Ease::OutBack);
    view->rewardFloatTD = TweenDataFloat(22, 1.1f, Ease::InOutSine);
    view->objectHideScaleTD = TweenDataFloat(0, 0.25f, Ease::InBack);
    return view;
}

}  // namespace kio
