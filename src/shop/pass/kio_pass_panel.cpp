/*
 * Runs the season pass screen: builds the rows, shows the current stage in the bar and plays the
 * lock moving down the list when badges reach a new stage. Open shows the recorded stage at rest,
 * while IncreaseBarAndWaitForClose starts from it and animates to where the pending badges lead.
 * Both go through Init, which builds the list a single time and has to come before anything that
 * measures a row. The shown stage in curIndex is set to the destination before the animation,
 * since the lock, the scroll position and the loops over the rows work from it. Pending badges
 * enter the record after their animation has finished.
 */
#include "shop/pass/kio_pass_panel.h"

#include <algorithm>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "data/user/user.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "shop/pass/kio_pass_popup.h"
#include "shop/pass/kio_pass_rows.h"
#include "shop/pass/kio_pass_stages.h"
#include "ui/buttons/button_base.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/scroll/cullers.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/event_info_panel.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

using KioPassStages::Progress;

/// Half the gap between two rows: the lock line runs through its middle.
constexpr float kHalfGap = 8;
/// How far below the top of the view the lock line comes to rest, as a share of the view.
constexpr float kLockLineDepth = 0.42f;

bool AllDone(int index) { return UserKioPassProgressV2::AreAllStagesCompleted(index); }

}  // namespace

void Home_KioPassPanel::Start() {
    Popup::BringToFront(*canvas);
    Services::backButtonManager->Listen(this);
    closeButton->onClick.Add(this, &Home_KioPassPanel::Close);
    infoButton->onClick.Add(this, &Home_KioPassPanel::OpenInfo);
    Progress().OnEventReset.Add(this, &Home_KioPassPanel::Close);
    activateButton->onClick.Add(this, &Home_KioPassPanel::OnActivateClick);
    Services::timer->OneSecond.Add(this, &Home_KioPassPanel::UpdateTimerText);
}

void Home_KioPassPanel::OnEnable() { UpdateTimerText(); }

// Every way of closing ends in destruction, so the news is given here and not in Close. The event
// goes first, so the home button has reread the record before the awaiting opener is told.
void Home_KioPassPanel::OnDestroy() {
    popupClosed();
    promise_.Resolve(true);
}

// Besides writing the time left, the tick closes the panel once the season is over.
void Home_KioPassPanel::UpdateTimerText() {
    if (!object().activeInHierarchy()) return;
    if (!KioPassStages::IsOn()) {
        Close();
        return;
    }
    Strings::SetTextViaText(timeField, KioPassStages::TimeLeftText());
}

void Home_KioPassPanel::Open() {
    object().SetActive(true);
    AudioManagerExtension::Play(openAudio);
    Init();
    // Init already scrolls when it builds the list, but returns early on a later call; this line
    // brings the list back to the current stage in that case too.
    SetContentPos(curIndex);
}

// The promise is replaced before the animation starts, and the animation is not awaited. The task
// returned therefore ends with OnDestroy, not with the last tween.
Task<bool> Home_KioPassPanel::IncreaseBarAndWaitForClose() {
    promise_ = Promise<bool>(this);
    IncreaseBar();
    return promise_.task();
}

void Home_KioPassPanel::Close() { DestroyObject(); }

void Home_KioPassPanel::OnBackButtonPressed() {
    if (!isBlockedInput) Close();
}

void Home_KioPassPanel::OpenInfo() {
    if (!isBlockedInput) infoPanelPrefab.Instantiate()->Open();
}

// The order matters: curIndex is set before the rows are made because they take their locks from
// it, and the lock and scroll position come after PlaceRows because both measure a row that has
// been laid out.
void Home_KioPassPanel::Init() {
    if (std::exchange(isInitialized, true)) return;
    UpdateTimerText();
    const auto [index, progress] = Progress().GetIndexAndProgress(false);
    curIndex = index;
    curProgress = progress;
    InitBar(curIndex, curProgress);
    PlaceRows();
    InitActivateButton();
    PlaceLock(curIndex);
    SetContentPos(curIndex);
}

void Home_KioPassPanel::InitBar(int index, int progress) {
    // Past the last stage there is no next requirement to show, so the bar stays full at the last
    // one. With 30 stages the number rests at 29.
    if (AllDone(index)) {
        const int last = KioPassStages::Required(KioPassStages::Count() - 1);
        indexText->SetText(std::to_string(std::max(KioPassStages::Count() - 1, 0)));
        progressBar->Init(last, last);
        return;
    }
    indexText->SetText(std::to_string(index));
    progressBar->Init(progress, KioPassStages::Required(index));
}

void Home_KioPassPanel::PlaceRows() {
    std::vector<Ref<Object>> culled{titles};
    for (int stage = 0; stage < KioPassStages::Count(); ++stage) {
        const Ref<KioPass_RewardRow> row = rewardRowPrefab.Instantiate(rewardRowsParent->object());
        row->object().name = "Stage" + std::to_string(stage);
        row->Init(stage, this);
        rows.push_back(row);
        culled.push_back(row->object());
    }
    // Added after the stages, so the sorter puts it at the end of the list.
    grandPrizeRow = grandPrizeRowPrefab.Instantiate(rewardRowsParent->object());
    grandPrizeRow->Init(this, frame);
    culled.push_back(grandPrizeRow->object());
    invisibleContentDisabler->ProvideContent(std::move(culled));
    // The rows get their positions here. LockLine reads them right afterwards in Init.
    rewardRowsParent->Sort(false);
}

void Home_KioPassPanel::InitActivateButton() {
    // Types 1 and 2 both count as having the pass, so either one swaps the caption for the tick
    // and stops the taps.
    const bool hasPass = Progress().GetPremiumType() > 0;
    activateButtonText->SetActive(!hasPass);
    activateButtonTick->SetActive(hasPass);
    activateButton->SetInteractable(!hasPass);
}

// Takes the lower edge of the last reached row and goes half a gap further down. For index 2 that
// is rows[1]: with its top at -426 and a height of 290 the line lies at -426 - 290 - 8 = -724.
// There must be at least one row; PlaceLock and GetContentY both check that before calling.
float Home_KioPassPanel::LockLine(int index) const {
    // A season starts with its first stage reached, so there is always a row above the line.
    const int above = std::clamp(index, 1, static_cast<int>(rows.size())) - 1;
    const Object& row = rows[above]->object();
    return row.anchoredPosition().y - row.size().y - kHalfGap;
}

void Home_KioPassPanel::PlaceLock(int index) {
    const bool done = AllDone(index) || rows.empty();
    centerLock->SetActive(!done);
    darkness->object().SetActive(!done);
    darkness2->object().SetActive(!done);
    if (done) return;
    const float line = LockLine(index);
    centerLock->SetAnchoredY(line);
    darkness->object().SetAnchoredY(line);
    // Lowers the top edge of the stretched shade to the line, so it covers the list from there
    // down.
    darkness2->object().SetOffsetMax({0, line});
    // The rows joined the list after these pieces and would draw over them. The lock is raised
    // second to end up above the shade.
    darkness->object().SetAsLastSibling();
    centerLock->SetAsLastSibling();
}

float Home_KioPassPanel::GetContentY(int index) const {
    if (rows.empty()) return 0;
    return -LockLine(index) - scroll->rt->size().y * kLockLineDepth;
}

void Home_KioPassPanel::SetContentPos(int index) { scroll->SetPos(GetContentY(index)); }

Task<> Home_KioPassPanel::IncreaseBar() {
    const auto [index, progress] = Progress().GetIndexAndProgress(false);
    return IncreaseBar(index, progress);
}

Task<> Home_KioPassPanel::IncreaseBar(int lastIndex, int lastProgress) {
    // Makes sure rows and lock stand at the recorded stage before curIndex is moved to the
    // destination below.
    Init();
    UserKioPassProgressV2& pass = Progress();
    const auto [index, progress] = pass.GetFinalIndexAndProgress();
    InitBar(lastIndex, lastProgress);
    curIndex = index;
    curProgress = progress;
    // Every stage was reached already: there is no bar left to fill.
    if (AllDone(lastIndex)) {
        InitBar(index, progress);
        co_return;
    }

    if (index != lastIndex) {
        {
            const BlockInput block;
            isBlockedInput = true;
            // The bar fills a single time however many stages are gained. Going from stage 3 to
            // stage 5 with 2 badges left over, it fills up stage 3 and then switches to 5 with 2.
            co_await progressBar->ChangeValue(KioPassStages::Required(lastIndex));
            co_await WaitAndDoUtil::WaitAsync(this, waitBetweenBarIncreaseAndGlow);
            AudioManagerExtension::Play(barGlowAppearAudio);
            barGlowPS.Instantiate(progressBar->object());
            InitBar(index, progress);
            co_await WaitAndDoUtil::WaitAsync(this, waitBetweenBarGlowAndLockBreak);
            co_await MoveCenterLock();
            isBlockedInput = false;
        }
        pass.ApplyProgressToAdd();
    } else if (progress != lastProgress) {
        co_await progressBar->ChangeValue(progress);
        pass.ApplyProgressToAdd();
    }
}

Task<> Home_KioPassPanel::MoveCenterLock() {
    // The cap keeps the loops inside rows when the stage number is larger than the number of rows.
    const int reached = std::min(curIndex, static_cast<int>(rows.size()));
    AudioManagerExtension::Play(unlockAudio);
    centerUnlockFxPrefab.Instantiate(*centerLock);
    lockIcon->SetActive(false);
    TweenUtils::DOColorAlpha(darkness, darknessHideTD);
    TweenUtils::DOColorAlpha(darkness2, darkness2HideTD);
    for (int stage = 0; stage < reached; ++stage) rows[stage]->Lighten();
    for (const Ref<Object>& line : centerLockSideLines) TweenUtils::DOScaleX(line, centerLockSideLineDisappearTD);
    // The fades and side lines above run beside this tween, and it alone decides when the locks on
    // the rows break.
    co_await TweenUtils::DOScale(centerLockCenterCircle, centerLockDisappearTD);

    for (int stage = 0; stage < reached; ++stage) rows[stage]->BreakLocks();
    grandPrizeRow->BreakLock();
    co_await WaitAndDoUtil::WaitAsync(this, waitBetweenLockHideAndScroll);

    const Ref<ScrollRectSimple> view = scroll;
    co_await TweenUtils::To(
        this, [view](float y) { view->SetPos(y); },
        contentSlideTD.StartingAt(scroll->y()).EndingAt(GetContentY(curIndex)));

    // The lock jumps to its new line while it is scaled to nothing and the shades are transparent,
    // so the move is not seen. When every stage is reached it is switched off here and the part
    // below is skipped.
    PlaceLock(curIndex);
    if (!AllDone(curIndex)) {
        AudioManagerExtension::Play(lockAudio);
        for (const Ref<Object>& line : centerLockSideLines) TweenUtils::DOScaleX(line, centerLockSideLineAppearTD);
        TweenUtils::DOColorAlpha(darkness, darknessShowTD);
        TweenUtils::DOColorAlpha(darkness2, darkness2ShowTD);
        lockIcon->SetActive(true);
        co_await TweenUtils::DOScale(centerLockCenterCircle, centerLockAppearTD);
    }
    for (int stage = 0; stage < reached; ++stage) rows[stage]->ShowClaimButtons();
    grandPrizeRow->ShowClaimButtonSmooth();
}

// The pass has to be in the record before this call, as the button reads it from there. For type 2
// the animation itself breaks the locks and shows the claim buttons, so ActivatePremium is not
// needed on that path.
Task<> Home_KioPassPanel::UnlockPremium(int premiumType) {
    InitActivateButton();
    // The bonus stages are shown arriving, unless every stage was reached before them.
    if (premiumType == 2 && !AllDone(curIndex)) {
        co_await IncreaseBar(curIndex, curProgress);
        co_return;
    }
    ActivatePremium();
}

// The lock line stays where it is; rows still ahead of it are left alone.
void Home_KioPassPanel::ActivatePremium() {
    const int reached = std::min(curIndex, static_cast<int>(rows.size()));
    for (int stage = 0; stage < reached; ++stage) rows[stage]->ActivatePremium();
    grandPrizeRow->BreakLock();
    grandPrizeRow->ShowClaimButtonSmooth();
}

void Home_KioPassPanel::OnActivateClick() {
    // A pass bought in the middle of the animation could start a second one on the same bar and
    // lock.
    if (isBlockedInput) return;
    AudioManagerExtension::Play(activateClickAudio);
    kioPassPopupPrefab.Instantiate()->Open(this);
}

}  // namespace kio
