/*
 * Runs the cards of the daily reward: `Init` adds the icons and sets the state, and a tap goes
 * through `Claim`, which checks the record, pays and writes the day down. The two kinds of card
 * differ in `Pay`: an ordinary day credits its reward and shows it once the popup has closed,
 * while the last one closes the popup and creates the full-screen rewards.
 */
#include "home/daily_reward/daily_reward_visuals.h"

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "data/user/timers/server_time.h"
#include "data/user/user.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void DailyRewardCard::Start() { button->onClick.Add(this, &DailyRewardCard::Claim); }

void DailyRewardCard::Show(State state, int day) {
    state_ = state;
    day_ = day;
    skin->Init(static_cast<int>(state));
    button->object().SetActive(state == State::claimable);
    tickIcon->object().SetActive(state == State::claimed);
    lockIcon->object().SetActive(state == State::locked);
}

void DailyRewardCard::AddIcon(Reward reward) const {
    InstantiateRewardVisual(*rewardParent, reward, *rewardReferences)->object().SetLocalScale(rewardScale);
}

void DailyRewardCard::Claim() {
    UserDailyRewardData& data = User::cur().dailyRewardData;
    const auto now = ServerNow();
    // The record decides, since a second popup may have claimed the day after this card was filled.
    if (state_ != State::claimable || data.LastClaimedDay() >= day_ || !now) return;

    // Set at once, so another tap while the button shrinks is refused by the test above.
    state_ = State::claimed;
    skin->Init(static_cast<int>(state_));
    button->SetInteractable(false);
    button->CancelAnim();
    // The tick waits for the end of the tween because it takes the button's place.
    TweenUtils::DOScale(button->object(), buttonHideTD).OnComplete(tickIcon, &TickIcon::Show);

    Pay();
    // The date goes in before the day, so whatever reacts to the new day finds both up to date.
    data.lastClaimDate = *now;
    data.SetLastClaimedDay(day_);
}

void DailyRewardVisual::Init(Reward reward, State state, int day) {
    reward_ = reward;
    AddIcon(reward);
    Show(state, day);
}

// `Credit` runs while the lambda is being made, within this call; only `ShowQuick` waits for the
// popup to close.
void DailyRewardVisual::Pay() {
    // The icon can fly to its panel only once the popup has given the focus back.
    popup->CloseThen(
        [delivery = Services::rewardManager->Credit(reward_)] { Services::rewardManager->ShowQuick(delivery); });
    AnalyticsManager::LogFirebaseEventWithIntDimension("c_DailyReward", "day", day() + 1);
}

void DailyRewardBigVisual::Init(std::vector<Reward> rewards, State state, int day, int curDay) {
    rewards_ = std::move(rewards);
    for (const Reward& reward : rewards_) {
        // For day 6, a current day of 5 gives one question mark for each reward, and 6 gives the
        // icons.
        if (curDay < day) {
            questionMarkPrefab.Instantiate(*rewardParent)->SetLocalScale(rewardScale);
        } else {
            AddIcon(reward);
        }
    }
    rewardSorter->Sort(false);
    Show(state, day);
}

void DailyRewardBigVisual::Pay() {
    popup->Close();
    Services::rewardManager->CreateFullScreenRewards(rewards_, Strings::Get("kio_training_completed"));
}

}  // namespace kio
