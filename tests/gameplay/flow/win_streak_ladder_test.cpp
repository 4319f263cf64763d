#include "events/streak/win_streak_ladder.h"

#include <string>
#include <tuple>
#include <vector>

#include "gameplay/flow/flow_test.h"
#include "ui/images/sliced_filled_image.h"

namespace kio {
namespace {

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

    static std::string Steps(const Gameplay_PathOfSuccess& ladder) {
        std::string steps;
        for (const Ref<Text>& text : ladder.levelTexts) steps += text->text() + " ";
        return steps;
    }
    static std::string Fills(const Gameplay_PathOfSuccess& ladder) {
        std::string fills;
        for (const Ref<SlicedFilledImage>& bar : ladder.barFills) fills += bar->fillAmount() == 1 ? '1' : '0';
        return fills;
    }

    GameWinPanel::GameWinPanelSettings settings{.showContinueButton = true, .coinAmount = 25};
    Ref<GameWinPanel> panel;
};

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
        EXPECT_EQ(std::tuple(Steps(*ladder), Fills(*ladder)), std::tuple(c.steps, c.before)) << c.streak;
        Run(4);
        EXPECT_EQ(Fills(*ladder), c.after) << c.streak;
        EXPECT_EQ(ladder->IsChestGoingToOpen(), c.chest) << c.streak;
        panel->object().DestroyNow();
        StepFrame();
    }
}

TEST_F(WinStreakLadderTest, TheChestShowsTheCoinsThatTheWinPaidWithoutPayingAgain) {
    const int gold = user.Gold();
    ASSERT_TRUE(Win(3, 50));
    Run(8);
    EXPECT_EQ(user.Gold(), gold) << "the mode pays; the ladder shows";
    EXPECT_TRUE(panel->continueButton->object().activeInHierarchy());
}

}  // namespace
}  // namespace kio
