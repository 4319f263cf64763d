/*
 * Opens the lose panel inside a running level and plays through its ways out: continuing for
 * coins, continuing for ads, and giving up past the warnings. A continue is reported through the
 * callback handed to Open, which the fixture counts, while giving up leads to the prebooster popup
 * or, for a daily level, out of the scene. Coins, the level's stakes and the ad rules are set
 * before the panel opens. Several cases tap again while an ad or an animation is still running, to
 * check that one failure has one outcome.
 */
#include "gameplay/flow/lose/lose_panel.h"

#include "data/rules/economy_rules.h"
#include "gameplay/flow/flow_test.h"
#include "gameplay/flow/lose/warnings.h"
#include "gameplay/flow/preboosters/preboosters_popup.h"
#include "ui/buttons/ad_buttons.h"

namespace kio {
namespace {

class LosePanelTest : public FlowTest {
protected:
    // A fixed base price of 100, on which the coin sums in the tests rest.
    LosePanelTest() { Rules::gameEconomy->boosterCosts[Booster::discard] = 100; }

    // The 0.8 seconds let the panel finish appearing, as it does not answer the back key before
    // that. The returned reference turns false once the panel is destroyed, which the tests use to
    // see that it has closed.
    Ref<GameLosePanel> Lose(bool isTimeOut = false) {
        const auto panel = Instantiate(BuildGameLosePanel, SceneRoot(), LevelType::Normal);
        panel->Open(isTimeOut, [this] { ++continues; });
        Run(0.8);
        return panel;
    }

    int continues = 0;
};

TEST_F(LosePanelTest, ContinuesGetDearerAndOnlyCoinsRaiseThePrice) {
    user.SetGold(690);
    // The prices paid are 100, 150, 200 and 200: 690 - 100 = 590, then 440, 240 and 40. The price
    // climbs twice by 50 and then stays.
    for (const int left : {590, 440, 240, 40}) {
        Press(Lose()->playOnButton);
        EXPECT_EQ(user.Gold(), left);
    }
    EXPECT_EQ(AnalyticsEvents("c_fail_MoreTime").size(), 4u);

    // After a time-out the coin button is hidden. The first continue by ad takes one ad and the
    // second takes two.
    for (const int ads : {1, 2}) {
        const auto panel = Lose(true);
        EXPECT_FALSE(panel->playOnButtonPanel->activeSelf());
        for (int ad = 0; ad < ads; ++ad) Press(panel->playOnRewardedButton, 2);
        EXPECT_FALSE(panel);
    }
    // Four continues for coins and two for ads make 6, while playOnUsed counts the four paid in
    // coins.
    EXPECT_EQ(continues, 6);
    EXPECT_EQ(level().playOnUsed, 4);

    const auto panel = Lose();
    Press(panel->playOnButton);
    EXPECT_TRUE(panel) << "no ads are left, and the coins are too few";
    EXPECT_EQ(user.Gold(), 40);
}

TEST_F(LosePanelTest, TheTrayTakesItsTilesAlongWhenItHidesAndBringsThemBack) {
    Tap(blocks().allBlocks.at(0)->object());
    Run();
    const auto inTray = blocks().blocksOnBoard.at(0);
    // Read after the tap has played out: the tapped tile now stands in blocksOnBoard, and index 0
    // of allBlocks is a tile still on the field.
    const auto onField = blocks().allBlocks.at(0);
    user.SetGold(1000);
    const auto panel = Lose();
    EXPECT_FLOAT_EQ(inTray->object().localScale().x, 0);
    EXPECT_FLOAT_EQ(onField->object().localScale().x, 1) << "the board's tiles stay";

    Press(panel->playOnButton);
    EXPECT_EQ(continues, 1);
    EXPECT_FLOAT_EQ(inTray->object().localScale().x, 1);
}

TEST_F(LosePanelTest, TheBackKeyCannotGiveUpWhileItIsStillAppearing) {
    const auto panel = Instantiate(BuildGameLosePanel, SceneRoot(), LevelType::Normal);
    panel->Open(false, {});
    Run(0.1);
    // At 0.1 seconds the panel is not yet the active listener, so an early back press cannot reach
    // it and give the level up.
    EXPECT_NE(Services::backButtonManager->GetActiveListener(), panel.get());
    Run(0.8);
    EXPECT_EQ(Services::backButtonManager->GetActiveListener(), panel.get());
}

TEST_F(LosePanelTest, HasOneOutcomeWhateverIsTappedDuringAnAd) {
    UncapInterstitials();
    Rules::interstitialOnLevelEndCapValues->interstitial_cap_on_playon_enabled = true;
    SlowDownAds(3);
    user.SetGold(1000);
    auto panel = Lose();
    // The ad lasts 3 seconds and these taps fall 0.2 seconds apart, so the second continue and the
    // close both land while it runs. One charge of 100 and no prebooster popup show that the first
    // tap decided.
    Press(panel->playOnButton, 0.2);
    Press(panel->playOnButton, 0.2);
    Press(panel->closeButton, 8);
    EXPECT_EQ(user.Gold(), 900);
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(Find<PreboostersPopup>());

    user.SetGold(0);
    panel = Lose();
    Press(panel->playOnRewardedButton, 0.2);
    Press(panel->playOnRewardedButton, 8);
    EXPECT_EQ(Services::adManager->TotalRewardedWatched(), 1);
    EXPECT_EQ(continues, 2);
}

TEST_F(LosePanelTest, GivingUpWalksTheWarningsThatApplyAndOffersARestart) {
    level().goldenTiles = 1;
    level().streak = 4;
    level().takesLife = true;
    const auto panel = Lose();
    Press(panel->closeButton);
    EXPECT_FALSE(Find<GameLoseWarningPopupUseDiscard>());
    EXPECT_EQ(Find<GameLoseWarningPopupGoldenTile>()->goldenTileAmountField->text(), "1");
    Back();
    const auto streak = Find<GameLoseWarningPopupPathOfSuccess>();
    // Labels 0 and 2 read 4 and 6, so a streak of 4 is the first of the three steps from 4 to 6,
    // and just the first bar is filled.
    EXPECT_EQ(streak->levelTexts[0]->text() + streak->levelTexts[2]->text(), "46");
    EXPECT_TRUE(streak->barFill1->activeSelf() && !streak->barFill2->activeSelf());
    Back();
    EXPECT_TRUE(Find<GameLoseWarningPopupLife>());
    Back();
    EXPECT_FALSE(panel);

    const auto popup = Find<PreboostersPopup>();
    EXPECT_EQ(popup->playButtonText->text(), "Try Again");
    Press(popup->playButton);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(AnalyticsEvents("c_fail_Restart").size(), 1u);
}

TEST_F(LosePanelTest, AContinueBeforeTheHeartHasBrokenStillResumes) {
    level().takesLife = true;
    const auto panel = Lose();
    // With no time to run, one frame passes after the close tap, so the continue comes while the
    // life animation is still going. The continue has to wait for it and must not leave the input
    // blocker open.
    Press(panel->closeButton, 0);
    Press(panel->playOnButton, 0.3);
    EXPECT_EQ(continues, 0) << "the heart mends first";
    Run(2);
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(Services::popupManager->IsInputBockerOpen());
}

TEST_F(LosePanelTest, ADailyLevelIsGivenUpForHome) {
    Gameplay_GameManager::gameMode = GameMode::Daily;
    // Set to the opposite value first, so that Fail below proves the panel wrote it.
    Gameplay_GameManager::gameplayLeaveSource = GameplayLeaveSource::Win;
    Press(Lose()->closeButton, 0);
    EXPECT_TRUE(IsLeavingTheScene());
    EXPECT_EQ(Gameplay_GameManager::gameplayLeaveSource, GameplayLeaveSource::Fail);
    EXPECT_EQ(AnalyticsEvents("c_fail_Home_Daily").size(), 1u);
}

TEST_F(LosePanelTest, EveryThirdFailureFromTheFirstShowsAnInterstitial) {
    UncapInterstitials();
    auto& caps = *Rules::interstitialOnLevelEndCapValues;
    caps.interstitial_cap_on_fail_enabled = true;
    // With a period of 3, failures 1 and 4 show an ad, so the total reads 1, 1, 1, 2. The fifth
    // failure runs with a period of 0, which adds none. Every failure counts although the panel is
    // destroyed without a choice.
    for (const auto [period, shown] : {std::pair{3, 1}, {3, 1}, {3, 1}, {3, 2}, {0, 2}}) {
        caps.interstitial_cap_on_per_fail = period;
        Lose()->DestroyObject();
        Run(4);
        EXPECT_EQ(Interstitials(), shown);
    }
    EXPECT_EQ(SessionManager::failCount, 5);
}

}  // namespace
}  // namespace kio
