// The modes that are not arcade: journey, bonus, daily and challenge levels.

#include <tuple>

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "data/rules/ad_rules.h"
#include "data/rules/general_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/streak_rules.h"
#include "events/home_button_counters.h"
#include "events/star/star_event.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/mode_test.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "home/rewards/reward_manager.h"
#include "platform/storage/prefs.h"
#include "services/analytics/level_completion_tracker.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Coin sums in these tests are exact, so the first-attempt bonus is switched off here; the test of
// retries turns it on again for itself.
class JourneyTest : public ModeTest {
protected:
    JourneyTest() { Rules::firstAttemptRules->enabled = false; }

    static int timeLeft() { return executor<TimedExecutor>().timeLeftSec(); }

    // Ticks the timer directly instead of waiting for frames, until the game stops taking input.
    // It needs a running countdown, or the loop may not end.
    static void RunOutOfTime() {
        while (!game().preventInput()) TimerManager::OneSecondStatic();
    }

    // Gives the offer time to open, accepts it, and lets the ad finish; the scripted viewer
    // watches it at once.
    void WatchOffer() { Do("wait 0.5\ntap Watch\nwait 0.7"); }
};

TEST_F(JourneyTest, AStartTakesLifeAndStreakAndOnlyAWinGivesThemBack) {
    WriteLevel(22, {Flat(6, 2), Flat(24, 8)});
    // Six lives are five and the bonus one. The start spends the bonus life, so 5 and 0 remain.
    user().bonusLifes = 1;
    user().SetLifes(6);
    user().pathOfSuccessProgress.value = 2;
    Play(GameMode::Normal, 22);
    EXPECT_EQ(user().Lifes(), 5);
    EXPECT_EQ(user().bonusLifes, 0);
    EXPECT_EQ(user().pathOfSuccessProgress.value, 0);
    // The saved streak is already 0, so the executor keeps the old value to build on if the level
    // is won.
    EXPECT_EQ(executor().GetPathOfSuccessLastValue(), 2);

    ClearStage();
    FillTray();
    EXPECT_EQ(state(), GameState::LostGame);
    EXPECT_THAT(AnalyticsEvents("c_fail"), SizeIs(1));
    Continue();
    // Playing on clears part of the tray, which is what makes room to continue.
    EXPECT_THAT(tray(), SizeIs(4));

    const int gold = user().Gold();
    game().ForceWinLevel();
    EXPECT_EQ(user().Lifes(), 6);
    // The streak goes on from the remembered 2, not from the 0 that the start left, and reaching 3
    // opens the first chest.
    EXPECT_EQ(user().pathOfSuccessProgress.value, 3);
    // The chest brings the star event's first star too, and the shipped first reward takes one star.
    const Rules::StarEventRules::Reward star = Rules::starEventRules->RewardAfter(0);
    // The sum below adds the star's amount as gold after one star. Should the shipped rules
    // change, this stops the test with a clear cause.
    ASSERT_EQ(std::tuple(star.target, star.reward), std::tuple(1, Rules::StarEventRules::RewardType::gold));
    EXPECT_EQ(user().Gold(), gold + winCoins() + Rules::pathOfSuccessRules->firstGoldReward + star.amount);
    EXPECT_EQ(User::LoadUserLocal()->level(), 23);
    EXPECT_EQ(User::LoadUserLocal()->starEventData.totalStarsCollected, 1);
}

TEST_F(JourneyTest, TheStreakChestIsPaidOnceInTheWinsSaveAndFliesHomeWithTheWinsCoins) {
    WriteLevel(22, {Flat(6, 2)});
    // The win takes the streak from 5 to 6, where the second chest opens. One chest is already
    // claimed, so the later reward is due, not the first.
    user().pathOfSuccessProgress.value = 5;
    user().pathOfSuccessProgress.claimedRewards = 1;
    Play(GameMode::Normal, 22);
    const int gold = user().Gold();
    // Other rewards may already be waiting to fly, so only the difference is checked.
    const int floating = Services::rewardManager->GetFloatingRewardAmount(RewardType::coin);
    game().ForceWinLevel();
    ASSERT_EQ(user().pathOfSuccessProgress.value, 6);
    const int chest = Rules::pathOfSuccessRules->nextGoldReward;
    const int star = Rules::starEventRules->RewardAfter(0).amount;
    EXPECT_EQ(user().Gold(), gold + winCoins() + chest + star);
    EXPECT_EQ(User::LoadUserLocal()->Gold(), user().Gold());
    EXPECT_EQ(Services::rewardManager->GetFloatingRewardAmount(RewardType::coin) - floating, winCoins() + chest + star);
    EXPECT_EQ(user().pathOfSuccessProgress.claimedRewards, 2);
}

TEST_F(JourneyTest, TheStreakChestsStarJudgesItsMilestoneWithTheWonLevelsPlayTime) {
    Rules::StarEventRules& rules = *Rules::starEventRules;
    // Puts the other milestones out of reach, so that one star can meet only the fourth.
    for (int* milestone :
         {&rules.adjustEventSendAtStars_1, &rules.adjustEventSendAtStars_2, &rules.adjustEventSendAtStars_3,
          &rules.adjustEventSendAtStars_5, &rules.adjustEventSendAtStars_6, &rules.adjustEventSendAtStars_7,
          &rules.adjustEventSendAtStars_8, &rules.adjustEventSendAtStars_9}) {
        *milestone = 500;
    }
    rules.adjustEventSendAtStars_4 = 1;  // After 30 minutes of play.
    WriteLevel(22, {Flat(6, 2)});
    user().pathOfSuccessProgress.value = 2;
    // 29 minutes are 1740 seconds, short of the 1800 needed. The 90 seconds of the won level bring
    // 1830, so the event goes out only if that time is added before the star is judged.
    user().totalGameplayPlayDuration = 29 * 60;
    Play(GameMode::Normal, 22);
    AnalyticsLevelCompletionEventTracker::timePassedPerLevel = 90;
    game().ForceWinLevel();
    ASSERT_EQ(user().starEventData.totalStarsCollected, 1);
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    EXPECT_TRUE(Prefs::HasKey("adjustEventSendAtStars_100"));
    // Milestones are indexed from 0, so 3 is the fourth one.
    EXPECT_THAT(ServiceCalls("attribution", "TrackEvent", "event"),
                testing::Contains(StarEvent::Milestones()[3].eventKey));
}

TEST_F(JourneyTest, CoinsFollowTheMultiplierOfTheStartAndLotusDoesNot) {
    // Keeps chest gold out of the sums, which should hold win coins alone.
    Rules::pathOfSuccessRules->enabled = false;
    // Without a doubling, level 12 pays once and level 15 twice. With one, level 20 pays six times
    // and the challenge ten times, while bonus and daily levels still pay once. Only the journey
    // and bonus rows gain a level, and lotus with it.
    const struct {
        GameMode mode;
        int level;
        bool doubled;
        int factor;
        int levelsGained;
    } cases[] = {{GameMode::Normal, 12, false, 1, 1}, {GameMode::Normal, 15, false, 2, 1},
                 {GameMode::Normal, 20, true, 6, 1},  {GameMode::Bonus, 16, true, 1, 1},
                 {GameMode::Daily, 20, true, 1, 0},   {GameMode::ChallengeLevel, 23, true, 10, 0}};
    for (const auto& [mode, level, doubled, factor, levelsGained] : cases) {
        SCOPED_TRACE(EnumName(mode) + " " + std::to_string(level));
        const int gold = user().Gold();
        const int lotus = user().Lotus();
        user().SetLifes(3);
        SafeInfiniteValue& doubling = user().rewardMultiplierData.value;
        if (doubled) doubling.AddDuration(15);
        Play(mode, level);
        // Lets the doubling run out before the win, so a factor read at the end instead of the
        // start would come out too small.
        ASSERT_TRUE(driver->Until([&] { return !doubling.IsActive(); }, 20));
        game().ForceWinLevel();
        EXPECT_EQ(user().Gold() - gold, factor * winCoins());
        EXPECT_EQ(user().Lotus() - lotus, levelsGained * Rules::gameEconomy->winRewardLotus);
        EXPECT_EQ(user().level(), level + levelsGained);
        // Either no life was taken or the win gave it back; both end at 3.
        EXPECT_EQ(user().Lifes(), 3);
    }
}

TEST_F(JourneyTest, ChestsFillAndEveryOtherPairOfJourneyChestsBringsFaces) {
    user().SetLevel(40);
    std::vector<int> newFaces;
    int levelChests = 0;
    GameWinPanel::GameWinPanelSettings panel;
    for (int win = 0; win < 8 * 20; ++win) {
        // The panel is emptied for each win, or a chest of an earlier win would be counted again.
        WinRewards::AdvanceChests(panel = {});
        levelChests += panel.levelChestRewards.has_value();
        EXPECT_EQ(panel.levelChestRewards.has_value(), panel.levelChestProgress == panel.levelChestProgressMax);
        if (!panel.journeyChestRewards) continue;
        newFaces.push_back(panel.journeyChestRewards->tile1Index);
        // The second chest brings no face and leaves the end of the show at 51; the third brings
        // one and moves it to 61, where it stays.
        EXPECT_EQ(user().lastUnlockedTileShowUntil, newFaces.size() <= 2 ? 51 : 61);
    }
    // In 160 wins that is one level chest for every ten, against one journey chest for every
    // twenty.
    EXPECT_EQ(levelChests, 16);
    // Here -1 stands for a chest without new faces. The indices go up by two from one chest with
    // faces to the next, and a chest without them does not use up any.
    EXPECT_THAT(newFaces, ElementsAre(16, -1, 18, 20, -1, -1, 22, 24));

    // With the last background already unlocked there is no journey chest left to fill: the
    // maximum is -1 and progress stays at 0.
    user().lastUnlockedBg = static_cast<int>(Rules::general.bgThemes().size()) - 1;
    WinRewards::AdvanceChests(panel = {});
    EXPECT_EQ(panel.journeyChestProgressMax, -1);
    EXPECT_EQ(user().chestProgress.journeyChestProgress, 0);
}

TEST_F(JourneyTest, RetriesEaseTheSecondStageAndForfeitTheFirstAttemptBonus) {
    Rules::firstAttemptRules->enabled = true;
    // The bonus is expected on the first start only; each restart must find it gone.
    Rules::firstAttemptRules->showPerLevel = -1;
    WriteLevel(22, {Flat(3, 1), Flat(18, 6)});
    Play(GameMode::Normal, 22);
    std::vector<std::size_t> faces;
    for (int start = 1; start <= 5; ++start) {
        if (start > 1) Restart();
        EXPECT_EQ(executor().IsFirstAttemptBonusActive(), start == 1);
        ClearStage();
        faces.push_back(CountByFace(field()).size());
    }
    // Starts 1 and 2 have all six faces, 3 and 4 have five, and the fifth has four. Starts 3 and 4
    // share one step, which is reported once.
    EXPECT_THAT(faces, ElementsAre(6, 6, 5, 5, 4));
    EXPECT_THAT(AnalyticsEvents("c_tile_decrease_first"), SizeIs(1));
    EXPECT_THAT(AnalyticsEvents("c_tile_decrease_second"), SizeIs(1));
    game().ForceWinLevel();
    // The default of -1 tells a counter set back to 0 from a key that is absent.
    EXPECT_EQ(Prefs::GetInt("totalRetriesSameLevel", -1), 0);
}

TEST_F(JourneyTest, AStartIsCountedOnTheDiskAtOnce) {
    WriteLevel(22, {Flat(3, 1), Flat(18, 6)});
    Play(GameMode::Normal, 22);
    Restart();
    // What a kill leaves: the file as it stands.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("totalRetriesSameLevel", -1), 2);
}

TEST_F(JourneyTest, TheCountdownPausesEndsAndCanBeExtended) {
    // Four seconds are short enough to run out within the test, and at() requires that the level
    // already has a duration.
    Rules::levelDurations->at(Rules::GetLevelId(3)) = 4;
    Play(GameMode::Normal, 3);
    // An open popup stops the countdown: ten seconds pass, and at least three of the four are
    // left.
    ++game().openPopupCount;
    driver->Wait(10);
    --game().openPopupCount;
    EXPECT_GE(timeLeft(), 3);

    ASSERT_TRUE(RunUntilHalted(5));
    // Time goes on after the loss, but it must not be reported again.
    driver->Wait(3);
    EXPECT_THAT(AnalyticsEvents("c_fail_timeout"), SizeIs(1));
    Continue();
    EXPECT_NEAR(timeLeft(), Rules::levelDurationRules->extra_time_on_playon, 1);
    EXPECT_EQ(state(), GameState::PlayingStage);

    // A duration of 0 is still a timed level, one that ends at once. Erasing the entry, as below,
    // is what makes a level untimed.
    Rules::levelDurations->at(Rules::GetLevelId(3)) = 0;
    Restart();
    ASSERT_TRUE(RunUntilHalted(2));
    EXPECT_EQ(timeLeft(), 0);
    // Takes the lose panel away before the next restart.
    Continue();

    Rules::levelDurations->erase(Rules::GetLevelId(3));
    Restart();
    EXPECT_FALSE(RunUntilHalted(10));
    EXPECT_FALSE(GameplayServices::stageBar->timeBar->activeSelf());
}

TEST_F(JourneyTest, ALevelWithoutAUsableDurationPlaysUntimedAndTheOthersStayTimed) {
    // The null drops only its own entry with an error that names the level, while the 45 next to
    // it is still read.
    Rules::levelDurations.Set(R"({")" + Rules::GetLevelId(3) + R"(": null, ")" + Rules::GetLevelId(4) + R"(": 45})");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(Rules::GetLevelId(3))));
    Play(GameMode::Normal, 3);
    EXPECT_EQ(state(), GameState::PlayingStage);
    EXPECT_FALSE(executor<TimedExecutor>().isTimed());
    Play(GameMode::Normal, 4);
    EXPECT_TRUE(executor<TimedExecutor>().isTimed());
    EXPECT_NEAR(timeLeft(), 45, 1);
}

TEST_F(JourneyTest, TimeCannotRunOutOnTheLastMatchesInFlight) {
    WriteLevel(3, {Flat(6, 2)});
    Play(GameMode::Normal, 3);
    while (timeLeft() > 1) TimerManager::OneSecondStatic();
    // Adding a tile to the board takes it off the field, so the loop runs over a copy. All six
    // tiles are under way at once, and the last second passes before they land.
    for (const auto& tile : BlockList(field())) tile->AddToBoard();
    TimerManager::OneSecondStatic();
    driver->Wait(3);
    EXPECT_EQ(state(), GameState::GameWon);
    EXPECT_FALSE(Shown<GameLosePanel>());
}

TEST_F(JourneyTest, ABadLevelFileCostsNothingAndIsToldBeforeItLeadsHome) {
    using enum Prebooster;
    // Four tiles do not divide into matches of three, so the level is refused.
    WriteLevel(22, {Flat(4, 2)});
    user().pathOfSuccessProgress.value = 2;
    user().SetLevel(22);
    UserPreboosterData& stock = user().preboosterData;
    stock.SetPreBoosterAmount(plusOne, 1);
    stock.SetPreBoosterAmount(tornado, 2);
    stock.SetPreBoosterAmount(yinYang, 3);
    // An unlimited yinYang is used without drawing on the stock. Giving everything back must
    // therefore leave 3 of it, not 4.
    stock.infinitePreboosters[yinYang].AddDuration(600);
    // Nothing of home's own, such as an unlock gift, lies over the popup.
    AutomaticPopups::held = true;
    ComeHome();
    Services::popupManager->ShowPreboostersPopup(false, false);
    Do("wait 1\ntap Slot_plusOne\ntap Slot_tornado\ntap StartButton\nuntil PopupOk");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("left over")));
    // All three were in use, though only two slots were tapped, so the refund has something to
    // undo.
    for (const char* taken : {"c_KioDeck", "c_KioWind", "c_KioTouch"}) EXPECT_THAT(AnalyticsEvents(taken), SizeIs(1));
    EXPECT_THAT(Do("tree").Dump(), HasSubstr(Strings::Get("level_unreadable_text")));
    // The message comes up while the gameplay scene is still open; home follows only after the
    // tap.
    EXPECT_EQ(SceneTransitionManager::curScene, SceneTransitionManager::Scene::Gameplay);
    Do("tap PopupOk/JuicyButton\nwait 3");
    EXPECT_EQ(SceneTransitionManager::curScene, SceneTransitionManager::Scene::Home);
    EXPECT_EQ(user().Lifes(), 5);
    EXPECT_EQ(user().pathOfSuccessProgress.value, 2);
    const auto saved = User::LoadUserLocal();
    // Compares the live stock and the saved one, so a refund that was never written to disk would
    // show.
    for (const auto& owned : {stock.preboostersOwned, saved->preboosterData.preboostersOwned}) {
        EXPECT_THAT(owned, ElementsAre(std::pair(plusOne, 1), std::pair(yinYang, 3), std::pair(tornado, 2)));
    }
}

TEST_F(JourneyTest, TheAdBreakHoldsUpTheSecondStage) {
    *Rules::midGameInterstitialFeatureRules = {.enabled = true, .popupLevelFrequency = 11};
    WriteLevel(22, {Flat(3, 1), Flat(3, 1)});
    Play(GameMode::Normal, 22);
    // Tapped tiles leave the field, so this loop needs its own copy of the list.
    for (const auto& tile : BlockList(field())) Tap(tile);
    driver->Wait(5);
    // Five seconds are ample for a stage change, so the break itself must be holding the game
    // until it is dismissed.
    EXPECT_EQ(state(), GameState::CompletingStage);
    Do("back\nwait 3");
    EXPECT_EQ(state(), GameState::PlayingStage);
    EXPECT_EQ(executor().curStage(), 1);
}

TEST_F(JourneyTest, OddTwoStageLevelsCollectForTheRunningEvent) {
    for (const int level : {45, 47, 48}) WriteLevel(level, {Flat(3, 1), Flat(3, 1)});
    WriteLevel(49, {Flat(3, 1)});
    // On day 11 the odd level 47 collects three golden tiles; 48 is even and 49 has one stage, so
    // neither collects. On day 14 the odd level 45 collects six pearls and no golden tiles.
    const struct {
        int day;
        int level;
        int golden;
        int pearls;
    } cases[] = {{11, 47, 3, 0}, {11, 48, 0, 0}, {11, 49, 0, 0}, {14, 45, 0, 6}};
    for (const auto& [day, level, golden, pearls] : cases) {
        Services::timer->SetFetchedDate(DateTime(2026, 3, day));
        Play(GameMode::Normal, level);
        // The counters are cleared for each case, so that one level's tiles are not credited to
        // the next.
        user().goldenTileV2Progress.goldenTilesToAdd = 0;
        HomeButtonRewardCalculator_Tournaments::goldenTilesToAdd = 0;
        EXPECT_TRUE(Do("autoplay")["won"].AsBool());
        EXPECT_EQ(user().goldenTileV2Progress.goldenTilesToAdd, golden) << level;
        EXPECT_EQ(HomeButtonRewardCalculator_Tournaments::goldenTilesToAdd, golden) << level;
        EXPECT_EQ(user().pearlTileProgress.pearlsToAdd, pearls) << level;
    }
}

// A challenge counts by its own number: every other challenge carries the tiles, whatever level it comes before.
TEST_F(JourneyTest, EveryOtherChallengeCollectsForTheRunningEvent) {
    for (const char* id : {"2", "3"}) {
        WriteLevel(std::string("LevelsChallenge/level_challenge_") + id, {Flat(3, 1), Flat(3, 1)});
    }
    // With one challenge behind the player, number 2 comes next and carries tiles, though level 46
    // is even. Number 3 does not, though level 47 is odd.
    const struct {
        int level;
        int challengesBefore;
        bool carries;
    } cases[] = {{46, 1, true}, {47, 2, false}};
    Services::timer->SetFetchedDate(DateTime(2026, 3, 11));
    for (const auto& [level, before, carries] : cases) {
        user().challengeLevelData.challengeLevelIndex = before;
        Play(GameMode::ChallengeLevel, level);
        user().goldenTileV2Progress.goldenTilesToAdd = 0;
        EXPECT_TRUE(Do("autoplay")["won"].AsBool());
        EXPECT_EQ(user().goldenTileV2Progress.goldenTilesToAdd > 0, carries) << level;
    }
}

TEST_F(JourneyTest, ABonusLevelOffersItsExtraTimesThenWinsWithItsCoins) {
    // Two offers are set, so the third time the clock runs out nothing is left to offer and the
    // level is won.
    Rules::rewardedRules->bonus_level_extra_time_rewarded_time_bonus = {15, 10};
    WriteLevel(16, {Flat(18, 6)});
    Play(GameMode::Normal, 16);
    // Clears six of the eighteen tiles, which are two matches; they bring the 2 coins on top of
    // the win below.
    Do("autoplay 6");
    for (const int seconds : {15, 10}) {
        RunOutOfTime();
        WatchOffer();
        EXPECT_NEAR(timeLeft(), seconds, 1);
        driver->Wait(3);
    }
    const int gold = user().Gold();
    RunOutOfTime();
    EXPECT_EQ(state(), GameState::GameWon);
    EXPECT_EQ(user().Gold(), gold + winCoins() + 2);
    EXPECT_EQ(user().bonusLevelData.playedBonusLevelCount, 1);
    // Saved with the win: the panel may be the last the game shows.
    const auto saved = User::LoadUserLocal();
    EXPECT_EQ(std::tuple(saved->Gold(), saved->bonusLevelData.playedBonusLevelCount), std::tuple(user().Gold(), 1));
}

TEST_F(JourneyTest, AFullTrayInABonusLevelIsFreedByAnAdOrElseWins) {
    WriteLevel(16, {Flat(36, 12)});
    Play(GameMode::Bonus, 16);
    FillTray();
    WatchOffer();
    EXPECT_EQ(state(), GameState::PlayingStage);
    EXPECT_THAT(tray(), SizeIs(4));

    // Takes one tile of each face that the tray lacks, so no match can empty it. The counts are a
    // snapshot, which the taking of tiles does not disturb.
    for (const auto& [face, count] : CountByFace(field())) {
        if (!game().preventInput() && !CountByFace(tray()).contains(face)) Take(face);
    }
    // Turning down the offer ends a bonus level as a win, not a loss.
    Do("back\nwait 1");
    EXPECT_EQ(state(), GameState::GameWon);
}

TEST_F(JourneyTest, ADailyLevelBreaksForAdsAndPaysForEveryWinOfItsDate) {
    Rules::interstitialNormalCapValues->dailyInterstitialFreqSec = 20;
    Play(GameMode::Daily, 30);
    const int before = timeLeft();
    ASSERT_TRUE(RunUntilHalted(25));
    // The break comes after some 19 seconds of the level's own countdown.
    EXPECT_NEAR(before - timeLeft(), 19, 1);
    driver->Wait(1);
    EXPECT_EQ(state(), GameState::PlayingStage);

    // Puts the next break far away, so that input stops only because time has run out.
    Rules::interstitialNormalCapValues->dailyInterstitialFreqSec = 9999;
    RunOutOfTime();
    // Declines the rewarded offer first; the lose panel then gives the 60 seconds.
    Do("wait 0.5\nback");
    Continue();
    EXPECT_NEAR(timeLeft(), 60, 1);

    const int gold = user().Gold();
    game().ForceWinLevel();
    Rules::interstitialNormalCapValues->dailyInterstitialFreqSec = 5;
    Play(GameMode::Daily, 30);
    // The end of an ad must not take a won level back to play.
    ASSERT_TRUE(RunUntilHalted(10));
    // Wins while the ad break still holds the game, so that its end falls after the win.
    game().ForceWinLevel();
    driver->Wait(2);
    EXPECT_EQ(state(), GameState::GameWon);
    // Both wins of the same date are paid, but the day is listed once.
    EXPECT_EQ(user().Gold(), gold + 2 * winCoins());
    EXPECT_THAT(user().GetCompletedDailyLevelMonth(2026, 3), ElementsAre(11));
}

TEST_F(JourneyTest, AChallengeIsUsedUpByItsStart) {
    WriteLevel("LevelsChallenge/level_challenge_2", {Flat(24, 8)});
    Play(GameMode::ChallengeLevel, 23);
    // The challenge is spent as soon as it starts, so the loss that follows cannot bring it back.
    EXPECT_NE(User::GetLevelType(), LevelType::Challenge);
    EXPECT_EQ(user().challengeLevelData.challengeLevelIndex, 2);
    FillTray();
    EXPECT_THAT(AnalyticsEvents("c_ChallengeLevel_Fail"),
                ElementsAre(R"({"level":"0023","challenge_level_id":"0002"})"));
    // Neither the start nor the loss of a challenge costs a life.
    EXPECT_EQ(user().Lifes(), 5);
}

}  // namespace
}  // namespace kio
