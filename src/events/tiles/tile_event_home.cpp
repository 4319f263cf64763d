/*
 * Plays a tile event on the home screen: won tiles fly onto the bar, the bar fills tier by tier
 * and the rewards of paid tiers are presented. Open waits for the flying count, then DoBarFx takes
 * one step at a time from MoveTilesOntoBar and animates the bar to it. A tier paid alone goes
 * through the claim panel, whose promise DoBarFx awaits; tiers paid together gather in
 * rewardsToGive for one screen at the end. Apart from that, a one-second tick compares the bar's
 * visibility with the event's state, and shows the bar or raises the event's end.
 */
#include "events/tiles/tile_event_home.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/bezier_curve.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "data/user/levels/level_kind_data.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "home/rewards/presenters/reward_stage.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/buttons/juicy_button.h"
#include "ui/effects/floating_amount.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/text_effects/text_bounce.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

/// A bow from `from` to `to`, bulging to the side of the screen's middle.
BezierCurvePure Flight(Vec2 from, Vec2 to) {
    // A target to the right pushes the control point 2 units left of the middle, any other target
    // 2 units right, and both lift it by 1.5. From (0, 0) to (4, 2) the middle is (2, 1) and the
    // control point (0, 2.5).
    const Vec2 middle = (from + to) * 0.5f;
    const Vec2 control{middle.x + (to.x > from.x ? -1.f : 1.f) * 2.f, middle.y + 1.5f};
    BezierCurvePure curve;
    // The end stands twice, so that as a cubic curve the path loses its speed towards the target
    // instead of hitting it at full pace.
    curve.points = {{from, control, to, to}};
    return curve;
}

// Tweens a number from 0 to 1 and looks up the curve's point for it. Backwards reads the same
// curve from its end: at 0.25 the target stands where the forward run is at 0.75. The curve knows
// only x and y, so the depth is read once at the start and kept throughout.
Task<> MoveAlong(Ref<Object> target, BezierCurvePure curve, TweenDataFloat motion, bool backwards = false) {
    const float z = target->position().z;
    const auto place = [target, curve, z, backwards](float along) {
        const Vec2 point = curve.GetPointAt(backwards ? 1 - along : along);
        target->SetPosition({point.x, point.y, z});
    };
    // Only the duration and the ease of `motion` count here; its own end value is ignored, since
    // the path has to end at 1.
    co_await TweenUtils::To(target, place, TweenDataFloat(1, motion.dur, motion.ease).StartingAt(0));
}

}  // namespace

// Flying counter

Task<> PearlTileMovingToBar::Init(int amount, Ref<Object> target) {
    const bool isDouble = UserRewardMultiplierData::wasDoubleRewardsEnabled;
    // The amount is the doubled total already, so the first number is its half, rounded up: 7
    // shows as +4 and then as +7.
    amountText->SetText("+" + std::to_string(isDouble ? (amount + 1) / 2 : amount));
    AudioManagerExtension::Play(appearAudio);
    object().SetPosition({0, 0, 0});
    object().SetLocalScale(0);
    co_await TweenUtils::DOScale(Ref<Object>(object()), appearTD);

    if (isDouble) {
        // The icon hangs on the parent, beside the count, and is awaited, so the full amount
        // replaces the half only once its effect is over.
        const auto fx = Instantiate(BuildDoubleRewardIcon, *object().parent());
        fx->object().SetPosition(amountText->object().position());
        co_await fx->Play(true);
        amountText->SetGradient(TextGradient{Color::Hex(0xFFF8C9), Color::Hex(0xFFBE2E)});
        amountText->SetFontSize(amountText->fontSize() * 1.25f);
        amountText->SetText("+" + std::to_string(amount));
    }

    co_await Wait(this, moveDelay);
    // Both places are read after the wait and only once. Should the target move during the flight,
    // the count still lands where the target was.
    const Vec3 from = object().position();
    const Vec3 to = target->position();
    if (trail) trail->Play();
    // Not awaited: it shares the flight's duration and ease, so the shrinking ends together with
    // the landing.
    TweenUtils::DOScale(Ref<Object>(object()), TweenDataFloat(0.6f, moveTD.dur, moveTD.ease));
    co_await MoveAlong(object(), Flight({from.x, from.y}, {to.x, to.y}), moveTD);

    amountText->object().SetActive(false);
    // What follows is hung on the parent, because this object is destroyed at the end and would
    // take its children with it in the middle of their effects.
    Object& parent = *object().parent();
    if (trail) {
        // Left behind, it fades out on its own.
        trail->Stop();
        trail->object().SetParent(parent);
    }
    AudioManagerExtension::Play(reachAudio);
    const Ref<Image> glow = kit::Glow(parent, Centered().Sized(260));
    glow->object().SetPosition(to);
    glow->object().SetLocalScale(0.3f);
    TweenUtils::DOScale(Ref<Object>(glow->object()), TweenDataFloat(1.3f, 0.4f));
    TweenUtils::DOColorAlpha(Ref<Drawable>(glow), TweenDataFloat(0, 0.45f));
    // Half a second outlasts both the growing (0.4) and the fading (0.45), so neither tween loses
    // its object while it runs.
    glow->object().Destroy(0.5f);
    const Ref<Object> burst = Instantiate(BuildSparkleBurst, parent);
    burst->SetPosition(to);
    burst->Destroy(1.5f);
    // The bar's tile gives a little jump as the count arrives.
    TweenUtils::DOScale(target, TweenDataFloat(1, 0.3f, Ease::OutBack).StartingAt(1.25f));
    // This has to stay the last step, as no member may be touched after it.
    object().DestroyNow();
}

// Claim panel

void Menu_GoldenTileRewardClaimPanel::Start() { button->onClick.Add(this, &Menu_GoldenTileRewardClaimPanel::OnPress); }

// Sets up the panel and returns the promise's task at once, while the flight to the middle runs on
// unawaited. The task completes only when OnPress resolves the promise, so the caller waits for a
// tap or the back key.
Task<bool> Menu_GoldenTileRewardClaimPanel::GiveReward(Ref<Object> barIcon, RewardDelivery reward,
                                                       std::optional<Reward> nextReward) {
    Popup::BringToFront(*canvas);
    Services::backButtonManager->Listen(this);
    barIcon_ = barIcon;
    nextReward_ = nextReward;
    promise_ = Promise<bool>(this);
    object().SetActive(true);
    rewardTitle2->object().SetLocalScale(1);
    // The hint and the rays stay at zero until MoveToCenter grows them, so nothing asks for a tap
    // while taps are still ignored.
    claimText->SetLocalScale(0);
    rays->SetLocalScale(0);

    instantiatedReward_ = InstantiateRewardVisual(*rewardCenter, std::move(reward));
    Object& icon = instantiatedReward_->object();
    const float centreScale = icon.localScale().x;
    icon.SetPosition(barIcon->position());
    // Starts the icon as wide as the one on the bar. With a bar icon 0.5 wide and a new icon 1.5
    // wide at scale 1, the start scale is a third. The width is measured at the centre scale, so
    // that scale must not change before this, and the width must not be zero.
    icon.SetLocalScale(barIcon->worldRect().width / icon.worldRect().width * centreScale);

    TweenUtils::DOColorAlpha(Ref<Drawable>(bg), bgShowTD);
    // Grows during the flight over the same duration, to 1.4 times the icon's own scale.
    TweenUtils::DOScale(Ref<Object>(icon), TweenDataFloat(centreScale * 1.4f, rewardToCenterTD.dur, Ease::OutBack));
    AudioManagerExtension::Play(rewardMoveAudio);
    const Vec3 from = icon.position();
    const Vec3 to = rewardCenter->position();
    MoveToCenter(icon, from, to);
    return promise_.task();
}

Task<> Menu_GoldenTileRewardClaimPanel::MoveToCenter(Ref<Object> icon, Vec3 from, Vec3 to) {
    co_await MoveAlong(icon, Flight({from.x, from.y}, {to.x, to.y}), rewardToCenterTD);
    AudioManagerExtension::Play(rewardAppearAudio);
    rewardTitle2->Bounce(Strings::Get("reward"));
    // Tagged, so that a tap as they start stops them before they undo the hiding.
    TweenUtils::DOScale(rays, TweenDataFloat(1, 0.4f, Ease::OutBack)).SetTag(this);
    TweenUtils::DOScale(claimText, TweenDataFloat(1, 0.3f, Ease::OutBack)).SetTag(this);
    // Only from here does a press count; OnPress drops those that come during the flight.
    canClose_ = true;
}

Task<> Menu_GoldenTileRewardClaimPanel::OnPress() {
    // The button and the back key both end here. Taking the flag lets one press through, so a
    // second one can neither start the closing again nor resolve the promise twice.
    if (!std::exchange(canClose_, false)) co_return;
    Tweens::Kill(this);
    TweenUtils::DOColorAlpha(Ref<Drawable>(bg), bgHideTD);
    TweenUtils::DOScale(Ref<Object>(rewardTitle2->object()), TweenDataFloat(0, 0.25f));
    TweenUtils::DOScale(claimText, TweenDataFloat(0, 0.25f));
    TweenUtils::DOScale(rays, TweenDataFloat(0, 0.25f));
    // Longer than the hiding tweens above, 0.3 for the background by default and 0.25 for the
    // rest, so the reward stands alone before it leaves.
    co_await Wait(this, 0.5f);
    // Awaited before the next reward is built, because both use the same centre.
    co_await instantiatedReward_->TurnIntoReward(0);

    // Without a next reward, or without an icon to fly to, the panel closes right away.
    if (nextReward_ && barIcon_) {
        const Ref<ChestRewardVisual> next = InstantiateRewardVisual(*rewardCenter, *nextReward_);
        const Ref<Object> icon = next->object();
        const float centreScale = icon->localScale().x;
        // Measured before the icon is scaled to 0 below, since a width of zero would leave nothing
        // to divide by.
        const float barScale = barIcon_->worldRect().width / icon->worldRect().width * centreScale;
        icon->SetLocalScale(0);
        AudioManagerExtension::Play(rewardAppearAudio);
        co_await TweenUtils::DOScale(icon, rewardShowAgainScaleTD);
        TweenUtils::DOScale(icon, TweenDataFloat(barScale, rewardToCenterTD.dur, rewardToCenterTD.ease));
        // The flight is laid from the bar to the centre although the icon travels the other way.
        // Run backwards, it leaves the centre and follows the same bow that brought the first
        // reward in.
        const Vec3 from = barIcon_->position();
        const Vec3 to = icon->position();
        co_await MoveAlong(icon, Flight({from.x, from.y}, {to.x, to.y}), rewardToCenterTD, true);
        AudioManagerExtension::Play(newRewardSnapAudio);
    }
    // Resolved before the panel is destroyed, as the promise is its member. The icon that flew
    // back belongs to the panel and goes with it; DoBarFx then calls the bar's Init, which builds
    // the bar's own.
    promise_.Resolve(true);
    object().Destroy();
}

// Manager

void Home_TileEventManager::Start() {
    // OnEnable does nothing before this flag is set, because the builder assigns the entry only
    // after adding the component. Start therefore runs it once by hand.
    started_ = true;
    OnEnable();
}

void Home_TileEventManager::OnEnable() {
    if (!started_) return;
    SetShown(entry->progress().eventData.isActive());
    entry->progress().eventData.OnEventEnded.Add(this, &Home_TileEventManager::HideBar);
    if (!std::exchange(listening_, true)) Services::timer->OneSecond.Add(this, &Home_TileEventManager::Tick);
    Tick();
}

void Home_TileEventManager::OnDisable() {
    // Disabled before Start, the manager has subscribed to nothing yet.
    if (!started_) return;
    entry->progress().eventData.OnEventEnded.Remove(this, &Home_TileEventManager::HideBar);
    if (std::exchange(listening_, false)) Services::timer->OneSecond.Remove(this, &Home_TileEventManager::Tick);
}

// Switches only the bar's object. The manager is a separate object and keeps ticking while the bar
// is hidden, which lets it show the bar again.
void Home_TileEventManager::SetShown(bool shown) { progressBar->object().SetActive(shown); }

void Home_TileEventManager::HideBar() { SetShown(false); }

// The end is raised once, as the shown bar finds its week over; a week that opens while home is in view shows it.
void Home_TileEventManager::Tick() {
    const bool active = entry->progress().eventData.isActive();
    const bool shown = progressBar->object().activeSelf();
    if (active == shown) return;
    if (active) {
        SetShown(true);
        progressBar->Init();
        return;
    }
    // HideBar listens to this event, so the call itself hides the bar. On the next tick the two
    // flags agree, and the end is not raised every second.
    entry->progress().eventData.OnEventEnded();
}

Task<> Home_TileEventManager::Open() {
    TileCollectionProgress& progress = entry->progress();
    // Nothing plays when the event is over, no tiles are waiting or every tier is paid.
    if (!progress.eventData.isActive() || progress.tilesToAdd <= 0 || entry->allPaid()) co_return;
    {
        std::optional<BlockInput> block;
        // Input is blocked during the count's flight only when rewards will follow. The block ends
        // with this scope, and DoBarFx sets its own blocks afterwards.
        if (progress.HasRewardsToGive()) block.emplace();
        const auto counter = movingPrefab.Instantiate(*fxParent);
        co_await counter->Init(progress.tilesToAdd, progressBar->tileTarget);
    }
    // Drops what an earlier visit gathered but never got to show.
    rewardsToGive.clear();
    co_await DoBarFx();
}

Task<> Home_TileEventManager::DoBarFx() {
    while (const std::optional<TileStep> step = MoveTilesOntoBar(*entry)) {
        // A step that pays no tier means that the tiles ran out within one: the bar moves to its
        // value and the loop ends.
        if (step->paidTier < 0) {
            co_await progressBar->Bar()->ChangeValue(step->barTo);
            break;
        }
        {
            // The block covers only the filling. It must be gone before the claim panel opens,
            // because the panel waits for a tap.
            const BlockInput block;
            co_await progressBar->Bar()->ChangeValue(step->barTo);
        }
        // A tier may be paid without a reward; the bar then just moves on to the next one.
        if (!step->paid) {
            progressBar->Init();
            continue;
        }
        // Gathers when more rewards are to come or some are gathered already. Of three tiers
        // reached together, the first two meet the second condition and the last one the first, so
        // all three share one screen. A single tier meets neither and gets the claim panel.
        if (!rewardsToGive.empty() || entry->progress().HasRewardsToGive()) {
            rewardsToGive.push_back(*step->paid);
            progressBar->Init();
            // Has to follow Init, as it scales up the icon that Init has just built.
            if (!entry->allPaid()) progressBar->SetNextRewardSmooth();
            continue;
        }
        // The reward that the bar goes on to show flies back to it, unless the table has nothing past this tier.
        const std::optional<Reward> next =
            entry->progress().index < Utils::Count(entry->rules().rewards) ? entry->shownReward() : std::nullopt;
        const Ref<Object> barIcon = progressBar->InstantiatedRewardVisual()
                                        ? Ref<Object>(progressBar->InstantiatedRewardVisual()->object())
                                        : progressBar->rewardParent;
        // Hidden because the panel's copy starts from the same spot; the icon is still needed for
        // its place and width.
        barIcon->SetActive(false);
        co_await claimPanelPrefab.Instantiate()->GiveReward(barIcon, *step->paid, next);
        progressBar->Init();
    }
    // The list is emptied as it is handed over, so a later visit cannot show the same rewards
    // again.
    if (!rewardsToGive.empty()) co_await Services::rewardManager->ShowFullScreen(std::exchange(rewardsToGive, {}));
}

// Builders

Ref<PearlTileMovingToBar> BuildTileMovingToBar(Object& parent, const TileEventEntry& entry) {
    Object& root = parent.AddChild(entry.name + "MovingToBar", Centered().Sized(220));
    const auto view = root.Add<PearlTileMovingToBar>();
    kit::Rays(root, Centered().Sized(380));
    view->tile = kit::Picture(root, "Tile", entry.tileIcon, Centered().Sized(170))->object();
    view->amountText = kit::TextLabel(root, "Amount", TextStyle::Number, AtBottom(-6).Sized(220, 80), "");
    kit::Resized(view->amountText, 64);
    // Sparkles come by distance travelled and stay in world space, so they mark the path flown.
    // Init starts them with the flight; once stopped and moved to the parent, the system removes
    // itself when its last sparkle is gone.
    view->trail = root.AddChild("Trail").Add<ParticleSystem>(ParticleEffect{.looping = true,
                                                                            .playOnEnable = false,
                                                                            .rateOverDistance = 0.06f,
                                                                            .shape = EmitterShape::Circle(40),
                                                                            .space = ParticleSpace::World,
                                                                            .sprites = {LoadSprite("fx/sparkle")},
                                                                            .colors = {kWhite, entry.sparkle},
                                                                            .lifetime = {0.3f, 0.6f},
                                                                            .speed = {10, 80},
                                                                            .size = {30, 64},
                                                                            .rotation = {0, 360},
                                                                            .spin = {-180, 180},
                                                                            .sizeOverLife = {{0.3f, 1}, {1, 0}},
                                                                            .destroyWhenDone = true});
    view->appearAudio = LoadClip("ui/pop");
    view->reachAudio = LoadClip("rewards/appear");
    return view;
}

Ref<Menu_GoldenTileRewardClaimPanel> BuildTileRewardClaimPanel(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "GoldenTileRewardClaimPanel", {SortingLayer::Popup, 0});
    const auto panel = root.Add<Menu_GoldenTileRewardClaimPanel>();
    panel->canvas = root.Get<Canvas>();
    panel->bg = BuildRewardDimmer(root);
    // The button lies on the dimmer, so a tap need not hit the reward itself.
    panel->button = kit::MakeButton(panel->bg->object());
    panel->rays = kit::Rays(root, At(0, 60).Sized(900))->object();
    panel->rewardCenter = root.AddChild("RewardCenter", At(0, 60).Sized(ChestRewardVisual::kSize));
    panel->rewardTitle2 = kit::BouncingTitle(root, "Title", At(0, 520));
    panel->claimText = BuildTapHint(root, "tap_to_claim");
    panel->rewardMoveAudio = LoadClip("ui/whoosh");
    panel->rewardAppearAudio = LoadClip("rewards/appear");
    panel->newRewardSnapAudio = LoadClip("ui/pop");
    return panel;
}

TileEventHomeEntry BuildTileEventHomeEntry(const TileEventEntry& entry, Object& parent, Placement placement,
                                           Object& openers) {
    const Ref<TileEventBar> bar = BuildTileEventBar(parent, entry, placement);
    const auto manager = openers.AddChild("Home_" + entry.name + "Manager").Add<Home_TileEventManager>();
    // The manager keeps the entry's address, and the prefab below captures it by reference, so the
    // entry must outlive both.
    manager->entry = &entry;
    manager->progressBar = bar;
    manager->fxParent = parent;
    manager->movingPrefab = [&entry](Object& p) { return BuildTileMovingToBar(p, entry); };
    manager->claimPanelPrefab = [](Object& p) { return BuildTileRewardClaimPanel(p); };
    return {manager, bar};
}

}  // namespace kio
