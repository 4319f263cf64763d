/*
 * Runs a bunny race against a scripted server and checks its rules, panel, payment and place on
 * home. BunnyRaceTest sets the prizes and the player's level. Its Race() helper makes the server
 * answer a given race and has BunnyRace fetch it, and OpenPanel() then draws what was fetched, so
 * Race() comes first. The tests compare three views of the outcome: the live user, the user read
 * back from the store, and what the panel shows. The last test uses no server and opens the
 * catalogue's sample races instead.
 */
#include <string>
#include <vector>

#include "cloud/cloud_test.h"
#include "engine/text/text.h"
#include "events/bunny/bunny_race_entry.h"
#include "events/bunny/bunny_race_panel.h"
#include "events/common/event_home.h"
#include "events/common/event_popups.h"
#include "events/event_home_flight.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "home/rewards/reward_manager.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"

namespace kio {
namespace {

/// A racer of the race "r1" who joined at level 60; the player is at level 70 on this device.
std::string Racer(const std::string& id, int level, int hour, const std::string& name = "") {
    return fmt::format(
        R"({{"id":"{}","name":"{}","start_level":60,"cur_level":{},"set_date":"2026-03-10T{:02}:00:00Z"}})", id,
        name.empty() ? id : name, level, hour);
}

// The base of the races here, with prizes for three places. Each racer starts at level 60 and is
// done at 70, so a score is the current level less 60 and ends at 10.
class BunnyRaceTest : public ScriptedCloudTest {
protected:
    BunnyRaceTest() {
        // The prizes go by place: index 0 pays 600, index 1 pays 350 and index 2 pays 200. A
        // fourth place, index 3, has no entry.
        BunnyRace::ProvideRules(R"({"rewards":[600,350,200]})");
        User::cur().SetLevel(70);
        // Taken before a race is fetched, so a test can expect this amount plus the prize whatever
        // gold a new user starts with.
        gold = User::cur().Gold();
    }

    /// The server answers this race from now on, ending on Friday.
    void Race(const std::vector<std::string>& racers, const std::string& id = "r1") {
        server.On("/", Reply::Ok(R"({"endDate":"2026-03-13T00:00:00Z","_id":")" + id + R"(","users":[)" +
                                 Join(racers, ",") + "]}"));
        // An ASSERT in a helper leaves only the helper: the test that called Race() still goes on
        // after a failure here.
        ASSERT_TRUE(Finish(BunnyRace::SetCurLevel()));
    }

    // Opens the panel on the race fetched last and comes back once the rabbits stand where their
    // scores put them. The opening's task goes into `done`, so it outlives this call and a test
    // can wait for the panel to end.
    Ref<BunnyRacePanel> OpenPanel() {
        const auto panel = Instantiate(BuildBunnyRacePanel, SceneRoot(), BunnyRaceEntry());
        done = panel->OpenAsync();
        // Long enough for every rabbit to hop from the start into the hole.
        StepFor(5);
        return panel;
    }

    // Reads the gold from the local store instead of the live user. Pending writes are waited for
    // first, since a read before them could still see the old amount.
    static int SavedGold() {
        Prefs::WaitForWrites();
        return User::LoadUserLocal()->Gold();
    }

    // The player's gold before the race; payments are measured from it.
    int gold = 0;
    // Empty until OpenPanel() has run.
    std::optional<Task<bool>> done;
};

// Ranks count from 0, so second place is rank 1 and pays 350. "b" has the earliest date of the
// three but only 6 levels, and the date matters only between equal scores.
TEST_F(BunnyRaceTest, TheFinishersClaimPaysItsPlaceOnceInTheStepThatClaimed) {
    // Two finishers: "a" set their score first, so the player is second.
    Race({Racer("me/1", 70, 9), Racer("a", 70, 8), Racer("b", 66, 7)});
    const auto panel = OpenPanel();
    EXPECT_EQ(panel->myRank(), 1);
    EXPECT_TRUE(panel->didIFinish());
    EXPECT_FALSE(panel->closeButton->activeSelf());
    EXPECT_EQ(panel->infoTextField->text(), Strings::Get("bunny_race_2nd_place"));

    server.Once("/bunny-race/claim/", Reply::Ok(""));
    const auto button = panel->players[0]->claimButton;
    // Two taps for one prize: the second must neither pay again nor disturb the first claim.
    Tap(button->button);
    Tap(button->button);
    StepUntil([&] { return !done->pending(); });
    // Saved before anything flew: what is still in flight is already the player's.
    EXPECT_EQ(SavedGold(), gold + 350);
    StepFor(3);
    // Coins still flying are not yet in the live user's gold, so the two are added: their sum is
    // the full prize at whatever point the flight has reached.
    EXPECT_EQ(User::cur().Gold() + Services::rewardManager->GetFloatingRewardAmount(RewardType::coin), gold + 350);
    EXPECT_EQ(BunnyRace::curBunnyRace(), nullptr);
}

// The player is first with 10 levels against 2, so there is a prize to claim. After the server's
// error the race stays in CanComplete with its panel open, and the claim can be tried again.
TEST_F(BunnyRaceTest, AFailedClaimKeepsThePanelAndPaysNothing) {
    Race({Racer("me/1", 70, 6), Racer("a", 62, 8)});
    const auto panel = OpenPanel();
    server.On("/bunny-race/claim/", Reply::Status(500));
    ASSERT_TRUE(panel->players[0]->claimButtonRT->activeInHierarchy());
    Tap(panel->players[0]->claimButton->button);
    Settle();
    EXPECT_TRUE(panel->popup->isOpen());
    EXPECT_EQ(User::cur().Gold(), gold);
    EXPECT_EQ(BunnyRace::state(), RaceState::CanComplete);
}

// All four reach level 70, and the dates put the player last: rank 3, one past the last prize.
// didIFinish() is therefore false in spite of the full score, and the panel offers a close button
// where a winner gets the claim.
TEST_F(BunnyRaceTest, ALateFinisherEndsTheRaceQuietlyOnCloseAndIsPaidNothing) {
    Race({Racer("me/1", 70, 9), Racer("a", 70, 5), Racer("b", 70, 6), Racer("c", 70, 7)});
    const auto panel = OpenPanel();
    EXPECT_EQ(panel->myRank(), 3);
    EXPECT_FALSE(panel->didIFinish());
    EXPECT_TRUE(panel->closeButton->activeSelf());
    EXPECT_FALSE(panel->players[0]->claimButtonRT->activeSelf());
    EXPECT_EQ(panel->infoTextField->text(), Strings::Get("bunny_race_race_over"));
    EXPECT_TRUE(PrizeOfMe(BunnyRaceEntry(), BunnyRaceEntry().standings().myPlace).empty());

    // Takes the requests sent so far off the record, so the check after closing sees only what
    // closing sent.
    Sent();
    server.Once("/bunny-race/claim/", Reply::Ok(""));
    panel->popup->Close(true);
    Settle();
    // The race is claimed on the server even without a prize.
    EXPECT_THAT(Sent(), testing::Contains(testing::HasSubstr("/bunny-race/claim/")));
    EXPECT_EQ(User::cur().Gold(), gold);
}

TEST_F(BunnyRaceTest, LanesShowThePlayerFirstAndFiveAtMostAndRememberWhatTheyShowed) {
    // A name is drawn as written.
    Race({Racer("a", 61, 1, "<a>"), Racer("b", 62, 2), Racer("c", 63, 3), Racer("d", 64, 4), Racer("e", 65, 5),
          Racer("me/1", 70, 6)});
    // A kept score outside the race's range is brought back into it.
    BunnyRacePanel::SetLastKnownBunnyRaceId("r1");
    // A lane's score is stored under the key followed by the lane's index, here lane 1. The 99
    // reads back as 10, the most a race can hold.
    Prefs::SetInt(std::string(BunnyRacePanel::kLastKnownScoreKey) + "1", 99);
    EXPECT_EQ(BunnyRacePanel::GetLastKnownScores()[1], 10);

    const auto panel = OpenPanel();
    ASSERT_EQ(panel->lanes().size(), 5u);
    EXPECT_TRUE(panel->lanes()[0]->isMe());
    EXPECT_EQ(panel->lanes()[1]->id, "a");
    EXPECT_EQ(panel->players[1]->namePanel->nicknameField->object().Get<Text>()->plainText(), "<a>");
    // The player's 70 gives 10, then 61 to 64 give 1 to 4. The others keep the server's order
    // instead of being sorted by score, so "e" is the one left out, although it leads them with 5.
    EXPECT_EQ(BunnyRacePanel::GetLastKnownScores(), (std::array{10, 1, 2, 3, 4}));
    panel->popup->Close(true);
    Settle();

    // Another race starts every lane from the start again.
    Race({Racer("me/1", 62, 1)}, "r2");
    OpenPanel();
    EXPECT_EQ(BunnyRacePanel::LastKnownBunnyRaceId(), "r2");
    // The player's lane is 10 and not 2: it counts from level 70 on this device, not from the 62
    // in the record. The other lanes have no racer now, and their old 1 to 4 are gone.
    EXPECT_EQ(BunnyRacePanel::GetLastKnownScores(), (std::array{10, 0, 0, 0, 0}));
}

TEST_F(BunnyRaceTest, TheDebugPagesMovesAreTheRabbitsOwnOnEveryLaneInView) {
    // Three levels won by the player, five by the other.
    User::cur().SetLevel(63);
    // Scores of 3 and 5, so the two rabbits begin the moves below at different spots.
    Race({Racer("me/1", 63, 1), Racer("a", 65, 2)});
    const auto panel = OpenPanel();
    const BunnyRace_Rabbit& mine = *panel->players[0]->bunny;
    const BunnyRace_Rabbit& theirs = *panel->players[1]->bunny;
    const float step = mine.StepLength();
    const auto x = [](const BunnyRace_Rabbit& rabbit) { return rabbit.object().anchoredPosition().x; };
    // Runs the option with this label and gives its move two seconds to end. An unknown label
    // moves nothing, which the position checks then show.
    const auto run = [](const std::string& label) {
        for (const auto& option : BunnyRaceRabbitTestPage::instance().options) {
            if (option.label == label) option.action();
        }
        StepFor(2);
    };
    ASSERT_NEAR(x(mine), mine.startX + 3 * step, 0.01);

    // Three hops on from where each rabbit stands: 3 becomes 6, and 5 becomes 8.
    run("Jump 3");
    EXPECT_NEAR(x(mine), mine.startX + 6 * step, 0.01);
    EXPECT_NEAR(x(theirs), theirs.startX + 8 * step, 0.01) << "every lane in view";
    run("Hole from here");
    EXPECT_NEAR(x(mine), mine.holeX, 0.01);
    EXPECT_NEAR(mine.object().localScale().x, 0, 0.01) << "gone into the hole";

    // The rabbit had shrunk to nothing in the hole, so this move must also bring back its size.
    run("To last spot");
    EXPECT_NEAR(x(mine), mine.endX, 0.01);
    EXPECT_GT(mine.object().localScale().x, 0.9f);
    run("To start");
    EXPECT_NEAR(x(theirs), theirs.startX, 0.01);
    // From the end's jump, as far as from the last spot to the hole.
    run("Hole from end");
    EXPECT_NEAR(x(mine), mine.startX + mine.holeX - mine.endX, 0.01);
}

// Paws are the player's level now less the level in the stored snapshot, here 65 - 62 = 3. They
// count only while the snapshot and the current race have the same id and the player has a row.
TEST_F(BunnyRaceTest, PawsFlyForTheLevelsWonSinceTheSnapshotOfTheSameRace) {
    using Snapshot = HomeButtonRewardCalculator_BunnyRace;
    User::cur().SetLevel(65);
    Race({Racer("me/1", 62, 1), Racer("a", 64, 2)});
    Snapshot::SetLastProcessedData(BunnyRace::curBunnyRace());
    // Drops the copy in memory, so the next reading has to come from the store.
    Snapshot::Unload();
    EXPECT_EQ(Snapshot::PawsToAdd(), 3) << "read back from the store";

    Race({Racer("me/1", 62, 1)}, "r2");
    EXPECT_EQ(Snapshot::PawsToAdd(), 0) << "a new race flies nothing";

    Snapshot::SetLastProcessedData(BunnyRace::curBunnyRace());
    Race({Racer("a", 64, 2)}, "r2");
    EXPECT_EQ(Snapshot::PawsToAdd(), 0) << "nor one without the own row";

    // Broken JSON in the store must read as no snapshot. Without Unload() the copy in memory would
    // answer and the text would never be parsed.
    Prefs::SetString(Snapshot::kPrefsKey, "{\"users\": 7");
    Snapshot::Unload();
    EXPECT_EQ(Snapshot::lastProcessedData(), nullptr);
}

// Paws count the levels won, which double rewards never double: the flight shows them as they are.
TEST_F(BunnyRaceTest, PawsFlyUndoubledAfterALevelOfDoubleRewards) {
    User::cur().SetLevel(65);
    Race({Racer("me/1", 62, 1), Racer("a", 64, 2)});
    HomeButtonRewardCalculator_BunnyRace::SetLastProcessedData(BunnyRace::curBunnyRace());
    User::cur().SetLevel(68);
    // The snapshot holds 62 and the player has gone on to 68, which makes 6. Halving for double
    // rewards would show "+3".
    EXPECT_EQ(AmountFlownAfterDoubleRewards(BunnyRaceEntry()), "+6")
        << "the levels from 62 to 68, not half of them first";
}

// With no race on the server the event is in its Join phase, and the button's sign stays hidden
// until there is a goal to show.
TEST_F(BunnyRaceTest, HomeOffersTheJoinOnceAndSignsTheGoalOnceJoined) {
    server.On("/", Reply::Ok("null"));
    ASSERT_TRUE(Finish(BunnyRace::GetBunnyRace()));
    ASSERT_EQ(BunnyRaceEntry().phase(), EventPhase::Join);
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Home");
    const auto column = canvas.AddChild("Column").Add<VerticalSorter>();
    Object& openers = SceneRoot().AddChild("Openers");
    const EventHomeEntry home = BuildEventHomeEntry(BunnyRaceEntry(), *column, openers);
    Settle();
    const Ref<Object> sign = home.button->object().Find("Sign");
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->activeSelf());

    auto offered = home.manager->Open();
    Settle();
    const auto join = Shown<EventJoinPopup>();
    ASSERT_TRUE(join);
    // Set as soon as the offer is shown, not when it is accepted: closing the popup unjoined still
    // uses up the one offer.
    EXPECT_TRUE(User::cur().bunnyRaceData.guided);
    join->popup->Close(true);
    Settle();
    EXPECT_FALSE(offered.pending());
    offered = home.manager->Open();
    Settle();
    EXPECT_FALSE(offered.pending()) << "offered once in the player's life";
    EXPECT_FALSE(Shown<EventJoinPopup>());

    Race({Racer("me/1", 64, 1)});
    EXPECT_TRUE(sign->activeSelf());
    // The goal is the level that finishes the race, ten above the start at 60, not the racer's
    // current 64.
    EXPECT_EQ(sign->GetInChildren<Text>()->text(), "70");
}

// The catalogue runs offline, where no race is anything but offline; its panels show each race as a player online
// sees it all the same: the player's prize to claim, a race over, a race running.
TEST_F(GameTest, TheCataloguesRacesShowWhatTheirRecordsMakeThemOffline) {
    Start();
    // Each row names a catalogue entry, the info text it must show, whether the player can claim,
    // and whether the timer reads as finished. The close button is expected exactly where there is
    // no claim.
    const struct {
        const char* entry;
        const char* info;
        bool claims;
        bool timeUp;
    } cases[] = {
        {"BunnyRacePanel_Claim", "bunny_race_1st_place", true, true},
        {"BunnyRacePanel_Over", "bunny_race_race_over", false, true},
        {"BunnyRacePanel", "bunny_race_info", false, false},
    };
    for (const auto& [entry, info, claims, timeUp] : cases) {
        SCOPED_TRACE(entry);
        Do(std::string("open ") + entry + "\nwait 3");
        const auto panel = SceneRoot().GetInChildren<BunnyRacePanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->infoTextField->text(), Strings::Get(info));
        EXPECT_EQ(panel->players[0]->claimButtonRT->activeInHierarchy(), claims);
        EXPECT_EQ(panel->closeButton->activeSelf(), !claims);
        const auto timer = panel->object().GetInChildren<EventTimer>();
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->timeField->text() == Strings::Get("time_finished"), timeUp) << timer->timeField->text();
    }
}

}  // namespace
}  // namespace kio
