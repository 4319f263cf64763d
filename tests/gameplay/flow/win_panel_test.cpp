/*
 * Opens the win panel with settings made by hand and follows its opening: the cleared board alone,
 * then chests, ladder and prompt in turn, then the buttons. The panel shows coins that the mode
 * has already paid, and just its multiplier button adds to the balance. Open returns a task, which
 * the tests keep where they need to know that the whole opening has ended. A second group taps
 * continue or the multiplier during slow ads and checks that each leads to one result.
 */
#include "gameplay/flow/win/win_panel.h"

#include "engine/canvas/image.h"
#include "gameplay/flow/chests/level_chest_opener.h"
#include "gameplay/flow/flow_test.h"
#include "gameplay/flow/preboosters/preboosters_popup.h"
#include "gameplay/flow/win/rewarded_button.h"
#include "gameplay/flow/win/win_panel_rows.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

// Tests change the settings before opening. The defaults give 25 coins and a level chest short of
// full, so no chest interrupts the opening.
class WinPanelTest : public FlowTest {
protected:
    void Win() { (panel = Instantiate(BuildGameWinPanel, SceneRoot()))->Open(settings); }
    std::string CoinsShown() const { return Find<GameWinPanel_RewardVisual>()->amountTextField()->plainText(); }

    GameWinPanel::GameWinPanelSettings settings{.levelChestProgress = 3,
                                                .levelChestProgressMax = 5,
                                                .showContinueButton = true,
                                                .coinAmount = 25,
                                                .showRewardedButton = true};
    Ref<GameWinPanel> panel;
};

// Takes the place of the panel's ladder and writes down the calls made to it, so that their order
// can be compared. It claims that a chest will open, which makes the panel go through both steps.
class OneChestLadder : public Component, public IWinStreakLadder {
public:
    std::vector<std::string> calls;

    // Noted as one sum, so a streak of 3 with a reward of 50 reads "53".
    void Init(int curValue, int rewardAmount) override { calls.push_back(std::to_string(curValue + rewardAmount)); }
    bool IsChestGoingToOpen() const override { return true; }
    Task<> IncreaseBar() override { return Note("bar"); }
    Task<> OpenChest() override { return Note("chest"); }

private:
    // The call is noted at its start and then takes 0.1 seconds.
    Task<> Note(const char* call) {
        calls.emplace_back(call);
        return Wait(this, 0.1f);
    }
};

TEST_F(WinPanelTest, TheClearedBoardIsSeenAloneForABeatBeforeThePanelComes) {
    Win();
    // Stops a tenth of a second before the beat ends, the latest moment at which nothing of the
    // panel may show.
    Run(panel->clearedBoardBeat - 0.1f);
    EXPECT_FALSE(panel->continueButton->object().activeInHierarchy());
    EXPECT_EQ(panel->bg->alpha(), 0);
    Run(1.5);
    EXPECT_TRUE(panel->continueButton->object().activeInHierarchy());
    EXPECT_GT(panel->bg->alpha(), 0.5f);
}

TEST_F(WinPanelTest, ChestLadderAndPromptComeInTurnEvenWithoutATitle) {
    settings.levelChestRewards = LevelChestRewards{30, RewardType::undo, 1};
    settings.levelChestProgress = 5;
    settings.showRateUs = settings.showPathOfSuccess = true;
    settings.pathOfSuccessValue = 3;
    settings.pathOfSuccessReward = 50;
    panel = Instantiate(BuildGameWinPanel, SceneRoot());
    const auto ladder = panel->pathOfSuccessArea->Add<OneChestLadder>();
    // Has to be swapped before Open, whose first step on the ladder is already Init.
    panel->pathOfSuccess = ladder;
    panel->titleTextKeys.clear();
    const Task<> opening = panel->Open(settings);
    // The bar opens one below the progress of 5, so that the step just won can be seen filling.
    EXPECT_EQ(panel->levelChest->bar->cur(), 4);
    EXPECT_FALSE(panel->journeyChest->object().activeSelf());

    Run(0.6);
    // A tap on continue during the opening must change nothing. After 6 seconds the chest is still
    // waiting for its own tap, and the ladder has had no call beyond Init.
    Press(panel->continueButton, 6);
    ASSERT_TRUE(panel) << "nobody leaves before the chest";
    EXPECT_EQ(panel->levelChest->bar->cur(), 5);
    EXPECT_THAT(ladder->calls, testing::ElementsAre("53"));
    Press(Find<LevelChestOpener>(), 3);
    EXPECT_THAT(ladder->calls, testing::ElementsAre("53", "bar", "chest"));
    // The arrow rests until the last prompt has been answered.
    EXPECT_FALSE(panel->rewardedButton->multiplierArrow->activeSelf());
    Press(Find<RateUsPopup>()->noButton);
    EXPECT_TRUE(opening.done());
    EXPECT_TRUE(panel->rewardedButton->multiplierArrow->activeSelf());
    EXPECT_EQ(user.Gold(), 100) << "the mode has paid already";
}

TEST_F(WinPanelTest, HiddenBarsAndAnUntranslatedTitleDoNotHoldUpTheOpening) {
    // A progress of 0 hides a bar. The opening must then pass over it instead of waiting for it to
    // fill.
    settings.levelChestProgress = settings.journeyChestProgress = 0;
    panel = Instantiate(BuildGameWinPanel, SceneRoot());
    panel->titleTextKeys = {"no_such_title"};
    const Task<> opening = panel->Open(settings);
    Run(5);
    EXPECT_TRUE(opening.done());
    EXPECT_FALSE(panel->levelChest->object().activeSelf() || panel->journeyChest->object().activeSelf());
    // A key without a text is reported exactly once.
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_title")));
}

TEST_F(WinPanelTest, ContinueLeadsOnOnceAndTheBackKeyNowhere) {
    UncapInterstitials();
    SlowDownAds(3);
    Win();
    Back();
    // The second tap falls into the 3 seconds of the ad: one interstitial and one popup must come
    // of the two taps.
    Press(panel->continueButton, 0.2);
    Press(panel->continueButton, 8);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(SceneRoot().GetAllInChildren<PreboostersPopup>().size(), 1u);

    Input::PressKey(Key::Back);
    Run(0.2);
    EXPECT_TRUE(IsLeavingTheScene());
    EXPECT_EQ(Gameplay_GameManager::gameplayLeaveSource, GameplayLeaveSource::Win);
}

TEST_F(WinPanelTest, TheMultiplierPaysTheFactorUnderTheArrowOnTopAndThenRests) {
    settings.bonusLevelCoin = 7;
    Win();
    Run(0.7);
    // The arrow keeps moving, so the test steps until it is within 20 of the middle, where the
    // factor is known.
    auto offer = panel->rewardedButton;
    while (std::abs(offer->multiplierArrow->anchoredPosition().x) > 20) StepFrame();
    Press(offer->button, 4);
    // 100 + 75 = 175: three times the win's 25 coins come on top of those the mode has paid. The
    // text shows 25 + 75 = 100, and the 7 bonus coins stay apart, unmultiplied.
    EXPECT_EQ(user.Gold(), 175);
    EXPECT_EQ(CoinsShown(), "100+7");

    panel->Close();
    Win();
    Run(0.7);
    offer = panel->rewardedButton;
    // The multiplier rests across panels too: on a newly opened one this tap pays nothing and the
    // countdown shows.
    Press(offer->button);
    EXPECT_EQ(user.Gold(), 175);
    EXPECT_EQ(offer->timeValue->text(), "Next in 02:00");

    // The coins come even when the panel is left before the ad has ended.
    Pass(120);
    SlowDownAds(2);
    while (offer->multiplierArrow->anchoredPosition().x < offer->multiplierArrowXMax - 20) StepFrame();
    Press(offer->button, 0.1);
    panel->Close();
    Run(6);
    // At the right edge the same 25 coins bring 37 more, against 75 in the middle.
    EXPECT_EQ(user.Gold(), 175 + 37);
}

TEST_F(WinPanelTest, TheMultiplierNeedsCoinsAndALevelPastItsFirst) {
    const int first = Rules::rewardedRules->win_popup_multiplier_rewarded_first_level;
    // The first level itself is excluded, and so is a win without coins, which leaves nothing to
    // multiply.
    for (const auto [level, kind, offered] : {std::tuple{first, RewardType::coin, false},
                                              {first + 1, RewardType::coin, true},
                                              {first + 1, RewardType::shuffle, false}}) {
        user.SetLevel(level);
        panel = Instantiate(BuildGameWinPanel, SceneRoot());
        panel->OpenCustom({{{RewardType::undo, 1}, {kind, 50}}, true});
        EXPECT_EQ(panel->rewardedButton->object().activeSelf(), offered);
        EXPECT_EQ(panel->continueButtonText->text(), "Home");
    }
}

}  // namespace
}  // namespace kio
