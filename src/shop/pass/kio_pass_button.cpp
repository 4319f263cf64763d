/*
 * Keeps the season pass button on the home screen in step with the player's record and plays newly
 * earned badges into its ring. The button keeps its own shown stage and badge count, which Init
 * reads from the record and IncreaseBar pushes forward once the badges have flown in. Badges that
 * stay inside the stage are written to the record straight away, while a stage reached is left
 * pending so that the manager's Open finds it and brings up the panel. When a panel is destroyed
 * its popupClosed event runs Init again, which brings ring and mark back to what the record says.
 */
#include "shop/pass/kio_pass_button.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/geometry.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "shop/pass/kio_pass_panel.h"
#include "shop/pass/kio_pass_stages.h"
#include "ui/images/image_helpers.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

using KioPassStages::Progress;

}  // namespace

bool Home_KioPassButton::HasAnyClaimableRewards(int curIndex) { return Progress().HasAnyClaimableRewards(curIndex); }

bool Home_KioPassButton::IsClaimable(int index, int curIndex, bool isFree) {
    return Progress().IsClaimable(index, curIndex, isFree);
}

// With the season off the button hides before it subscribes to anything, so no timer tick or click
// reaches it afterwards.
void Home_KioPassButton::Start() {
    if (!KioPassStages::IsOn()) {
        Close();
        return;
    }
    if (sorter) sorter->Sort(false);
    Services::timer->OneSecond.Add(this, &Home_KioPassButton::UpdateTimeText);
    // Called once by hand, as the label would otherwise wait for the first tick of the timer.
    UpdateTimeText();
    button->onClick.Add(this, &Home_KioPassButton::OnClick);
    Progress().OnEventReset.Add(this, &Home_KioPassButton::Close);
    Init();
    // The event is static, so any panel that goes away refreshes the button, whoever opened it.
    // The panel may have moved pending badges into the record by then.
    Home_KioPassPanel::popupClosed.Add(this, &Home_KioPassButton::Init);
}

// The object is switched off, not destroyed, and this has to come before the sort, or the column
// would still count the button and leave its gap open.
void Home_KioPassButton::Close() {
    object().SetActive(false);
    if (sorter) sorter->Sort(false);
}

// Reads the stage without the pending badges, so the ring starts where IncreaseBar will pick it
// up.
void Home_KioPassButton::Init() {
    const auto [index, progress] = Progress().GetIndexAndProgress(false);
    curIndex = index;
    curProgress = progress;
    const bool complete = UserKioPassProgressV2::AreAllStagesCompleted(curIndex);
    // Choosing between both sprites also takes back the full ring that IncreaseBarAnim leaves
    // behind after a stage has filled.
    bar->image->SetSprite(complete ? barCompletedSprite : barNormalSprite);
    SetFill(KioPassStages::Fill(curIndex, curProgress));
    exclamationMark->SetActive(HasAnyClaimableRewards(curIndex));
}

void Home_KioPassButton::SetFill(float fill) { bar->SetFillAmount(fill); }

void Home_KioPassButton::UpdateTimeText() { Strings::SetTextViaText(timeField, KioPassStages::TimeLeftText()); }

void Home_KioPassButton::OnClick() { kioPassPanelPrefab.Instantiate()->Open(); }

// Both ends of the animation are worked out before the first await. The shown stage changes at the
// very end, because the target is measured against the old one.
Task<> Home_KioPassButton::IncreaseBar() {
    UserKioPassProgressV2& pass = Progress();
    const int pending = pass.GetProgressToAdd();
    if (pending == 0 || UserKioPassProgressV2::AreAllStagesCompleted(curIndex)) co_return;

    const auto [index, progress] = pass.GetFinalIndexAndProgress();
    // A stage reached fills the ring to the brim and no further: going from stage 3 to stage 4
    // gives 1, whatever is left over for stage 4. Staying in stage 3 gives that stage's own share.
    const float target = index > curIndex ? 1 : KioPassStages::Fill(curIndex, progress);
    const Ref<HomeButtonRewardFx> fx = rewardFxPrefab.Instantiate(object());
    const int icons = std::min(fx->maxIconInstanceCount, pending);
    // The ring grows for as long as the icons keep coming, which is the number of gaps between
    // them. Five icons 0.1 s apart give 0.4 s, and a single icon gives 0.
    const float duration = static_cast<float>(icons - 1) * fx->iconAppearDelayBetween;
    co_await fx->Init(pending, UserRewardMultiplierData::wasDoubleRewardsEnabled, icon);
    co_await IncreaseBarAnim(target, duration);

    // A stage reached is the panel's to show, and it moves these badges in when it has.
    if (index == curIndex) pass.ApplyProgressToAdd();
    // Taken over even when the stage changed and the record was left alone, so the button can be
    // ahead of the record until the next Init.
    curIndex = index;
    curProgress = progress;
}

Task<> Home_KioPassButton::IncreaseBarAnim(float targetFillAmount, float barIncreaseDur) {
    co_await TweenUtils::To(
        this, &Home_KioPassButton::SetFill,
        barIncreaseTD.StartingAt(bar->fillAmount()).EndingAt(targetFillAmount).Lasting(barIncreaseDur))
        .SetTag(this);
    // Exactly 1 means a stage was completed, since IncreaseBar passes 1 for that case; anything
    // less ends without the celebration.
    if (targetFillAmount < 1) co_return;

    const float swell = buttonCompleteScaleTD.dur;
    const AudioClip endAudio = barCompleteEndAudio;
    // Neither wait is awaited, so both run beside the swell below. With a swell of 0.6 s the sound
    // starts at 0.2 s and the sparkle and full ring follow at 0.4 s. The max keeps the delay from
    // going negative when the swell is shorter than 0.3 s.
    WaitAndDoUtil::WaitAndDo(this, std::max(swell * 2 / 3 - 0.2f, 0.f),
                             [endAudio] { AudioManagerExtension::Play(endAudio); });
    WaitAndDoUtil::WaitAndDo(this, swell * 2 / 3, [this] {
        barCompletePS.Instantiate(*icon);
        bar->image->SetSprite(barCompletedSprite);
    });
    AudioManagerExtension::Play(barCompleteStartAudio);
    co_await TweenUtils::DOScale(icon, buttonCompleteScaleTD).SetTag(this);
}

// Turns the tip's place by the same share as the ring: a fill of 0.25 gives -90 degrees, which
// carries (0, 80) round to (80, 0), the three o'clock position. Reading the fill each frame keeps
// it on the end of the ring during tweens too.
void Home_KioPassBarTip::LateUpdate() {
    // The ring fills clockwise from the top.
    const float angle = -360 * bar->fillAmount();
    object().SetAnchoredPosition(Utils::Rotate({0, yOffset}, angle));
    object().SetLocalRotation(angle);
}

// Asks for the stage the button shows, not the recorded one, which matches the check at the top of
// IncreaseBar.
bool HomeButtonRewardCalculator_KioPass::ShouldPlay() {
    return object().activeInHierarchy() && KioPassStages::IsOn() && Progress().GetProgressToAdd() > 0 &&
           !UserKioPassProgressV2::AreAllStagesCompleted(kioPassButton->curIndex);
}

Task<> HomeButtonRewardCalculator_KioPass::Play() { return kioPassButton->IncreaseBar(); }

void HomeButtonRewardCalculator_KioPass::ResetData() { Progress().ApplyProgressToAdd(); }

Task<> Home_KioPassManager::Open() {
    if (!KioPassStages::IsOn()) co_return;
    UserKioPassProgressV2& pass = Progress();
    // Has to run before the stages are compared, or a new month would be judged by last month's
    // badges.
    pass.ResetDataOnNextMonth();
    // Once the player has been guided, the panel opens just for a stage change: recorded stage 3
    // with pending badges leading to 4 opens it, leading to 3 does not.
    if (pass.GetCurIndex() >= pass.GetFinalIndexAndProgress().index && pass.guided) co_return;
    pass.guided = true;
    co_await kioPassPanelPrefab.Instantiate()->IncreaseBarAndWaitForClose();
}

Ref<Home_KioPassButton> BuildKioPassButton(VerticalSorter& column) {
    constexpr float kRing = 186;
    const auto button =
        kit::RoundButton(column.object(), "KioPassButton", ButtonLook::Gold, "pass/emblem", Centered().Sized(160, 170));
    Object& root = button->object();
    const auto view = root.Add<Home_KioPassButton>();
    view->button = button;
    view->sorter = column;
    view->kioPassPanelPrefab = BuildKioPassPanel;

    Object& ring = root.AddChild("Ring", At(0, 10).Sized(kRing));
    // The ring is added after the button's own children and would cover the emblem if it were not
    // moved behind them.
    ring.SetAsFirstSibling();
    kit::Picture(ring, "Back", "pass/ring_back", Fill());
    const auto fill = kit::Picture(ring, "Fill", "pass/ring", Fill());
    fill->SetFill({.method = FillMethod::Radial, .origin = FillOrigin::Top, .clockwise = true});
    view->bar = fill->object().Add<ImageFillMinMax>();
    view->barNormalSprite = LoadSprite("pass/ring");
    view->barCompletedSprite = LoadSprite("pass/ring_full");
    const auto tip =
        kit::Picture(ring, "Tip", "pass/ring_tip", Centered().Sized(40))->object().Add<Home_KioPassBarTip>();
    tip->bar = view->bar;
    // Half the ring less 13, so 93 - 13 = 80 from the centre. It has to follow kRing if the ring
    // is resized.
    tip->yOffset = kRing / 2 - 13;

    view->icon = root.Find("Icon");
    view->icon->Place(At(0, 12).Sized(112));
    view->barCompletePS = BuildSparkleBurst;
    view->rewardFxPrefab = [](Object& parent) { return BuildHomeButtonRewardFx(parent, "flow/badge"); };
    view->barCompleteStartAudio = LoadClip("ui/bar_fill");
    view->barCompleteEndAudio = LoadClip("rewards/sparkle");
    // Just the easing counts in play, as IncreaseBarAnim replaces the start, the end and the
    // duration.
    view->barIncreaseTD = TweenDataFloat(1, 0.4f, Ease::OutQuad);
    view->buttonCompleteScaleTD = TweenDataFloat(1, 0.6f, Ease::OutElastic).StartingAt(1.3f);

    const auto caption = kit::Badge(root, "Time", AtBottom(6).Sized(176, 54), ButtonLook::Blue);
    view->timeField = caption.label;
    const auto mark = kit::ExclamationMark(root, AtTopRight(12, 16));
    view->exclamationMark = mark.root;

    // Sits on the button's own object, so the activeInHierarchy test in ShouldPlay also covers a
    // button that Close has hidden.
    root.Add<HomeButtonRewardCalculator_KioPass>()->kioPassButton = view;
    return view;
}

Ref<Home_KioPassManager> BuildKioPassManager(Object& parent) {
    const auto manager = parent.AddChild("KioPassManager").Add<Home_KioPassManager>();
    manager->kioPassPanelPrefab = BuildKioPassPanel;
    return manager;
}

}  // namespace kio
