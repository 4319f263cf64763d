// The events tab played by taps alone, in the whole game.
#include "core/designer/sprite_tables.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/rules/challenge_rules.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "home/calendar/daily_panel.h"
#include "home/challenges/tab_challenges.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/holdings.h"
#include "support/game_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using Scene = SceneTransitionManager::Scene;

class EventsJourney : public GameTest {
protected:
    void SetUp() override {
        Start();
        Do("until PlayButton");
    }

    void ComeHomeAt(int level) {
        User::cur().SetLevel(level);
        // The ladder has shown itself once already.
        User::cur().pathOfSuccessProgress.buttonFxShown = true;
        SceneTransitionManager::LoadScene(Scene::Home);
        Do("wait 3");
        // A player who skipped so many levels is first given the boosters they opened.
        while (driver->Run("until ClaimButton 2")["ok"].AsBool()) Do("tap ClaimButton\nwait 2");
    }

    /// Plays the level that is open to its win, and leaves by the win panel.
    void WinAndLeave() {
        Do("wait 4");
        EXPECT_TRUE(Do("autoplay 3000")["won"].AsBool());
        Do("until ContinueButton\nwait 2\ntap ContinueButton\nuntil PlayButton");
        // The first win home asks whether the game may send reminders.
        if (driver->Run("until NoButton 2")["ok"].AsBool()) Do("tap NoButton\nwait 1");
    }
};

TEST_F(EventsJourney, ATicketBuysTheEasyChallengeAndItsWinPaysWhatItsCardShowed) {
    using enum RewardType;
    UserArcadeData& arcade = User::cur().challengesData;
    arcade.RefreshChallenges();
    (*arcade.curChallenges)[ChallengeType::easy] = GameMode::KioPairs;
    (*arcade.curRewards)[ChallengeType::easy] = {{coin, 20}, {lotus, 5}};

    // The first visit after the easy type opens shows its card opening on the challenges page.
    ComeHomeAt(Rules::challengeRules->unlocksAfterLevel.at(ChallengeType::easy) + 1);
    Do("until Challenge_easy/Play");
    EXPECT_EQ(MenuServiceLocator::tabController()->curTab(), TabController::Tab::events);
    Holdings expected = HoldingsOf(User::cur());
    expected["ticket"] -= Rules::challengeRules->ticketsRequired.at(ChallengeType::easy);
    expected["coin"] += 20;
    expected["lotus"] += 5;

    Do("tap Challenge_easy/Play");
    EXPECT_EQ(User::cur().challengesData.Tickets(), expected["ticket"]);
    WinAndLeave();
    EXPECT_EQ(SceneTransitionManager::curScene, Scene::Home);
    EXPECT_EQ(HoldingsOf(User::cur()), expected);
    EXPECT_TRUE(User::cur().challengesData.unlockAnimShown.at(ChallengeType::easy));
}

TEST_F(EventsJourney, YesterdaysLevelIsPlayedAfterAnAdAndItsWinGrowsTheMonthsFlower) {
    // It is 11 March: today and eight earlier days are won, one short of the month's second flower.
    User& user = User::cur();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 8, 11}) user.AddCompletedDailyLevelToMonth(2026, 3, day);
    const DailyFlowerDataSO::Flowers& march = DailyFlowerDataSO::Get().GetFlowersOfMonth(2026, 3);
    const auto calendar = [] { return SceneRoot().GetInChildren<Home_DailyPanel>(); };

    ComeHomeAt(20);
    Do("tap EventsTab\nwait 1\ntap EventTabs/Tab1\nuntil DailyPanel/Play");
    EXPECT_EQ(calendar()->selectedDay(), 10);
    EXPECT_EQ(calendar()->flower2Renderer->sprite(), march.flower2.disabled);
    const int lives = user.Lifes();

    Do("tap DailyPanel/Play\nwait 7");
    EXPECT_THAT(ServiceCalls("mediation", "Show"), testing::SizeIs(1));
    WinAndLeave();
    EXPECT_EQ(user.Lifes(), lives);
    EXPECT_EQ(user.GetCompletedDailyLevelMonth(2026, 3).back(), 10);

    Do("tap EventsTab\nwait 1\ntap EventTabs/Tab1\nuntil DailyPanel/Play");
    EXPECT_EQ(calendar()->flower2Renderer->sprite(), march.flower2.enabled);
    EXPECT_EQ(calendar()->selectedDay(), 9);
}

}  // namespace
}  // namespace kio
