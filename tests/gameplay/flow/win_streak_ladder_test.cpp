/*
 * Checks the streak ladder within the win panel, from the page of steps it shows to the chest and
 * the star event that may follow. Opening a win hands the streak and the chest's reward to the
 * panel, which runs the ladder in its own sequence. The ladder starts as it stood before the win
 * and then fills one step. A chest holds the sequence until it is tapped, then a star popup shows
 * if the win added a star, and continue comes last. Coins are compared before and after, because
 * the ladder displays rewards and does not pay them.
 */
#include "events/streak/win_streak_ladder.h"

#include <string>
#include <tuple>
#include <vector>

#include "data/rules/streak_rules.h"
#include "events/path/path_of_success.h"
#include "events/star/star_popups.h"
#include "gameplay/flow/flow_test.h"
#include "platform/storage/prefs.h"
#include "services/attribution/adjust_manager.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

// Keeps the panel as a member, so that a test can still reach its continue button after the ladder
// has finished.
class WinStreakLadderTest : public FlowTest {
protected:
    /// A won level at that streak, its chest paying `reward` coins.
    Ref<Gameplay_PathOfSuccess> Win(int streak, int reward = 0) {
        settings.showPathOfSuccess = true;
        settings.pathOfSuccessValue = streak;
        settings.pathOfSuccessReward = reward;
        panel = Instantiate(BuildGameWinPanel, SceneRoot());
        panel->Open(settings);
        return panel->object().GetInChildren<Gameplay_PathOfSuccess>(true);
    }

    // Every label is followed by a space, the last one too, so the expected strings end in one.
    static std::string Steps(const Gameplay_PathOfSuccess& ladder) {
        std::string steps;
        for (const Ref<Text>& text : ladder.levelTexts) steps += text->text() + " ";
        return steps;
    }
    // A bar counts as 1 when completely full. One caught halfway through its animation reads 0.
    static std::string Fills(const Gameplay_PathOfSuccess& ladder) {
        std::string fills;
        for (const Ref<SlicedFilledImage>& bar : ladder.barFills) fills += bar->fillAmount() == 1 ? '1' : '0';
        return fills;
    }

    GameWinPanel::GameWinPanelSettings settings{.showContinueButton = true, .coinAmount = 25};
    Ref<GameWinPanel> panel;
};

// Streak 6 closes the page from 1 to 6, and 7 opens the page from 7 to 12. Streak 0 falls on the
// page below, -5 to 0, with nothing filled. For 3 the bars go from 110000 to 111000: the step just
// won is left empty at first, so that it can be seen filling.
TEST_F(WinStreakLadderTest, APageOfSixStepsFillsUpToTheStepJustClimbed) {
    struct Case {
        int streak;
        std::string steps;
        std::string before;
        std::string after;
        bool chest;
    };
    const std::vector<Case> cases{
        {0, "-5 -4 -3 -2 -1 0 ", "000000", "000000", false}, {1, "1 2 3 4 5 6 ", "000000", "100000", false},
        {3, "1 2 3 4 5 6 ", "110000", "111000", true},       {6, "1 2 3 4 5 6 ", "111110", "111111", true},
        {7, "7 8 9 10 11 12 ", "000000", "100000", false},
    };
    for (const Case& c : cases) {
        const auto ladder = Win(c.streak, c.chest ? 50 : 0);
        ASSERT_TRUE(ladder);
        // Read before any time runs, while the ladder still stands as it did before the win.
        EXPECT_EQ(std::tuple(Steps(*ladder), Fills(*ladder)), std::tuple(c.steps, c.before)) << c.streak;
        Run(4);
        EXPECT_EQ(Fills(*ladder), c.after) << c.streak;
        EXPECT_EQ(ladder->IsChestGoingToOpen(), c.chest) << c.streak;
        // Goes at once, along with a chest that may still be waiting for its tap, so that the next
        // case opens without it.
        panel->object().DestroyNow();
        StepFrame();
    }
}

TEST_F(WinStreakLadderTest, TheChestShowsTheCoinsThatTheWinPaidAndWaitsForATap) {
    // Taken before the win opens, so any coins paid by the ladder or its chest would show up in
    // the comparison at the end.
    const int gold = user.Gold();
    ASSERT_TRUE(Win(3, 50));
    Run(8);
    const auto opener = SceneRoot().GetInChildren<PathOfSuccessChestOpener>();
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->coinAmountText->text(), "50");
    EXPECT_FALSE(opener->starEventCurrency->activeSelf()) << "no star event without a campaign";
    // Far longer than the opening needs, to show that the chest does not close by itself.
    Run(8);
    ASSERT_TRUE(SceneRoot().GetInChildren<PathOfSuccessChestOpener>()) << "it waits for the tap";
    Tap(opener->button->object());
    Run(3);
    EXPECT_FALSE(SceneRoot().GetInChildren<PathOfSuccessChestOpener>());
    EXPECT_FALSE(SceneRoot().GetInChildren<Gameplay_StarEventPopup>(true));
    EXPECT_EQ(user.Gold(), gold) << "the mode pays; the ladder shows";
    EXPECT_TRUE(panel->continueButton->object().activeInHierarchy());
}

TEST_F(WinStreakLadderTest, AfterTheChestTheStarThatTheWinAddedGoesIn) {
    user.SetLevel(40);
    Prefs::SetString(AdjustManager::kNetworkKey, "Organic");
    Prefs::SetString(AdjustManager::kCampaignKey, "");
    Prefs::SetString(AdjustManager::kChannelKey, "Organic");
    // The total and the stars toward the current reward are separate counts. One more star makes
    // the total 5 and meets the first reward, which asks for 1.
    user.starEventData = {.totalStarsCollected = 4, .starsCollected = 0, .claimedRewards = 0};
    user.totalGameplayPlayDuration = 90 * 60;
    // The rules are shared by the whole program, so a copy is kept to put back at the end.
    const Rules::StarEventRules shipped = *Rules::starEventRules;
    using Kind = Rules::StarEventRules::RewardType;
    Rules::starEventRules->rewards_initial = {{1, Kind::gold, 30}, {2, Kind::undo, 1}};
    // The first star completes the first reward.
    ASSERT_TRUE(StarEvent::AddStar());
    // Read after the star has been added, so whatever that paid is already in, and the popup must
    // not pay it a second time.
    const int gold = user.Gold();

    ASSERT_TRUE(Win(3, 50));
    Run(8);
    const auto opener = SceneRoot().GetInChildren<PathOfSuccessChestOpener>();
    ASSERT_TRUE(opener);
    EXPECT_TRUE(opener->starEventCurrency->activeSelf());
    Tap(opener->button->object());
    // What the popup shows, until it has closed.
    std::string total;
    int target = 0;
    bool shown = false;
    // The popup closes by itself, so it is polled every 0.1 seconds for 8 seconds. The values seen
    // last are kept, because a single look could come too early or too late.
    for (int frame = 0; frame < 80; ++frame) {
        Run(0.1f);
        const auto star = SceneRoot().GetInChildren<Gameplay_StarEventPopup>();
        if (!star) continue;
        shown = true;
        total = star->totalAmountText->text();
        target = star->barr->max();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(total, "5");
    // The first reward is complete, so the bar has moved on to the second, which asks for 2.
    EXPECT_EQ(target, 2) << "the next reward shows";
    EXPECT_FALSE(SceneRoot().GetInChildren<Gameplay_StarEventPopup>());
    EXPECT_EQ(user.Gold(), gold) << "the win paid the star's coins already";
    // Still the 5 reached by AddStar: showing the star does not add another.
    EXPECT_EQ(user.starEventData.totalStarsCollected, 5);
    EXPECT_TRUE(panel->continueButton->object().activeInHierarchy());
    *Rules::starEventRules = shipped;
}

}  // namespace
}  // namespace kio
