/*
 * Plays the daily reward course through the home screen: each visit builds the screen, the side
 * button and the opener anew, while claim progress stays in the user's data. Server time is set by
 * hand, so a day passes only when a test moves it. Expected payouts come from the rules in force,
 * not from fixed numbers.
 */
#include "data/rules/retention_rules.h"
#include "home/daily_reward/daily_reward_entries.h"
#include "home/daily_reward/daily_reward_popup.h"
#include "home/home_test.h"
#include "home/rewards/holdings.h"
#include "home/rewards/presenters/full_screen_reward_giver.h"
#include "support/stand_ins.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

class DailyReward : public HomeTest {
protected:
    DailyReward() {
        user().SetLevel(Rules::dailyRewardRules->showAfterLevel + 1);
        SetServerTime();
    }

    /// A visit to the home screen.
    void ComeHome() {
        Build();
        // The lambda ignores the parent it is given, because the button belongs in the home
        // screen's left column and not at the scene root.
        sideButton = Instantiate([this](Object&) { return BuildDailyRewardButton(*home.leftColumn); }, SceneRoot());
        opener = Instantiate(BuildDailyRewardManager, *home.canvas);
        StepFrame();
    }

    bool IsOffered() {
        ComeHome();
        // Open runs only when the button is hidden, and a pending task then means that a popup
        // came up by itself.
        return sideButton->object().activeSelf() || opener->Open().pending();
    }

    Ref<Home_DailyRewardButton> sideButton;
    Ref<DailyRewardManager> opener;
};

TEST_F(DailyReward, PaysEachOfSevenDaysWithItsClaimAndThenEndsForGood) {
    const Rules::DailyRewardRules& rules = *Rules::dailyRewardRules;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // Visits are three days apart, the last at kNow plus 18 days, so missed days must not
        // restart the course.
        SetServerTime(kNow.AddDays(3 * day));
        ComeHome();
        EXPECT_TRUE(sideButton->exclamationMark->activeSelf());
        const Task<> opened = opener->Open();
        const auto popup = Shown<DailyRewardPopup>();
        const auto buttons = popup->object().Find("Panel/Body")->GetAllInChildren<JuicyButton>();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(static_cast<bool>(popup->rewardVisualBig->rewardParent->Find("QuestionMark")), day < 6);

        Holdings expected = HoldingsOf(user());
        // Days 0 to 5 read one entry each from rewards; day 6 pays the whole finalRewards list
        // instead.
        for (const Reward& reward : day < 6 ? std::vector{rules.rewards[day]} : rules.finalRewards) {
            expected[EnumName(reward.reward)] += reward.value;
        }
        Tap(buttons[0]);
        // Calling the handler directly gets past anything that blocks a second tap, and the
        // holdings must still show one payment.
        buttons[0]->onClick();
        EXPECT_EQ(user().dailyRewardData.LastClaimedDay(), day);
        EXPECT_EQ(HoldingsOf(user()), expected);
        EXPECT_FALSE(sideButton->exclamationMark->activeSelf());

        Finish(opened);
        EXPECT_EQ(static_cast<bool>(Shown<FullScreenRewardGiver>()), day == 6);
        StepFor(2);
        EXPECT_EQ(HoldingsOf(user()), expected);
        EXPECT_TRUE(opener->Open().done());
    }
    const auto events = AnalyticsEvents("c_DailyReward");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events.back(), R"({"day":"0006"})");
    SetServerTime(kNow.AddDays(60));
    EXPECT_FALSE(IsOffered());
}

TEST_F(DailyReward, TheSideButtonShowsTheCourseWithoutPayingADayEarly) {
    // The last claim is 21 hours old, too recent for day 1 to be paid, so even a direct Claim on
    // its visual leaves day 0 as the last.
    user().dailyRewardData.lastClaimDate = kNow.AddHours(-21);
    user().dailyRewardData.SetLastClaimedDay(0);
    ComeHome();
    Tap(sideButton);
    const auto popup = Shown<DailyRewardPopup>();
    EXPECT_EQ(popup->rewardVisuals[0]->state(), DailyRewardVisual::State::claimed);
    popup->rewardVisuals[1]->Claim();
    EXPECT_EQ(user().dailyRewardData.LastClaimedDay(), 0);
    Back();
    EXPECT_FALSE(Shown<DailyRewardPopup>());
}

TEST_F(DailyReward, IsOffWithTooFewRewards) {
    // The rules stay enabled and the level requirement is 0, which leaves the single entry in
    // rewards as the reason for no offer.
    Rules::dailyRewardRules.Set(R"({"enabled": true, "showAfterLevel": 0,
        "rewards": [{"reward": "coin", "value": 5}], "finalRewards": [{"reward": "coin", "value": 5}]})");
    EXPECT_FALSE(IsOffered());
}

}  // namespace
}  // namespace kio
