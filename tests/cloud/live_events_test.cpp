/*
 * Takes the client's event services from joining to reward against the back-end, moving the clock
 * with SetNow instead of waiting. A shared template carries the flow of the three score events
 * that an individual player joins, while the races and the team events spell out their own steps.
 * Each step builds on the one before, so an ASSERT guards what later lines depend on and an EXPECT
 * checks the rest. Refused requests are tested beside accepted ones, mostly by claiming too early
 * or twice.
 */
#include "cloud/cloud_test.h"
#include "platform/json/json_fields.h"

namespace kio {
namespace {

using enum ScoreEventState;

// Five tests depend on this moment: the tournament and the bunny race are over by then, while the
// badge run, the waters path and the dojo cup are joined at it.
constexpr const char* kFriday = "2026-03-06T09:00:00Z";
// Three days after kFriday to the hour. The weekly contest and the dojo cup can be claimed by
// then, and a completed team festival can be joined again.
constexpr const char* kNextMonday = "2026-03-09T09:00:00Z";

/// Among simulated players.
class LiveEvents : public LiveCloudTest {
protected:
    LiveEvents() : LiveCloudTest(400) {}

    void SetUp() override { SignUp("Ana"); }

    // Reports a failed creation with EXPECT, because ASSERT can only be used in a function that
    // returns void.
    static std::string FoundTeam() {
        EXPECT_TRUE(Await(TeamsManager::CreateTeam("Koi Pond", "", 2, false, 21, kLevel)));
        return TeamsManager::CurrentTeamChatData()->teamID;
    }

    // Expects a service that can be joined at the current time, and an afterEnd that lies past the
    // end of that round. The record argument is a function, called again for each check, so that
    // it is read after the latest request and not from an earlier copy. An ASSERT that fails here
    // leaves only this helper, and the calling test goes on.
    template <class Service>
    void JoinScoreAndClaim(auto record, const char* afterEnd) {
        ASSERT_TRUE(Finish(Service::Join()));
        ASSERT_EQ(Service::state(), CanSetScore);
        EXPECT_GE(record()->users.size(), Service::rewards().size());
        Service::SetAccumulatedScore(6);
        ASSERT_TRUE(Finish(Service::AddScore()));
        EXPECT_EQ(record()->Me()->score, 6);
        EXPECT_EQ(record()->Me()->name, "Ana");
        // The player has joined and scored by now, so the refusal can only come from the round
        // still running.
        EXPECT_FALSE(Finish(Service::Claim()));

        SetNow(afterEnd);
        ASSERT_EQ(Service::state(), CanClaim);
        EXPECT_TRUE(Finish(Service::Claim()));
        EXPECT_FALSE(Finish(Service::Claim()));
    }

    // Changes only the local user. A race counts the win when SetCurLevel or SetLevel is called
    // afterwards.
    static void WinLevel() { User::cur().SetLevel(User::cur().level() + 1); }
};

// Fails when a goal, seat count or limit is changed in the client or in the "backend" settings but
// not in both.
TEST_F(LiveEvents, TheShippedRulesAgreeWithTheBackEnd) {
    const Json& events = Settings::Get("backend")["events"];
    const auto numbers = [&](const char* event, const char* member) {
        return FromJson<std::vector<int>>(events[event][member]);
    };
    EXPECT_THAT(numbers("bunny-race", "goals"), testing::ElementsAre(BunnyRace::MaxScore));
    EXPECT_THAT(numbers("waters-path", "goals"), testing::ElementsAreArray(WatersPath::scoreRequiredToWin));
    EXPECT_THAT(numbers("waters-path", "seats"), testing::ElementsAreArray(WatersPath::playerCountPerStage));
    // Compares lengths only: there must be one reward entry for each goal, whatever the entries
    // hold.
    EXPECT_EQ(WatersPath::rewards().size(), numbers("waters-path", "goals").size());
    EXPECT_EQ(TeamFestivals::rules.targets, numbers("team-festivals", "goals"));
    EXPECT_EQ(TeamFestivals::chestRewards().size(), TeamFestivals::rules.targets.size());

    const Json& teams = Settings::Get("backend")["teams"];
    // The setting counts minutes and the client's rule milliseconds, so 10 minutes would have to
    // match 600,000.
    EXPECT_EQ(teams["lifeRequestCooldownMinutes"].AsInt() * 60'000, TeamsManager::rules.lifeRequestCooldown);
    EXPECT_EQ(teams["heldLivesLimit"].AsInt(), TeamsManager::rules.currentLifeAmountLimitForLifeRequest);
}

TEST_F(LiveEvents, Tournament) {
    ASSERT_TRUE(Finish(Tournaments::GetTournament()));
    EXPECT_EQ(Tournaments::state(), CanJoin);
    JoinScoreAndClaim<Tournaments>(Tournaments::curTournament, kFriday);
    EXPECT_EQ(Tournaments::state(), Disabled);
}

TEST_F(LiveEvents, BadgeRunClaimedAWeekLate) {
    ASSERT_TRUE(Finish(BadgeRun::Get()));
    EXPECT_EQ(BadgeRun::state(), Disabled);
    SetNow(kFriday);
    EXPECT_EQ(BadgeRun::state(), CanJoin);
    JoinScoreAndClaim<BadgeRun>(BadgeRun::curBadgeRun, "2026-03-13T09:00:00Z");
    // Claiming leads straight to a run that takes scores, although the test joins no second time.
    EXPECT_EQ(BadgeRun::state(), CanSetScore);
}

TEST_F(LiveEvents, WeeklyContest) {
    JoinScoreAndClaim<WeeklyContests>(WeeklyContests::curWeeklyContest, kNextMonday);
    ASSERT_EQ(WeeklyContests::state(), CanSetScore);
    // The 6 points of the claimed contest must not carry over into the one that follows it.
    EXPECT_EQ(WeeklyContests::curWeeklyContest()->Me()->Score(), 0);
}

TEST_F(LiveEvents, BunnyRaceWonAndThenRunOutOfTime) {
    ASSERT_TRUE(Finish(BunnyRace::GetBunnyRace()));
    ASSERT_EQ(BunnyRace::state(), RaceState::CanJoin);
    ASSERT_TRUE(Finish(BunnyRace::JoinBunnyRace()));
    // Checking for Active before every win proves that the race doesn't complete early: only the
    // win numbered MaxScore may move it to CanComplete.
    for (int i = 0; i < BunnyRace::MaxScore; ++i) {
        ASSERT_EQ(BunnyRace::state(), RaceState::Active);
        WinLevel();
        ASSERT_TRUE(Finish(BunnyRace::SetCurLevel()));
    }
    EXPECT_EQ(BunnyRace::state(), RaceState::CanComplete);
    EXPECT_FALSE(BunnyRace::ShouldCompleteWithNoRewards());
    ASSERT_TRUE(Finish(BunnyRace::Claim()));

    ASSERT_EQ(BunnyRace::state(), RaceState::CanJoin);
    ASSERT_TRUE(Finish(BunnyRace::JoinBunnyRace()));
    SetNow(kFriday);
    ASSERT_TRUE(Finish(BunnyRace::GetBunnyRace()));
    EXPECT_TRUE(BunnyRace::ShouldCompleteWithNoRewards());
    // A race lost to the clock still has to be claimed. That closes it, and the state becomes
    // Disabled instead of CanJoin.
    EXPECT_TRUE(Finish(BunnyRace::Claim()));
    EXPECT_EQ(BunnyRace::state(), RaceState::Disabled);
}

TEST_F(LiveEvents, WatersPathWonInEveryStageAndThenFailed) {
    SetNow(kFriday);
    ASSERT_TRUE(Finish(WatersPath::Get()));
    for (const int stage : {0, 1, 2}) {
        ASSERT_EQ(WatersPath::state(), RaceState::CanJoin);
        ASSERT_TRUE(Finish(WatersPath::Join(stage)));
        EXPECT_EQ(std::ssize(WatersPath::curWatersPath()->players), WatersPath::playerCountPerStage[stage]);
        for (int i = 0; i < WatersPath::scoreRequiredToWin[stage]; ++i) {
            ASSERT_EQ(WatersPath::state(), RaceState::Active);
            // Each round fails first and is then revived by Activate, so reaching the goal in
            // exactly scoreRequiredToWin rounds shows that a revived failure costs no progress.
            ASSERT_TRUE(Finish(WatersPath::Fail()));
            WinLevel();
            ASSERT_TRUE(Finish(WatersPath::Activate()));
            ASSERT_TRUE(Finish(WatersPath::SetLevel()));
        }
        EXPECT_EQ(WatersPath::completeType(), WatersPath::CompleteType::Won);
        ASSERT_TRUE(Finish(WatersPath::Claim()));
    }
    ASSERT_TRUE(Finish(WatersPath::Join(0)));
    // Without an Activate after it, the same call ends the attempt as Failed.
    ASSERT_TRUE(Finish(WatersPath::Fail()));
    EXPECT_EQ(WatersPath::state(), RaceState::CanComplete);
    EXPECT_EQ(WatersPath::completeType(), WatersPath::CompleteType::Failed);
    EXPECT_TRUE(Finish(WatersPath::Claim()));
}

TEST_F(LiveEvents, TeamFestival) {
    const std::string team = FoundTeam();
    ASSERT_TRUE(Finish(TeamFestivals::Get()));
    ASSERT_EQ(TeamFestivals::state(), CanJoin);
    ASSERT_TRUE(Finish(TeamFestivals::Join(team)));
    ASSERT_TRUE(Finish(TeamFestivals::Contribute(100)));
    EXPECT_EQ(TeamFestivals::state(), CanSetScore);
    EXPECT_TRUE(Finish(TeamFestivals::ClaimChest(0)));
    EXPECT_FALSE(Finish(TeamFestivals::ClaimChest(0)));
    // The 100 points reach the first target but not the second. Neither refused claim may log an
    // event, hence the single entry expected below.
    EXPECT_FALSE(Finish(TeamFestivals::ClaimChest(1)));
    EXPECT_THAT(AnalyticsEvents("c_TeamFestival_OpenChest"), testing::ElementsAre(R"({"tier":"0001"})"));

    ASSERT_TRUE(Finish(TeamFestivals::Contribute(400)));
    ASSERT_EQ(TeamFestivals::state(), CanClaim);
    EXPECT_THAT(TeamFestivals::curTeamFestival()->contributors.at(0).claimed_chests, testing::ElementsAre(0));
    // The total is now 500, and chest 2 opens while chest 1 is still unclaimed: the order is free,
    // and Complete succeeds with a chest left over.
    EXPECT_TRUE(Finish(TeamFestivals::ClaimChest(2)));
    ASSERT_TRUE(Finish(TeamFestivals::Complete()));
    EXPECT_EQ(TeamFestivals::state(), Disabled);
    // Fetching again shows that the completion holds on the back-end too, not just in the client's
    // memory.
    ASSERT_TRUE(Finish(TeamFestivals::Get()));
    EXPECT_EQ(TeamFestivals::state(), Disabled);

    SetNow(kNextMonday);
    ASSERT_TRUE(Finish(TeamFestivals::Get()));
    EXPECT_EQ(TeamFestivals::state(), CanJoin);
}

TEST_F(LiveEvents, DojoCup) {
    const std::string team = FoundTeam();
    SetNow(kFriday);
    ASSERT_TRUE(Finish(DojoCups::Get()));
    ASSERT_EQ(DojoCups::state(), CanJoin);
    ASSERT_TRUE(Finish(DojoCups::Join(team)));
    ASSERT_TRUE(Finish(DojoCups::Contribute(3)));
    EXPECT_EQ(DojoCups::state(), CanSetScore);
    const auto cup = DojoCups::curDojoCup();
    EXPECT_TRUE(cup->amIContributor());
    EXPECT_EQ(cup->myTeam->totalScore, 3);
    EXPECT_GE(cup->teams.size(), DojoCups::teamGoldRewards().size());

    SetNow(kNextMonday);
    ASSERT_EQ(DojoCups::state(), CanClaim);
    EXPECT_TRUE(Finish(DojoCups::Complete()));
    EXPECT_FALSE(Finish(DojoCups::Complete()));
    EXPECT_EQ(DojoCups::state(), Disabled);
}

}  // namespace

}  // namespace kio
