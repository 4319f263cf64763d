/*
 * Runs the sequence shared by the chest screens. Begin lays the chest over the one on the win
 * panel, starts its animation and returns a task. The animation's events reach OnAnimEvent, which
 * calls the subclass's PopCoin when the chest opens; that method moves its items with PopOut and
 * ends with AllowClaim. A tap goes to the subclass's Claim, and Finish destroys the screen and
 * completes the task.
 */
#include "gameplay/flow/chests/win_chest_opener.h"

#include "core/audio/audio_manager.h"
#include "core/components/animation_components.h"
#include "core/localization/strings.h"
#include "core/tween/bezier_curve.h"
#include "core/tween/tween_utils.h"
#include "core/utils/animation.h"
#include "engine/animation/animator.h"
#include "home/rewards/presenters/reward_stage.h"
#include "ui/kit/kit.h"
#include "ui/text_effects/text_bounce.h"

namespace kio {

void WinChestOpener::Start() {
    animEventEmitter->OnEventOccured.Add(this, &WinChestOpener::OnAnimEvent);
    button->onClick.Add(this, [this] { Claim(); });
}

Task<bool> WinChestOpener::Begin(const Object& targetChest) {
    Popup::BringToFront(*canvas);
    promise_ = Promise<bool>(this);

    // The icon is moved in world space first, because its anchored position is read below as the
    // start of the flight.
    chestIcon->SetPosition(targetChest.ToWorld(targetChest.rect().center()));
    // Compares widths alone: a target 120 wide and an icon 300 wide give 0.4, used for both axes.
    const float scale = targetChest.worldRect().size().x / chestIcon->worldRect().size().x;
    const auto startAt = [&](Channel channel, float value) {
        // Rewrites the first key of a curve in the clip, so the animation departs from the
        // target's place and size and keeps its later keys.
        Utils::ChangeKey(anim->currentClip().curve(ChestShow::kIconPath, channel), 0, value);
    };
    startAt(Channel::X, chestIcon->anchoredPosition().x);
    startAt(Channel::Y, chestIcon->anchoredPosition().y);
    startAt(Channel::ScaleX, scale);
    startAt(Channel::ScaleY, scale);
    // Comes after the key changes, so that the clip plays with them.
    anim->SetEnabled(true);

    TweenUtils::DOColorAlpha(bg, bgShowTD);
    After(this, rewardTitleShowDelay, [this] { rewardTitle->Bounce(Strings::Get("reward")); });
    return promise_.task();
}

void WinChestOpener::OnAnimEvent(const std::string& s) {
    // Other events end here; past this line the chest has opened and its items may appear.
    if (!FollowChestEvent(s, *anim, chestMoveAudio, chestOpenAudio)) return;
    AudioManagerExtension::Play(rewardAppearAudio);
    PopCoin();
}

void WinChestOpener::HideAtStart(Object& item, const BezierCurve& curve) {
    item.SetLocalScale(0);
    item.SetAnchoredPosition(curve.startPoint());
}

Task<> WinChestOpener::PopOut(Ref<Object> item, Ref<BezierCurve> curve, float moveDelay, float scaleDelay) {
    TweenUtils::DOScale(item, popMotion.scaleTD.Delayed(scaleDelay));
    const auto place = [item, curve](float along) { item->SetAnchoredPosition(curve->GetPointAt(along)); };
    // The curve's parameter runs from 0 to 1 whatever value the tween data holds.
    co_await TweenUtils::To(this, place, popMotion.curveTD.StartingAt(0).EndingAt(1).Delayed(moveDelay));
    // Starts only after the landing, since the curve motion also sets the height. Being relative,
    // it swings between the landing height and 22 units from it.
    TweenUtils::DOAnchorPosY(item, popMotion.floatTD).SetRelative().SetLoops(kEndless, LoopType::Yoyo);
}

void WinChestOpener::AllowClaim() {
    canClaim_ = true;
    TweenUtils::DOScale(tapToClaimText, tapToClaimTextShowTD->data);
}

void WinChestOpener::Finish() {
    canClaim_ = false;
    DestroyObject();
    promise_.Resolve(true);
}

void BuildWinChestOpener(WinChestOpener& opener, const std::string& chest, float spread) {
    constexpr float kChestY = -330;
    Object& root = opener.object();
    opener.canvas = root.Get<Canvas>();
    opener.bg = BuildRewardDimmer(root);
    opener.bgShowTD = TweenDataFloat(kRewardDimAlpha, 0.35f);
    opener.button = kit::MakeTapArea(opener.bg->object());

    const ChestShow show = BuildChestShow(root, chest, kChestY);
    opener.chestIcon = show.icon;
    opener.anim = show.animator;
    opener.animEventEmitter = show.events;
    opener.chestMoveAudio = LoadClip("ui/whoosh");
    opener.chestOpenAudio = LoadClip("rewards/chest_open");
    opener.rewardAppearAudio = LoadClip("rewards/appear");
    opener.rewardTitle = kit::BouncingTitle(root, "Title", At(0, 670));
    opener.tapToClaimText = BuildTapHint(root, "tap_to_claim");

    const auto curveTo = [&root](Vec2 end) {
        // The middle point lies 300 above the landing, so an item shoots up steeply before it
        // drifts outwards. With a spread of 210 the right curve runs from (0, -270) by (42, 530)
        // to (210, 230).
        return root.AddChild("Curve").Add<BezierCurve>(Vec2{0, kChestY + 60}, Vec2{end.x * 0.2f, end.y + 300}, end);
    };
    opener.curveLeft = curveTo({-spread, 230});
    opener.curveCenter = curveTo({0, 270});
    opener.curveRight = curveTo({spread, 230});
    opener.popMotion = {.curveTD = TweenDataFloat(1, 0.6f, Ease::OutCubic),
                        .scaleTD = TweenDataFloat(1, 0.5f, Ease::OutBack),
                        .floatTD = TweenDataFloat(22, 1.1f, Ease::InOutSine)};
}

}  // namespace kio
