/*
 * Gives single home openers a turn and checks when they pay or show something and when they finish
 * at once. The conditions live in the user's data, the rules, the server time and the last scene,
 * so a test changes one of them and opens again. A task that is already done after Open means that
 * the opener had nothing to show.
 */
#include "cloud/events/score_events.h"
#include "data/rules/economy_rules.h"
#include "data/rules/retention_rules.h"
#include "gameplay/flow/preboosters/prebooster_unlock_popup.h"
#include "home/home_test.h"
#include "home/openers/gift_openers.h"
#include "home/openers/progress_openers.h"
#include "home/openers/weekly_contest_manager.h"
#include "ui/buttons/button_base.h"
#include "ui/widgets/event_info_panel.h"

namespace kio {
namespace {

class HomeOpenersTest : public HomeTest {
protected:
    /// Gives it a turn and taps away what it shows. Answers the coins that it paid.
    template <class Opener>
    static int CoinsFrom() {
        // Every call spawns a new opener, so whatever stops a second payment has to be kept
        // outside the component. The limit of 20 taps turns an opener that never ends into a
        // failed check instead of a hang.
        const int before = user().Gold();
        const Task<> turn = Spawn<Opener>()->Open();
        for (int taps = 0; turn.pending() && taps < 20; ++taps) {
            Settle();
            Tap(Vec2{270, 300});
        }
        EXPECT_TRUE(turn.done());
        return user().Gold() - before;
    }
};

TEST_F(HomeOpenersTest, AnUpdateIsRewardedOnceAndANewPlayerIsNot) {
    Show();
    Rules::updateRewardRules->rewards = {{RewardType::coin, 70}};
    EXPECT_EQ(CoinsFrom<UpdateRewardManager>(), 0);
    // Reading value() needs a recorded version, so the new player's visit must have left one
    // behind even though it paid nothing.
    const int older = user().lastAppVer.value() - 1;

    user().lastAppVer = older;
    Rules::updateRewardRules->enabled = false;
    // The visit with the rule off must not use up the update: the same older version still earns
    // 70 coins once the rule is on.
    EXPECT_EQ(CoinsFrom<UpdateRewardManager>(), 0);
    Rules::updateRewardRules->enabled = true;
    EXPECT_EQ(CoinsFrom<UpdateRewardManager>(), 70);
    EXPECT_EQ(CoinsFrom<UpdateRewardManager>(), 0);
}

TEST_F(HomeOpenersTest, ThreeDaysAwayByTheServersClockEarnAGift) {
    Show();
    Rules::welcomeBackGiftRules->rewards = {{RewardType::coin, 40}};
    // No server time is set yet, so the visit neither pays nor records a date.
    EXPECT_EQ(CoinsFrom<WelcomeBackGiftManager>(), 0);
    EXPECT_FALSE(user().lastOpenDateServerTime);

    DateTime now = kNow;
    // The hours add up from visit to visit: the third comes 73 hours after the first but 2 after
    // the second, and pays nothing, so absence counts from the last visit. Exactly 72 hours is
    // enough.
    for (const auto& [hoursAway, coins] : {std::pair{0, 0}, {71, 0}, {2, 0}, {72, 40}, {1, 0}}) {
        SetServerTime(now = now.AddHours(hoursAway));
        EXPECT_EQ(CoinsFrom<WelcomeBackGiftManager>(), coins) << hoursAway;
    }
}

TEST_F(HomeOpenersTest, PreboostersArePresentedInTurnOncePastTheirLevel) {
    Show();
    const auto opener = Instantiate(BuildUnlockedPreboostersManager, SceneRoot());
    // Being at the unlock level is not enough; the player has to be past it.
    user().SetLevel(Rules::preboosterRulesV2->preboosters.at(Prebooster::plusOne).unlocksAfterLevel);
    EXPECT_TRUE(opener->Open().done());

    user().SetLevel(100);
    const Task<> turn = opener->Open();
    for (const Prebooster expected : {Prebooster::tornado, Prebooster::plusOne, Prebooster::yinYang}) {
        const auto popup = Shown<PreboosterUnlockPopup>();
        EXPECT_EQ(popup->prebooster, expected);
        Tap(popup->button);
        StepFor(4);
    }
    EXPECT_TRUE(turn.done());
    EXPECT_TRUE(opener->Open().done());
}

TEST_F(HomeOpenersTest, TheWeeklyContestIsIntroducedOnceOnItsPage) {
    // The opener hangs from the scene root because every Show destroys the previous home canvas.
    const auto opener = Instantiate(BuildWeeklyContestManager, SceneRoot());
    SceneTransitionManager::lastScene = Scene::Gameplay;
    Show(kOtherTabs);
    EXPECT_TRUE(opener->Open().done()) << "no contest";
    WeeklyContests::SetWeeklyContestData(std::make_shared<WeeklyContestData>());
    Show();
    EXPECT_TRUE(opener->Open().done()) << "no page";
    Show(kOtherTabs);
    SceneTransitionManager::lastScene = Scene::Splash;
    EXPECT_TRUE(opener->Open().done()) << "not after a level";

    SceneTransitionManager::lastScene = Scene::Gameplay;
    const Task<> turn = opener->Open();
    EXPECT_TRUE(Shown<EventInfoPanel>());
    EXPECT_EQ(home.tabController->curTab(), Tab::leaderboards);
    Back();
    Finish(turn);
    EXPECT_TRUE(opener->Open().done());
}

}  // namespace
}  // namespace kio
