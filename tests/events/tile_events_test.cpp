/*
 * Drives the golden and pearl tile events from the rules up to the home bar. Collected tiles wait
 * in the user's progress until a step moves them onto the bar, and a step that fills a tier pays
 * and saves it at once, before anything is shown. The home manager runs these steps and then shows
 * the result: a claim panel for one tier, a full-screen giver for two, or just a counting bar. The
 * tests therefore set the clock first, then the progress, then open the home manager, and compare
 * gold both in memory and as saved.
 */
#include "events/tiles/tile_events.h"
#include <tuple>

#include "data/user/levels/level_kind_data.h"
#include "data/user/user.h"
#include "engine/text/text.h"
#include "events/tiles/tile_event_home.h"
#include "events/tiles/tile_event_views.h"
#include "home/rewards/presenters/full_screen_reward_giver.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "shop/pass/kio_pass_rows.h"
#include "support/net/step_until.h"
#include "support/ui_test.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

/// A golden week on a Wednesday, with three tiers of coins: 100, 200 and 400.
class TileEvents : public UiTest {
protected:
    TileEvents() {
        // A reference to the shared rules: tests that need another table change it in place,
        // before they build what reads it.
        auto& rules = *Rules::goldenTileRulesV2;
        rules.enabled = true;
        rules.unlockAfterLevel = 30;
        // Targets and rewards belong together by index, and each target counts from zero after the
        // tier before it.
        rules.targets = {10, 20, 40};
        rules.rewards = {{RewardType::coin, 100}, {RewardType::coin, 200}, {RewardType::coin, 400}};
        // Well past the unlock level of 30, so the level does not keep the event closed.
        User::cur().SetLevel(60);
        SetServerTime();
        // The result is not used. The call lets the event data take up the current week before a
        // test writes its progress; a week taken up later would reset what was written.
        progress().eventData.DurationLeft();
        gold = User::cur().Gold();
    }

    static TileCollectionProgress& progress() { return User::cur().goldenTileV2Progress; }
    // Sets the tiles already on the bar, the tiles still to be moved onto it, and the index of the
    // next tier to be paid. An index equal to the number of tiers means that all are paid.
    static void Pending(int value, int tiles, int index = 0) {
        progress().value = value;
        progress().tilesToAdd = tiles;
        progress().index = index;
    }
    /// Credited, whether or not its icon has landed yet.
    static int Coins() { return User::cur().Gold(); }
    static int SavedGold() { return User::LoadUserLocal()->Gold(); }
    static int SavedIndex() { return User::LoadUserLocal()->goldenTileV2Progress.index; }

    // Builds the bar and its manager and runs one frame. Nothing moves until a test calls the
    // manager's Open.
    TileEventHomeEntry BuildHome(const TileEventEntry& entry = GoldenTileEntry()) {
        Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
        Object& openers = SceneRoot().AddChild("Openers");
        const TileEventHomeEntry home = BuildTileEventHomeEntry(entry, canvas, Centered().Sized(640, 136), openers);
        StepFrame();
        return home;
    }

    int gold = 0;
};

// Starts with 8 on the bar and 35 waiting. Two tiles fill the first tier of 10 and leave 33;
// twenty fill the second and leave 13; those stay on the third bar as 13 of 40. A step stops at
// the end of a tier, so it takes three calls.
TEST_F(TileEvents, TilesClimbTheTiersAndEachTierIsPaidAndSavedInTheStepThatPassesIt) {
    Pending(8, 35);
    const std::optional<TileStep> first = MoveTilesOntoBar(GoldenTileEntry());
    ASSERT_TRUE(first && first->paid);
    EXPECT_EQ(first->paidTier, 0);
    EXPECT_EQ(first->barTo, 10);
    EXPECT_EQ(first->paid->reward(), (Reward{RewardType::coin, 100}));
    EXPECT_EQ(progress().tilesToAdd, 33);
    EXPECT_EQ(Coins(), gold + 100);
    // Coins and index are both saved within the same step. If just one were saved, a restart could
    // pay the tier again or lose it.
    EXPECT_EQ(SavedGold(), gold + 100);
    EXPECT_EQ(SavedIndex(), 1);

    const std::optional<TileStep> second = MoveTilesOntoBar(GoldenTileEntry());
    ASSERT_TRUE(second && second->paid);
    EXPECT_EQ(second->paidTier, 1);
    const std::optional<TileStep> rest = MoveTilesOntoBar(GoldenTileEntry());
    ASSERT_TRUE(rest);
    EXPECT_FALSE(rest->paid);
    EXPECT_EQ(rest->barTo, 13);
    EXPECT_EQ(rest->barMax, 40);
    EXPECT_EQ(progress().value, 13);
    EXPECT_EQ(progress().index, 2);
    EXPECT_EQ(progress().tilesToAdd, 0);
    // With no tiles left there is no step at all, which is how a caller knows it can stop.
    EXPECT_EQ(MoveTilesOntoBar(GoldenTileEntry()), std::nullopt);
    EXPECT_EQ(Coins(), gold + 300);
}

TEST_F(TileEvents, NothingMovesWithoutTilesAfterTheLastTierOrOutsideTheWeek) {
    struct Case {
        const char* what;
        int value, tiles, index;
        DateTime now;
    };
    // In each case the tiles must stay as they were. An index of 7 in a table of three counts as
    // finished and must not be used to read a target.
    const Case cases[] = {
        {"no tiles", 5, 0, 0, kNow},
        {"every tier paid, the rest kept", 0, 9, 3, kNow},
        {"an index beyond a shortened table", 0, 9, 7, kNow},
        {"brought home on Friday: lost", 5, 30, 0, DateTime(2026, 3, 13, 9, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The progress is written inside the week and the clock moved afterwards, so the last case
        // has tiles collected in time but brought home too late.
        SetServerTime(kNow);
        Pending(c.value, c.tiles, c.index);
        SetServerTime(c.now);
        EXPECT_EQ(MoveTilesOntoBar(GoldenTileEntry()), std::nullopt);
        EXPECT_EQ(progress().tilesToAdd, c.tiles);
        EXPECT_EQ(Coins(), gold);
    }
    // Exactly reaching a target pays it and leaves nothing over.
    SetServerTime(kNow);
    Pending(4, 6);
    ASSERT_TRUE(MoveTilesOntoBar(GoldenTileEntry())->paid);
    // Neither number should go below zero, so a sum of zero checks both at once.
    EXPECT_EQ(progress().value + progress().tilesToAdd, 0);
}

TEST_F(TileEvents, TwoTiersInOneVisitShowTogetherAndArePaidOnce) {
    const TileEventHomeEntry home = BuildHome();
    // 1 + 30 tiles: nine fill the first tier, twenty the second, and one is left on the bar.
    Pending(1, 30);
    const Task<> processing = home.manager->Open();
    // Also stops when the process ends, so a giver that never appears leads to a failed check and
    // not to an endless wait.
    StepUntil([&] { return SceneRoot().GetInChildren<FullScreenRewardGiver>() || !processing.pending(); });
    EXPECT_FALSE(SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>());
    // Both tiers, 100 + 200, are credited and saved before the player has tapped anything.
    EXPECT_EQ(Coins(), gold + 300);
    EXPECT_EQ(SavedGold(), gold + 300);
    EXPECT_EQ(progress().index, 2);
    EXPECT_EQ(progress().value, 1);

    // The giver may need several taps. The limit of six rounds keeps a stuck presentation from
    // looping forever, and the check below then fails.
    for (int i = 0; i < 6 && processing.pending(); ++i) {
        if (const auto giver = SceneRoot().GetInChildren<FullScreenRewardGiver>()) Tap(giver);
        StepFor(1.5);
    }
    EXPECT_FALSE(processing.pending());
    EXPECT_EQ(User::cur().Gold(), gold + 300);
    EXPECT_EQ(home.bar->Bar()->cur(), 1);
    EXPECT_EQ(home.bar->Bar()->max(), 40);
}

TEST_F(TileEvents, TilesShortOfATierCountUpOnTheBarWithoutHoldingThePlayer) {
    const TileEventHomeEntry home = BuildHome();
    Pending(1, 4);
    const Task<> processing = home.manager->Open();
    bool held = false;
    StepUntil([&] {
        // Sampled at each step, because a blocker could open and close again before the process
        // ends.
        held |= Popups().IsInputBockerOpen();
        return !processing.pending();
    });
    EXPECT_FALSE(processing.pending());
    EXPECT_FALSE(held);
    EXPECT_FALSE(SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>());
    // 1 + 4 tiles stay below the target of 10, so the bar counts up and no tier is paid.
    EXPECT_EQ(home.bar->Bar()->cur(), 5);
    EXPECT_EQ(home.bar->Bar()->max(), 10);
    EXPECT_EQ(progress().tilesToAdd, 0);
    EXPECT_EQ(Coins(), gold);
}

TEST_F(TileEvents, ATierReachedAloneIsPaidBeforeItsPanelAndNotAgainByTapsOrALeftPanel) {
    const TileEventHomeEntry home = BuildHome();
    // 4 + 8 tiles: six fill the tier of 10 and the other two start the next one.
    Pending(4, 8);
    const Task<> processing = home.manager->Open();
    bool held = false;
    StepUntil([&] {
        held |= Popups().IsInputBockerOpen();
        return SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>() || !processing.pending();
    });
    const auto panel = SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>();
    ASSERT_TRUE(panel);
    // The player is held while the tiles fly and fill a tier.
    EXPECT_TRUE(held);
    // Paid already: a kill now loses nothing, and the next start has nothing left to pay.
    EXPECT_EQ(Coins(), gold + 100);
    EXPECT_EQ(SavedGold(), gold + 100);
    EXPECT_EQ(SavedIndex(), 1);

    StepFor(2);
    Tap(panel->button);
    // The second tap falls on a panel that is already being claimed, and it must not pay again.
    Tap(panel->button);
    StepUntil([&] { return !processing.pending(); });
    StepFor(2);
    EXPECT_EQ(User::cur().Gold(), gold + 100);
    EXPECT_EQ(progress().value, 2);
    // The two tiles left are already on the bar and none are waiting, so a second visit ends at
    // once and pays nothing.
    const Task<> again = home.manager->Open();
    EXPECT_FALSE(again.pending());
    EXPECT_EQ(User::cur().Gold(), gold + 100);
}

TEST_F(TileEvents, TheBackKeyTakesTheClaimPanelAwayAsATapWould) {
    const TileEventHomeEntry home = BuildHome();
    Pending(4, 8);
    const Task<> processing = home.manager->Open();
    StepUntil([&] { return SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>() || !processing.pending(); });
    StepFor(2);
    Back();
    // A second press must do no more than a second tap: the gold below still shows a single
    // payment.
    Back();
    EXPECT_TRUE(StepUntil([&] { return !processing.pending(); }));
    EXPECT_EQ(User::cur().Gold(), gold + 100);
}

TEST_F(TileEvents, ATapAsTheClaimPanelSettlesHidesItsHintForGood) {
    const TileEventHomeEntry home = BuildHome();
    Pending(4, 8);
    const Task<> processing = home.manager->Open();
    StepUntil([&] { return SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>() || !processing.pending(); });
    const auto panel = SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>();
    ASSERT_TRUE(panel);
    // Waits for the moment the hint begins to grow, so that the tap lands in the middle of its
    // animation.
    ASSERT_TRUE(StepUntil([&] { return panel->claimText->localScale().x > 0; }));
    Tap(panel->button);
    StepFor(0.45);
    // The panel has to be still there, as the scales are read from it while it is leaving.
    ASSERT_TRUE(panel);
    // Had the growing animation gone on after the tap, it would have brought the hint back to some
    // size above zero.
    EXPECT_NEAR(panel->claimText->localScale().x, 0, 0.01f);
    EXPECT_NEAR(panel->rays->localScale().x, 0, 0.01f);
    Finish(processing);
}

TEST_F(TileEvents, TheLastTierReachedAloneSendsBackOnlyARewardThatTheTableHasPastIt) {
    // The bar then shows the last reward of the table, the finished state when there is none past the last tier.
    for (const bool onePast : {false, true}) {
        SCOPED_TRACE(onePast);
        auto& rewards = Rules::goldenTileRulesV2->rewards;
        // The table is set anew in each pass, since the rules are shared and the second pass adds
        // a fourth reward without a target.
        rewards = {{RewardType::coin, 100}, {RewardType::coin, 200}, {RewardType::coin, 400}};
        if (onePast) rewards.push_back({RewardType::coin, 900});
        // The first pass pays 400 coins, so the second has to start from a fresh amount.
        gold = Coins();
        const TileEventHomeEntry home = BuildHome();
        // Starts on the last tier with 38 of 40. Two of the five tiles fill it, and there is no
        // further tier for the other three.
        Pending(38, 5, 2);
        const Task<> processing = home.manager->Open();
        StepUntil(
            [&] { return SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>() || !processing.pending(); });
        const auto panel = SceneRoot().GetInChildren<Menu_GoldenTileRewardClaimPanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(Coins(), gold + 400);
        StepFor(2);
        Tap(panel->button);
        bool sentBack = false;
        StepUntil([&] {
            // The panel is destroyed during this wait, so the reference is tested in each step
            // before its icons are read.
            if (panel) {
                for (const auto& icon : panel->object().GetAllInChildren<ChestRewardVisual>()) {
                    sentBack |= icon->value() == 900;
                }
            }
            return !processing.pending();
        });
        EXPECT_FALSE(processing.pending());
        EXPECT_EQ(sentBack, onePast);
        EXPECT_EQ(Coins(), gold + 400);
        EXPECT_EQ(home.bar->Bar()->textField->text(), "Finished");
        ASSERT_TRUE(home.bar->InstantiatedRewardVisual());
        EXPECT_EQ(home.bar->InstantiatedRewardVisual()->value(), onePast ? 900 : 400);
        // Removes this pass's home, or the searches from the scene root in the next pass could
        // find its objects.
        home.manager->object().Destroy();
        home.bar->object().parent()->Destroy();
        StepFrame();
    }
}

TEST_F(TileEvents, TheWeeksEndIsRaisedOnceAndClosesTheBarAndItsPopups) {
    const TileEventHomeEntry home = BuildHome();
    // One tier is already paid, so a tap on the bar opens the list of tiers and not the
    // explanation.
    Pending(3, 0, 1);
    int raised = 0;
    progress().eventData.OnEventEnded.Add(home.manager, [&raised] { ++raised; });
    EXPECT_TRUE(home.bar->object().activeSelf());
    Tap(home.bar->button);
    const auto tiers = Shown<TileEventTierPopup>();
    ASSERT_TRUE(tiers);

    // Two seconds before Thursday ends. The five seconds that follow carry the clock over midnight
    // while the popup is open.
    SetServerTime(DateTime(2026, 3, 12, 23, 59, 58));
    StepFor(5);
    // The week's end is passed once but several steps follow it, and these must not raise it
    // again.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(home.bar->object().activeSelf());
    EXPECT_FALSE(SceneRoot().GetInChildren<TileEventTierPopup>());
}

TEST_F(TileEvents, HomeEnteredInANewWeekShowsTheFreshLadderOnTheBar) {
    *Rules::pearlTileRules = *Rules::goldenTileRulesV2;
    // Each event gets a moment in one week and the first seconds of its next: the golden week
    // opens on Monday, the pearl one on Friday.
    const std::tuple<const TileEventEntry*, DateTime, DateTime> weeks[] = {
        {&GoldenTileEntry(), kNow, DateTime(2026, 3, 16, 0, 0, 5)},
        {&PearlTileEntry(), DateTime(2026, 3, 14, 10, 0, 0), DateTime(2026, 3, 20, 0, 0, 5)},
    };
    for (const auto& [entry, lastWeek, newWeek] : weeks) {
        SCOPED_TRACE(entry->name);
        SetServerTime(lastWeek);
        TileCollectionProgress& progress = entry->progress();
        // Lets the progress take up the old week before it is filled. Otherwise the values would
        // not belong to a week that has passed, and the reset would go untested.
        progress.eventData.DurationLeft();
        progress.value = 3;
        progress.index = 1;
        SetServerTime(newWeek);
        const TileEventHomeEntry home = BuildHome(*entry);
        EXPECT_EQ(progress.index, 0);
        // The index is back at 0, so the bar shows the first target of 10 with none of the three
        // old tiles.
        EXPECT_EQ(home.bar->Bar()->textField->text(), "0/10");
        ASSERT_TRUE(home.bar->InstantiatedRewardVisual());
        EXPECT_EQ(home.bar->InstantiatedRewardVisual()->value(), 100);
        Tap(home.bar->button);
        const auto info = Shown<TileEventInfoPopup>();
        ASSERT_TRUE(info);
        EXPECT_THAT(info->infoTextField->text(), testing::HasSubstr("10"));
        info->popup->Close(true);
        Settle();
        home.bar->object().parent()->Destroy();
        home.manager->object().parent()->Destroy();
        StepFrame();
    }
}

TEST_F(TileEvents, TheBarExplainsTheEventUntilTheFirstTierAndListsTheTiersAfter) {
    const TileEventHomeEntry home = BuildHome();
    // With one tier paid the explanation names the second target, 20. With all three paid there is
    // no next target, and it names the last one, 40.
    for (const auto& [index, shown] : {std::pair{0, "25"}, {1, "20"}, {3, "40"}}) {
        Pending(0, 0, index);
        // Pending changes just the numbers, so the bar has to be set up again to show them.
        home.bar->Init();
        Tap(home.bar->button);
        if (index == 0) {
            const auto info = Shown<TileEventInfoPopup>();
            ASSERT_TRUE(info);
            EXPECT_THAT(info->infoTextField->text(), testing::HasSubstr("10"));
            info->popup->Close(true);
        } else {
            const auto tiers = Shown<TileEventTierPopup>();
            ASSERT_TRUE(tiers);
            tiers->popup->Close(true);
            // Built directly, because after the first tier a tap on the bar leads to the list of
            // tiers instead.
            const auto info = Instantiate(BuildTileEventInfoPopup, SceneRoot(), GoldenTileEntry());
            info->Open();
            Settle();
            EXPECT_THAT(info->infoTextField->text(), testing::HasSubstr(shown));
            info->popup->Close(true);
        }
        Settle();
    }
    // Every tier paid: a full bar that says so, with the last reward.
    EXPECT_EQ(home.bar->Bar()->textField->text(), "Finished");
    ASSERT_TRUE(home.bar->InstantiatedRewardVisual());
    EXPECT_EQ(home.bar->InstantiatedRewardVisual()->value(), 400);
}

TEST_F(TileEvents, TheGoldenListRunsDownAndThePearlListRunsUp) {
    auto& pearls = *Rules::pearlTileRules;
    pearls = *Rules::goldenTileRulesV2;
    for (const TileEventEntry* entry : {&GoldenTileEntry(), &PearlTileEntry()}) {
        SCOPED_TRACE(entry->name);
        const auto popup = Instantiate(BuildTileEventTierPopup, SceneRoot(), *entry);
        popup->Open();
        Settle();
        const auto first = popup->RowOf(0);
        const auto second = popup->RowOf(1);
        ASSERT_TRUE(first && second);
        // A larger y is higher on the screen, so the first tier stands above the second exactly
        // when the list runs from the top.
        EXPECT_EQ(first->object().position().y > second->object().position().y, entry->listFromTop);
        popup->popup->Close(true);
        Settle();
    }
}

TEST_F(TileEvents, ATierRowTellsWhatItsRewardHoldsOrThatItIsPaid) {
    Rules::goldenTileRulesV2->rewards = {
        {RewardType::coin, 100}, {RewardType::levelChest, 1}, {RewardType::kioChest, 1}, {RewardType::coin, 400}};
    // Four targets to go with the four rewards, so that each kind of row has a tier of its own.
    Rules::goldenTileRulesV2->targets = {10, 20, 40, 50};
    Pending(0, 0, 1);
    const auto popup = Instantiate(BuildTileEventTierPopup, SceneRoot(), GoldenTileEntry());
    popup->Open();
    Settle();
    const auto shows = [](const std::string& wanted) {
        // Looks under both roots, so the answer is found wherever the hint was placed.
        for (const Object* root : {&SceneRoot(), &PersistentRoot()}) {
            for (const auto& text : root->GetAllInChildren<Text>()) {
                if (text->text().find(wanted) != std::string::npos) return true;
            }
        }
        return false;
    };
    // Tier 0 is paid. Tiers 1 and 2 hold chests, whose hints give a range of contents, and tier 3
    // holds plain coins, for which the hint just asks for more tiles.
    for (const auto& [tier, wanted] :
         {std::pair{0, "already claimed"}, {1, "25-100"}, {2, "50-200"}, {3, "Collect more tiles"}}) {
        SCOPED_TRACE(tier);
        const auto row = popup->RowOf(tier);
        ASSERT_TRUE(row);
        Tap(row->button);
        StepFor(0.3);
        EXPECT_TRUE(shows(wanted));
        // Waits for the hint to go away, so the next row cannot pass on text left over from this
        // one.
        StepFor(4);
    }
}

TEST_F(TileEvents, AfterDoubleRewardsTheCounterShowsHalfFirstAndThenTheWhole) {
    // A static flag that outlives the test, so it is set back at the end.
    UserRewardMultiplierData::wasDoubleRewardsEnabled = true;
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
    const Ref<Object> target = canvas.AddChild("Target", AtBottom(100).Sized(100));
    const auto counter = BuildTileMovingToBar(canvas, GoldenTileEntry());
    const Ref<Text> amount = counter->amountText;
    const Task<> flight = counter->Init(7, target);
    StepFrame();
    // Half of 7 is 3.5, and the counter shows it rounded up to 4 before it goes on to 7.
    EXPECT_EQ(amount->text(), "+4");
    EXPECT_TRUE(StepUntil([&] { return amount->text() == "+7"; }));
    Finish(flight);
    // The counter removes itself once its flight is over, so the reference to it reads as empty.
    EXPECT_FALSE(counter);
    UserRewardMultiplierData::wasDoubleRewardsEnabled = false;
}

}  // namespace
}  // namespace kio
