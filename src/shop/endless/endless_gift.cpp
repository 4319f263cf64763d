/*
 * Runs a repeating chain of gifts in which a step is earned once enough rewarded ads have been
 * watched for it, or at once when it needs none. The user's progress holds the current step and
 * the ads seen for it; the popup shows that step and the two after it as a stack of cards. A press
 * plays an ad or claims the step, then the popup raises the count, pays, plays the card's end and
 * drops the stack by one. Counts and payments are saved before their animations, and the popup's
 * busy flag keeps presses from overlapping.
 */
#include "shop/endless/endless_gift.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/tasks/wait_and_do_util.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/rules/ad_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/masks.h"
#include "engine/task/wait.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shop/offers/offer_buttons.h"
#include "shop/panel/shop_items.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_bar.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// The chain

namespace EndlessGift {
namespace {

UserEndlessGiftProgress& Progress() { return User::cur().endlessGiftProgress; }

}  // namespace

bool IsRunning() { return Progress().eventData.isSaleOn(); }

// The index keeps growing and wraps here: with 4 steps, index 9 gives step 1. A negative index is
// refused first, as the cast to an unsigned size would turn it into a huge number and pick some
// unrelated step.
const Rules::EndlessGiftReward* StepAt(int index) {
    const auto& steps = Rules::endlessGiftRules->rewards;
    if (steps.empty() || index < 0) return nullptr;
    return &steps[static_cast<std::size_t>(index) % steps.size()];
}

bool IsCurrentStepEarned() {
    const Rules::EndlessGiftReward* step = StepAt(Progress().curIndex);
    return step && Progress().adsWatchedForCurIndex >= step->rewardedRequired;
}

// Pays whatever step is current, so two calls in a row would also pay the next step if that one is
// free; Home_EndlessGiftPopup::GiveReward holds busy_ to keep it to one.
RewardDeliveries PayCurrentStep() {
    if (!IsCurrentStepEarned()) return {};
    UserEndlessGiftProgress& progress = Progress();
    RewardDeliveries paid = Services::rewardManager->Credit(StepAt(progress.curIndex)->rewards);
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_endless_gift_completed", "tier", progress.curIndex);
    ++progress.curIndex;
    progress.adsWatchedForCurIndex = 0;
    User::SaveUser(true);
    return paid;
}

}  // namespace EndlessGift

// A card

Ref<EndlessGiftVisual> EndlessGiftVisual::Init(int stepIndex) {
    // Set first, since isUnlocked and isFree both read it. The chain must have at least one step,
    // as the result of StepAt is dereferenced.
    index = stepIndex;
    const Rules::EndlessGiftReward& step = *EndlessGift::StepAt(index);
    const bool unlocked = isUnlocked();
    freeIcon->SetActive(isFree());
    skin->Init(unlocked ? 1 : 0);
    freeText->SetActive(unlocked && isFree());
    bar->object().SetActive(unlocked && !isFree());
    bar->Init(unlocked ? User::cur().endlessGiftProgress.adsWatchedForCurIndex : 0, step.rewardedRequired);
    lockIcon->object().SetActive(!unlocked);
    const float count = static_cast<float>(step.rewards.size());
    // Crowded rows shrink: 5 rewards give 0.825, 4 give 0.9 and 3 give 0.975, while 2 would give
    // 1.05 and are held at 1.
    const float rowScale = std::min(1.f, 0.825f + 0.075f * (5 - count));
    for (const Reward& reward : step.rewards) {
        const auto icon = InstantiateRewardVisualInSlot(*giftsParent, reward, kIconSlot, kIconScale);
        icon->KeepAmountReadable(kIconScale * kIconSlot / ChestRewardVisual::kSize * rowScale);
        rewardVisuals.push_back(icon);
    }
    const auto sorter = giftsParent->Get<HorizontalSorter2>();
    sorter->Sort(false);
    giftsParent->SetLocalScale(rowScale);
    const float wide = sorter->width() * rowScale;
    // A row still too wide after that is fitted by the outer object, whose scale multiplies the
    // row's own: 630 units in an area of 490 give 490 / 630, about 0.78.
    giftsArea->SetLocalScale(wide > giftsArea->size().x ? giftsArea->size().x / wide : 1);
    return this;
}

bool EndlessGiftVisual::isUnlocked() const { return User::cur().endlessGiftProgress.curIndex == index; }

bool EndlessGiftVisual::isFree() const { return EndlessGift::StepAt(index)->rewardedRequired == 0; }

// Expects the step to be paid already. Icons and deliveries are paired by position and the loop
// stops at the shorter list, so an empty delivery still plays the rest of the show. Taken by
// value, as the deliveries must outlive the first co_await.
Task<> EndlessGiftVisual::Complete(RewardDeliveries paid) {
    co_await TweenUtils::DOScale(isFree() ? freeText : bar->object(), TweenDataFloat(0, 0.2f, Ease::InBack));
    tickIcon->Show();
    AudioManagerExtension::Play(LoadClip("ui/check"));
    co_await Wait(this, 0.33f);
    for (std::size_t i = 0; i < rewardVisuals.size() && i < paid.size(); ++i) {
        rewardVisuals[i]->Carry(paid[i])->GiveFloatingReward(0.1f * static_cast<float>(i));
    }
    // Icon i sets off 0.1 * i later, so the wait grows with the row: three icons leave at 0, 0.1
    // and 0.2, and the card goes at 0.55.
    co_await Wait(this, 0.25f + 0.1f * static_cast<float>(rewardVisuals.size()));
    AudioManagerExtension::Play(LoadClip("ui/whoosh"));
    co_await TweenUtils::DOScale(object(), TweenDataFloat(0, 0.25f, Ease::InBack));
}

Task<> EndlessGiftVisual::IncreaseBar() {
    co_await bar->ChangeValue(User::cur().endlessGiftProgress.adsWatchedForCurIndex);
}

void EndlessGiftVisual::BlueToYellow() {
    CrossFadeSkin(object(), *skin, 1);
    lockIcon->Unlock();
    Ref<Object> shown = isFree() ? freeText : bar->object();
    if (!isFree()) bar->Init(0, EndlessGift::StepAt(index)->rewardedRequired);
    // Scaled to nothing before it is switched on, so that it does not flash at full size while the
    // tween waits out its delay.
    shown->SetLocalScale(0);
    shown->SetActive(true);
    // The lock goes first; the sound comes with what takes its place.
    constexpr float kLockGone = 0.2f;
    TweenUtils::DOScale(shown, TweenDataFloat(1, 0.3f, Ease::OutBack).Delayed(kLockGone));
    WaitAndDoUtil::WaitAndDo(this, kLockGone, [] { AudioManagerExtension::Play(LoadClip("ui/unlock")); });
}

// The popup

void Home_EndlessGiftPopup::Start() {
    popup->OnAfterClosed.Add(this, &Home_EndlessGiftPopup::StopTick);
    const int cur = User::cur().endlessGiftProgress.curIndex;
    // The current step lies lowest: y is -300, 0 and 300 for the three cards, which are kept in
    // step order so that the front one is the current step's.
    for (int i = 0; i < 3; ++i) AddCard(cur + i, rewardVisualYStart + rewardVisualYIncrease * static_cast<float>(i));
    SetWatchButtonLook();
    watchButton->onClick.Add(this, &Home_EndlessGiftPopup::OnWatchClicked);
}

Task<> Home_EndlessGiftPopup::Open() {
    AudioManagerExtension::Play(LoadClip("ui/popup_open"));
    Services::timer->OneSecond.Add(this, &Home_EndlessGiftPopup::Tick);
    Tick();
    Tweens::Complete(watchButton->object());
    Tweens::Kill(watchButton->object());
    watchButton->object().SetLocalScale(kWatchButtonScale);
    co_await popup->OpenAsync();
}

Ref<EndlessGiftVisual> Home_EndlessGiftPopup::AddCard(int stepIndex, float y) {
    const auto card = endlessGiftVisualPrefab.Instantiate(*rewardVisualParent)->Init(stepIndex);
    card->object().SetAnchoredY(y);
    rewardVisuals.push_back(card);
    return card;
}

void Home_EndlessGiftPopup::Tick() {
    if (!EndlessGift::IsRunning()) {
        popup->Close();
        return;
    }
    const TimeSpan left = User::cur().endlessGiftProgress.eventData.SaleDurationLeft();
    Strings::SetTextViaText(timerText, Utils::ToStringGame(left));
}

void Home_EndlessGiftPopup::StopTick() {
    if (Services::timer) Services::timer->OneSecond.Remove(this, &Home_EndlessGiftPopup::Tick);
}

void Home_EndlessGiftPopup::SetWatchButtonLook() {
    // A step that has had its ads, free or not, is claimed without another.
    const bool earned = EndlessGift::IsCurrentStepEarned();
    watchButtonNormalContent->SetActive(!earned);
    Strings::SetTextViaKey(watchButtonText, earned ? "claim" : "watch_ad");
}

Task<> Home_EndlessGiftPopup::OnWatchClicked() {
    if (busy_) co_return;
    if (EndlessGift::IsCurrentStepEarned()) {
        co_await GiveReward();
        co_return;
    }
    if (!Services::adManager->isRewardedReady()) co_return;
    // Held across the ad, so that a second press cannot ask for another.
    busy_ = true;
    const bool rewarded = co_await Services::adManager->ShowRewardedAsync();
    // Must be cleared before OnRewardedShown, whose GiveReward returns at once while the flag is
    // set and would leave an earned step unpaid.
    busy_ = false;
    if (rewarded) co_await OnRewardedShown();
}

Task<> Home_EndlessGiftPopup::OnRewardedShown() {
    AnalyticsManager::LogFirebaseEvent("c_RewardedEndlessGift");
    AnalyticsManager::LogPellucorEventWithLevel("c_RewardedEndlessGift");
    UserEndlessGiftProgress& progress = User::cur().endlessGiftProgress;
    watchButton->object().SetActive(false);
    // Counted and saved before the bar moves, so an ad that was watched still counts if the popup
    // goes away during the animation.
    ++progress.adsWatchedForCurIndex;
    User::SaveUser(true);
    {
        const BlockInput block;
        co_await rewardVisuals.front()->IncreaseBar();
    }
    if (EndlessGift::IsCurrentStepEarned()) {
        co_await GiveReward();
    } else {
        co_await ShowWatchButton();
    }
}

Task<> Home_EndlessGiftPopup::ShowWatchButton() {
    watchButton->object().SetLocalScale(0);
    watchButton->object().SetActive(true);
    co_await TweenUtils::DOScale(watchButton->object(), TweenDataFloat(kWatchButtonScale, 0.25f, Ease::OutBack));
}

Task<> Home_EndlessGiftPopup::GiveReward() {
    if (busy_) co_return;
    busy_ = true;
    const BlockInput block;
    // Paid and passed before anything moves, so that a cut-off show loses nothing and pays nothing twice.
    RewardDeliveries paid = EndlessGift::PayCurrentStep();
    TweenUtils::DOScale(watchButton->object(), TweenDataFloat(0, 0.2f, Ease::InBack));
    co_await rewardVisuals.front()->Complete(std::move(paid));
    rewardVisuals.front()->object().Destroy();
    rewardVisuals.erase(rewardVisuals.begin());

    // PayCurrentStep has already moved the index: after step 4 it is 5, cards 5 and 6 remain, and
    // the new one is 5 + 2 = 7.
    AddCard(User::cur().endlessGiftProgress.curIndex + 2, newRewardVisualY);
    Tween last;
    for (std::size_t i = 0; i < rewardVisuals.size(); ++i) {
        if (i == 0) rewardVisuals[i]->BlueToYellow();
        const float y = rewardVisualYStart + rewardVisualYIncrease * static_cast<float>(i);
        last = TweenUtils::DOAnchorPosY(rewardVisuals[i]->object(),
                                        TweenDataFloat(y, 0.45f, Ease::OutBounce).Delayed(rewardFallDelayBetween * i));
    }
    // The cards share one duration and the delay grows with i, so the last tween ends last, at
    // 0.45 + 0.1 * 2 = 0.65 with the default delay, and waiting for it covers the rest.
    co_await last;
    SetWatchButtonLook();
    co_await ShowWatchButton();
    busy_ = false;
}

Task<> EndlessGiftManager::Open() {
    UserEndlessGiftProgress& progress = User::cur().endlessGiftProgress;
    // StepAt(0) is null just when the chain is empty, so no popup is built without steps to show.
    if (progress.guided || !EndlessGift::IsRunning() || !EndlessGift::StepAt(0)) co_return;
    progress.guided = true;
    co_await endlessGiftPopupPrefab.Instantiate()->Open();
}

// Builders

namespace {

Ref<EndlessGiftVisual> BuildEndlessGiftVisual(Object& parent) {
    Object& root = kit::Row(parent, "Step", Centered().Sized(800, 280), "ui/row_blue");
    const auto view = root.Add<EndlessGiftVisual>();
    view->skin = root.Add<UISkin>();
    view->skin->images = {{root.Get<Image>(), {LoadSprite("ui/row_blue"), LoadSprite("ui/row_gold")}}};
    view->giftsArea = root.AddChild("Gifts", AtLeft(275, -12).Sized(490, 230));
    view->giftsParent = view->giftsArea->AddChild("Row", Fill());
    const auto sorter = view->giftsParent->Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->autoItemWidth = false;
    sorter->itemWidth = EndlessGiftVisual::kIconSlot * EndlessGiftVisual::kIconScale;
    view->bar = kit::Bar(root, "Ads", AtRight(150).Sized(240, 68), ButtonLook::Blue);
    view->freeText = kit::Label(root, "Free", TextStyle::Heading, AtRight(150).Sized(240, 80), "free")->object();
    const kit::Labelled freeMark = kit::Badge(root, "FreeMark", AtTopLeft(110, 34).Sized(190, 60), ButtonLook::Green);
    Strings::SetTextViaKey(freeMark.label, "free");
    view->freeIcon = freeMark.root;
    // Shares its spot with the bar, the free text and the tick, which take turns there as the step
    // goes from locked to current to done.
    view->lockIcon = kit::Padlock(root, "Lock", AtRight(150).Sized(90));
    view->tickIcon = kit::Tick(root, "Tick", AtRight(150).Sized(110));
    return view;
}

}  // namespace

Ref<Home_EndlessGiftPopup> BuildEndlessGiftPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "EndlessGiftPopup", {.titleKey = "endless_gift_title", .height = 1500});
    const auto view = dialog.root->Add<Home_EndlessGiftPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    view->timerText = kit::Pill(body, "Countdown", AtTop(50).Sized(330, 86)).label;
    view->rewardVisualParent = body.AddChild("Steps", At(0, 56).Sized(820, 900));
    // Hides the incoming card: the clip reaches 450 above its middle, while a card 280 high placed
    // at 650 starts at 510.
    view->rewardVisualParent->Add<RectClip>();
    view->endlessGiftVisualPrefab = BuildEndlessGiftVisual;

    view->watchButton = kit::AdButton(body, "Watch", AtBottom(120), "watch_ad");
    // Found by name, so AdButton has to keep a child called AdIcon.
    view->watchButtonNormalContent = view->watchButton->object().Find("AdIcon");
    view->watchButtonText = view->watchButton->textField;
    return view;
}

void BuildEndlessGiftButton(VerticalSorter& column) {
    BuildOfferButton(
        column, "EndlessGiftButton", "ui/gift", ButtonLook::Green,
        []() -> TimedEventData& { return User::cur().endlessGiftProgress.eventData; },
        [] { Instantiate(BuildEndlessGiftPopup, SceneRoot())->Open(); });
}

Ref<EndlessGiftManager> BuildEndlessGiftManager(Object& parent) {
    const auto manager = parent.AddChild("EndlessGiftManager").Add<EndlessGiftManager>();
    manager->endlessGiftPopupPrefab = BuildEndlessGiftPopup;
    return manager;
}

}  // namespace kio
