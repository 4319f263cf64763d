/*
 * Runs the claimable parts of the pass panel: rows with a free and a premium reward per stage, and
 * the grand prize. What is open depends on two shared values, the panel's curIndex and the premium
 * type in the player's progress, which also records what is claimed. Init stores the panel and
 * sets the first state without animation, so it must come before the other calls. When either
 * value changes, the lighten, unlock and claim button methods animate the difference, each box
 * checking its own state.
 */
#include "shop/pass/kio_pass_rows.h"

#include <algorithm>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "core/utils/rects.h"
#include "data/rules/kio_pass_rules.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "shop/pass/kio_pass_panel.h"
#include "shop/pass/kio_pass_stages.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/state_icons.h"

namespace kio {
namespace {

using KioPassStages::Progress;

constexpr float kMessageRaise = 75;
constexpr float kIconScale = 0.75f;

bool Contains(const std::vector<int>& stages, int stage) { return std::ranges::count(stages, stage) > 0; }

/// Once a claim button is up, it stays, and a second call does nothing.
void PopIn(const Ref<JuicyButton>& button, const TweenDataFloat& appear) {
    if (button->object().activeSelf()) return;
    button->object().SetActive(true);
    TweenUtils::DOScale(button->object(), appear);
}

void ShowTick(const Ref<TickIcon>& tick, const TweenDataFloat& appear) {
    tick->scaleUpTD = appear;
    tick->Show();
}

}  // namespace

// The four numbers become two ranges: 50, 200, 2 and 4 read as "50-200" and "2-4".
Ref<KioPassChestContentMessageBox> KioPassChestContentMessageBox::Open(int coinAmountMin, int coinAmountMax,
                                                                       int boosterAmountMin, int boosterAmountMax) {
    coinText->SetText(std::to_string(coinAmountMin) + "-" + std::to_string(coinAmountMax));
    boostersText->SetText(std::to_string(boosterAmountMin) + "-" + std::to_string(boosterAmountMax));
    MessageBoxBase::Open();
    return this;
}

// The box is first put at the middle of the target's top edge. The offset that fits it into the
// frame is then applied on x to each child except the one named Tail, which goes on pointing at
// the target. With an offset of -30 the body moves 30 to the left and the tail stays.
Ref<KioPassChestContentMessageBox> KioPassChestContentMessageBox::PlaceOver(const Object& target, const Object& frame) {
    const Rect over = target.worldRect();
    object().SetPosition(Vec3{over.center().x, over.yMax()});
    const float offset = Utils::FitIntoFrame(object(), frame);
    for (const Ref<Object>& part : object().children()) {
        if (part->name != "Tail") part->SetPosition(part->position() + Vec3{offset, 0});
    }
    return this;
}

// Boxes

void KioPass_RewardBoxVisual::Start() {
    button->onClick.Add(this, &KioPass_RewardBoxVisual::OnClick);
    claimButton->onClick.Add(this, &KioPass_RewardBoxVisual::OnClick);
}

// A stage outside the track gives a default Reward instead of reading past its end.
Reward KioPass_RewardBoxVisual::content() const {
    const auto& rules = *Rules::kioPassRules;
    const auto& track = isFree ? rules.rewardsFree : rules.rewardsPremium;
    return index >= 0 && index < std::ssize(track) ? track[index] : Reward();
}

// A curIndex of 3 means that stages 0 to 2 are open and stage 3 is still locked. Without a pass
// the whole premium track is locked, however far the player has come.
bool KioPass_RewardBoxVisual::isLocked() const {
    if (!isFree && Progress().GetPremiumType() == 0) return true;
    return index >= panel->curIndex;
}

bool KioPass_RewardBoxVisual::IsClaimed() const {
    return Contains(isFree ? Progress().rewardsCollectedFree : Progress().rewardsCollectedPremium, index);
}

// The index, track and panel are stored first because content, isLocked and IsClaimed read them.
// Call it once per box, as each call creates another content visual.
void KioPass_RewardBoxVisual::Init(int stage, bool free, Ref<Home_KioPassPanel> owner) {
    index = stage;
    isFree = free;
    panel = std::move(owner);
    const Reward reward = content();
    contentVisual = InstantiateRewardVisual(*contentRoot, reward, *rewardReferences);
    contentVisual->object().SetLocalScale(kIconScale);
    const bool locked = isLocked();
    const bool claimed = IsClaimed();
    lockIcon->icon->SetActive(locked);
    tickIcon->object().SetActive(claimed);
    claimButton->object().SetActive(!locked && !claimed);
}

// The lock is judged anew here, so curIndex or the premium type must be up to date before the
// call. A box whose lock is already hidden does nothing.
void KioPass_RewardBoxVisual::BreakLock() {
    if (!isLocked() && lockIcon->icon->activeSelf()) lockIcon->Unlock();
}

void KioPass_RewardBoxVisual::ShowClaimButtonSmooth() {
    if (!isLocked() && !IsClaimed()) PopIn(claimButton, claimButtonAppearTD);
}

// A new shake may start while the last one is swinging. The rotation is relative, so the old tween
// is killed and the angle put back to 0, or the lock would end up tilted. The 8 yoyo loops make
// four swings to 15 and back, 0.56 seconds in all, and the even count ends at 0.
void KioPass_RewardBoxVisual::ShakeLock() {
    AudioManagerExtension::Play(lockShakeAudio);
    Tweens::Kill(lockIcon);
    lockIcon->icon->SetLocalRotation(0);
    TweenUtils::DOLocalRotateZ(lockIcon->icon, TweenDataFloat(15, 0.07f, Ease::Linear))
        .SetRelative()
        .SetLoops(8, LoopType::Yoyo)
        .SetTag(lockIcon);
}

void KioPass_RewardBoxVisual::Tell(std::string_view key) const {
    Services::popupManager->ShowMessageBox(Strings::Get(key), object().position(), kMessageRaise);
}

// Serves both the box's own button and the claim button. The lock is checked first, then the
// claim, and only a reward that passes both is given.
void KioPass_RewardBoxVisual::OnClick() {
    if (panel->isBlockedInput) return;
    const Reward reward = content();
    if (isLocked()) {
        ShakeLock();
        // Over the list, which would clip it.
        if (reward.reward == RewardType::kioChest) {
            messageBoxPrefab.Instantiate(*panel->frame)->PlaceOver(object(), *panel->frame)->Open(50, 200, 2, 4);
        } else if (reward.reward == RewardType::levelChest) {
            messageBoxPrefab.Instantiate(*panel->frame)->PlaceOver(object(), *panel->frame)->Open(25, 100, 1, 2);
        } else if (isFree) {
            Tell("kio_pass_message_locked");
        } else {
            // On a reached stage only the pass is lacking. With curIndex 3, stage 1 gives the
            // message about buying and stage 5 the one about the lock, even to a pass holder.
            Tell(index < panel->curIndex ? "kio_pass_message_buy_premium" : "kio_pass_message_locked_premium");
        }
        return;
    }
    // The record decides, since another panel may have taken this reward after this one was built.
    if (IsClaimed()) {
        Tell("kio_pass_message_already_claimed");
        return;
    }
    // Recorded and credited in the same call, so that no save holds one without the other.
    (isFree ? Progress().rewardsCollectedFree : Progress().rewardsCollectedPremium).push_back(index);
    contentVisual->GiveFloatingReward(0);
    claimButton->object().SetActive(false);
    ShowTick(tickIcon, tickAppearTD);
}

// Rows

void KioPass_RewardRow::Init(int stage, Ref<Home_KioPassPanel> owner) {
    index = stage;
    panel = std::move(owner);
    numberIcon->SetActive(index == 0);
    numberField->object().SetActive(index != 0);
    numberField->SetText(std::to_string(index));

    isLightened = index < panel->curIndex;
    for (const Ref<Image>& bg : bgs) bg->SetColor(isLightened ? bgLightenTD.color : bgLightenTD.colorStart);
    rewardBoxFree->Init(index, true, panel);
    rewardBoxPremium->Init(index, false, panel);

    // Only the last row reached glows: row 2 when curIndex is 3, and none when it is 0.
    glowing_ = panel->curIndex == index + 1;
    numberBgGlowing->object().SetActive(glowing_);
    numberBgNormal->object().SetActive(!glowing_);
}

// Does not check that the row is reached, so call it once curIndex covers the row. The background
// changes once, but the glow is judged on each call: when curIndex goes from 3 to 4, row 3 takes
// the glow, and row 2, though already light, needs the call to give it up.
void KioPass_RewardRow::Lighten() {
    if (!isLightened) {
        for (const Ref<Image>& bg : bgs) TweenUtils::DOColor(bg, bgLightenTD);
    }
    isLightened = true;

    // The glow moves on to the new last row reached, and leaves the row that had it.
    if (panel->curIndex == index + 1) {
        glowing_ = true;
        numberBgGlowing->object().SetActive(true);
        TweenUtils::DOColorAlpha(numberBgGlowing, numberBgLightenTD);
        TweenUtils::DOColorAlpha(numberBgNormal, numberBgHideTD);
    } else if (std::exchange(glowing_, false)) {
        numberBgNormal->object().SetActive(true);
        TweenUtils::DOColorAlpha(numberBgGlowing, numberBgHideTD);
        TweenUtils::DOColorAlpha(numberBgNormal, numberBgLightenTD);
    }
}

void KioPass_RewardRow::BreakLocks() {
    rewardBoxFree->BreakLock();
    rewardBoxPremium->BreakLock();
}

void KioPass_RewardRow::ShowClaimButtons() {
    rewardBoxFree->ShowClaimButtonSmooth();
    rewardBoxPremium->ShowClaimButtonSmooth();
}

// Rows not yet reached stay locked, since each box checks for itself. The premium type must be in
// the progress before the call, or nothing opens.
void KioPass_RewardRow::ActivatePremium() {
    rewardBoxPremium->BreakLock();
    rewardBoxPremium->ShowClaimButtonSmooth();
}

// The grand prize

void KioPass_GrandPrizeRow::Start() {
    button->onClick.Add(this, &KioPass_GrandPrizeRow::OnClick);
    claimButton->onClick.Add(this, &KioPass_GrandPrizeRow::OnClick);
}

bool KioPass_GrandPrizeRow::isLocked() const {
    return Progress().GetPremiumType() <= 0 || !UserKioPassProgressV2::AreAllStagesCompleted(panel->curIndex);
}

bool KioPass_GrandPrizeRow::IsClaimed() const { return Progress().isGrandPrizeCollected; }

void KioPass_GrandPrizeRow::Init(Ref<Home_KioPassPanel> owner, Ref<Object> within) {
    panel = std::move(owner);
    frame = std::move(within);
    const auto& prize = Rules::kioPassRules->grandPrizeContent;
    rewards = {{RewardType::coin, prize.coin},
               {RewardType::discard, prize.discard},
               {RewardType::undo, prize.undo},
               {RewardType::shuffle, prize.shuffle}};
    // All four kinds get a cell, whatever their amount. The scale brings a visual of side kSize to
    // the cell's 150, and sorting waits until the cells exist.
    for (const Reward& reward : rewards) {
        Object& cell = rewardsRoot->AddChild("Prize", Centered().Sized(150));
        InstantiateRewardVisual(cell, reward)->object().SetLocalScale(150 / ChestRewardVisual::kSize);
    }
    rewardsRoot->Get<HorizontalSorter2>()->Sort(false);
    const bool locked = isLocked();
    const bool claimed = IsClaimed();
    lockIcon->icon->SetActive(locked);
    tickIcon->object().SetActive(claimed);
    claimButton->object().SetActive(!locked && !claimed);
}

void KioPass_GrandPrizeRow::BreakLock() {
    if (!isLocked() && lockIcon->icon->activeSelf()) lockIcon->Unlock();
}

void KioPass_GrandPrizeRow::ShowClaimButtonSmooth() {
    if (!isLocked() && !IsClaimed()) PopIn(claimButton, claimButtonAppearTD);
}

// A click on a claimed prize does nothing, where a stage's box would show a message. A locked
// prize shows its whole content in a box placed at messageBoxParent.
void KioPass_GrandPrizeRow::OnClick() {
    if (panel->isBlockedInput || IsClaimed()) return;
    if (isLocked()) {
        const auto box = messageBoxPrefab.Instantiate(*frame);
        box->object().SetPosition(messageBoxParent->position());
        box->Open(rewards, *frame);
        return;
    }
    // Marked before the screen that pays it, which the player may leave open or never see to its end.
    Progress().isGrandPrizeCollected = true;
    Services::rewardManager->CreateFullScreenRewards(rewards, Strings::Get("kio_pass_grand_prize"));
    claimButton->object().SetActive(false);
    ShowTick(tickIcon, tickAppearTD);
}

}  // namespace kio
