/*
 * Flies reward icons to their place on the home screen, or lets the amount float up where there is
 * no target. FindTarget makes that choice for the quick, home and turn-into ways of giving. An
 * icon with a target is moved under the target's parent, flown there and destroyed. Its delivery
 * lands on arrival, so the panels count the amount only then. Subclasses name the target and its
 * bounce, and may add effects around the move.
 */
#include "home/rewards/visuals/moving_reward_visuals.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "engine/canvas/canvas.h"
#include "home/buttons/play_button.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/panels/currency_panels.h"
#include "home/panels/life_panel.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/reward_looks.h"
#include "home/tabs/tab_controller.h"
#include "ui/effects/spawn.h"
#include "ui/popups/giving_way.h"
#include "ui/widgets/tabs.h"

namespace kio {
namespace {

using Menu = MenuServiceLocator;

bool IsTabFocused(TabController::Tab tab) {
    return Menu::instance && Menu::menuManager()->IsFocused() && Menu::tabController()->curTab() == tab;
}

}  // namespace

bool IsHomeTabFocused() { return IsTabFocused(TabController::Tab::home); }

Task<> PopUpReward(Object& icon, const ChestRewardMovingToTargetSO& motion) {
    AudioManagerExtension::Play(motion.centerAppearAudio);
    // The burst takes over the icon's index among its siblings, which puts it just before the icon
    // and so behind it.
    SpawnAt(motion.centerScaleUpFxPrefab, *icon.parent(), icon.position())->SetSiblingIndex(icon.siblingIndex());
    return TweenUtils::DOScale(icon, motion.scaleTD);
}

Ref<Object> ChestRewardVisual_MovingToTarget::GetTargetTransform() const {
    return IsHomeTabFocused() ? GetTargetTransformHome() : nullptr;
}

Ref<Object> ChestRewardVisual_MovingToTarget::GetTargetParent() const { return Menu::homeCanvas(); }

// With needsFocus the subclass decides whether its target is in view. Without it, a home target
// counts unless it has given way to a popup. No parent means no flight, because the icon is moved
// under it first.
Ref<Object> ChestRewardVisual_MovingToTarget::FindTarget(bool needsFocus) const {
    if (!Menu::instance || !GetTargetParent()) return {};
    if (needsFocus) return GetTargetTransform();
    // Without the focus, a popup may lie over the counter, which has given way to it: the amount floats up instead.
    Ref<Object> target = GetTargetTransformHome();
    return target && !GivesWayToPopups::Hides(*target) ? target : nullptr;
}

Task<> ChestRewardVisual_MovingToTarget::GiveHomeRewardInternal() { return AppearAndFly(FindTarget(false)); }

Task<> ChestRewardVisual_MovingToTarget::GiveQuickRewardInternal() { return AppearAndFly(FindTarget(true)); }

Task<> ChestRewardVisual_MovingToTarget::TurnIntoRewardInternal() {
    // The target is looked up after the caller's delay, just as the icon is about to leave.
    if (const Ref<Object> target = FindTarget(true)) {
        object().SetParent(*GetTargetParent());
        co_await Fly(target);
    } else {
        co_await ShrinkAway();
        co_await FloatUp();
    }
}

Task<> ChestRewardVisual_MovingToTarget::AppearAndFly(Ref<Object> target) {
    if (!target) co_return co_await FloatUp();
    object().SetParent(*GetTargetParent());
    co_await PopUpReward(object(), movingToTargetSO);
    co_await Fly(target);
}

Task<> ChestRewardVisual_MovingToTarget::Fly(Ref<Object> target) {
    AudioManagerExtension::Play(movingToTargetSO.startToMoveAudio);
    PlayReachAudio();
    BeforeMovingToTarget();
    // The end point is in the parent's local space, so the icon must have its final parent by now.
    // It is worked out once: a target that moves during the flight is not followed.
    const Vec2 end = object().parent()->ToLocal(target->position().xy());
    // This is not awaited: the scaling runs beside the move, which alone decides when the icon has
    // arrived.
    TweenUtils::DOScale(object(), movingToTargetSO.moveScaleTD).SetTag(this);
    co_await TweenUtils::DOLocalMove(object(), movingToTargetSO.moveTD.EndingAt(end)).SetTag(this);
    AfterMovingToTarget();
    // The target may be gone after the flight. The bounce is then skipped, but the delivery still
    // lands, and explicitly so, since other copies of it may outlive this icon.
    if (target) BounceTargetTransform(*target);
    delivery().Land();
    DestroyObject();
}

Task<> ChestRewardVisual_MovingToTarget::FloatUp() {
    object().SetLocalScale(0);
    co_await GiveFloatingRewardInternal();
    DestroyObject();
}

void ChestRewardVisual_MovingToTarget::PlayReachAudio() const {
    AudioManagerExtension::PlayDelayed(movingToTargetSO.reachTargetAudio, movingToTargetSO.moveTD.dur);
}

void ChestRewardVisual_ToTopPanel::BounceTargetTransform(Object& target) {
    const ChestRewardTopPanelSO& bounce = chestRewardTopPanelData;
    TweenUtils::DOScale(SpawnAt(bounce.glowPrefab, *object().parent(), target.position()), bounce.glowScaleTD);
    SpawnAt(bounce.glowPSPrefab, *object().parent(), target.position());
    // Finishes a bounce still running from an earlier icon, so that the new one does not start
    // from a half-swollen panel.
    Tweens::Complete(target);
    TweenUtils::DOScale(target, bounce.panelScaleTD).SetTag(target);
    Services::audioManager->Vibrate();
}

Ref<Object> ChestRewardVisual_ToLifePanel::GetTargetTransformHome() const {
    return Menu::lifePanel() ? Menu::lifePanel()->icon : nullptr;
}

Ref<Object> ChestRewardVisual_ToLotusPanel::GetTargetTransformHome() const {
    return Menu::lotusPanel() ? Menu::lotusPanel()->icon : nullptr;
}

void ChestRewardVisual_ToLotusPanel::PlayReachAudio() const {
    // With a move of 1 second and the default 0.7, the sound starts after 0.3. A move of 0.5 would
    // give a negative delay, so it starts at once.
    AudioManagerExtension::PlayDelayed(movingToTargetSO.reachTargetAudio,
                                       std::max(0.f, movingToTargetSO.moveTD.dur - reachAudioNegativeDelay));
}

void ChestRewardVisual_ToLotusPanel::BeforeMovingToTarget() {
    tailFx_ = tailFxPrefab.Instantiate(object());
    tailFx_->SetAsFirstSibling();
}

void ChestRewardVisual_ToLotusPanel::AfterMovingToTarget() {
    // Fly destroys the icon soon after this, and its children with it. On the manager's canvas the
    // trail outlives the icon.
    if (tailFx_) tailFx_->SetParent(Services::rewardManager->canvas->object());
}

Ref<Object> ChestRewardVisualTicket::GetTargetTransform() const {
    const bool showsChallenges =
        IsTabFocused(TabController::Tab::events) && Menu::tabEvents() && Menu::tabEvents()->currentTab() == 0;
    return showsChallenges && Menu::ticketPanel() ? Ref<Object>(Menu::ticketPanel()->object()) : nullptr;
}

Ref<Object> ChestRewardVisualTicket::GetTargetParent() const { return Menu::arcadeTab(); }

Ref<Object> ChestRewardVisual_ToPlayButton::GetTargetTransformHome() const {
    return Menu::playButton() ? Ref<Object>(Menu::playButton()->object()) : nullptr;
}

void ChestRewardVisual_ToPlayButton::BounceTargetTransform(Object& /*target*/) { Menu::playButton()->Bounce(); }

Ref<ChestRewardVisual> ChestRewardVisual_Tile::Init(int value) {
    // The base Init is not called, so value() stays 0 and the amount parts are left as they were
    // built. Nothing is credited from that 0, because HasContent is false.
    ShowSpriteAt(*tileRenderer, *tiles, value);
    return this;
}

}  // namespace kio
