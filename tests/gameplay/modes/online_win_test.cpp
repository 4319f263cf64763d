// What a won level tells the events, against the real back-end.

#include "cloud/events/bunny_race.h"
#include "cloud/events/score_events.h"
#include "cloud/events/team_events.h"
#include "cloud/events/waters_path.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "events/home_button_counters.h"
#include "gameplay/modes/mode_test.h"
#include "support/backend_process.h"
#include "support/net/step_until.h"

namespace kio {
namespace {

/// A base, so that the server is up before the game starts.
struct WithBackend {
    // The server's date starts here; the test later moves it together with the client's own date.
    BackendProcess backend{{.now = "2026-03-11T10:00:00Z"}};
};

// Bases are constructed in the order they are listed, so WithBackend has to come before ModeTest:
// the constructor below passes on the backend's address, which needs a backend that already
// exists.
class OnlineWinTest : protected WithBackend, public ModeTest {
protected:
    /// Hard, so it counts twice; odd, so it has the event's tiles.
    static constexpr int kLevel = 75;

    OnlineWinTest() : ModeTest(backend.address()) {}

    void SetUp() override {
        WriteLevel(kLevel, {Flat(3, 1), Flat(3, 1)});
        WriteLevel("LevelsChallenge/level_challenge_2", {Flat(3, 1)});
        Play(GameMode::KioPairs, kLevel);
        user().didShowTeamsTutorial = true;
        Succeed(SocialManager::SetInitialSocialData("Ana", 3, "NZ"));
        Succeed(TeamsManager::Connect());
        Succeed(TeamsManager::CreateTeam("Koi Pond", "", 2, false, 21, kLevel));
        team = TeamsManager::CurrentTeamChatData()->teamID;
    }

    // Steps the game until the task is no longer pending and only then reads its result, so a
    // plain test body can wait for a request without being a coroutine itself.
    static void Succeed(const Task<bool>& request) {
        StepUntil([&] { return !request.pending(); });
        Check(request.result(), "a request failed");
    }

    // The level written in SetUp has two stages, so autoplay runs twice, with a pause for the
    // change of stage.
    void Win() { EXPECT_TRUE(Do("autoplay\nwait 1\nautoplay")["won"].AsBool()); }

    std::string team;
};

TEST_F(OnlineWinTest, AWinScoresInEveryEventThatRuns) {
    Succeed(Tournaments::JoinTournament());
    Succeed(WeeklyContests::Join());
    Succeed(BunnyRace::JoinBunnyRace());
    Succeed(TeamFestivals::Join(team));
    Play(GameMode::Normal, kLevel);
    Win();
    // One win of a hard level: the tournament books 3 doubled to 6 and the festival 1 doubled to
    // 2, while the weekly contest and the race count it as a single win.
    EXPECT_EQ(Tournaments::curTournament()->Me()->score, 3 * 2);
    EXPECT_EQ(WeeklyContests::curWeeklyContest()->Me()->score, 1);
    EXPECT_EQ(BunnyRace::curBunnyRace()->Me()->scoreOrig(), 1);
    EXPECT_EQ(TeamFestivals::curTeamFestival()->totalScore, 2);
    EXPECT_EQ(HomeButtonRewardCalculator_TeamFestivals::blossomsToAdd, 2);

    // Server and client keep separate dates, so both have to move to the same moment.
    backend.SetNow("2026-03-13T10:00:00Z");
    Services::timer->SetFetchedDate(DateTime(2026, 3, 13).AddHours(10));
    // Puts the player at kLevel again, so that the next win leads to kLevel + 1, the level the
    // path must then record.
    user().SetLevel(kLevel);
    Succeed(BadgeRun::Join());
    Succeed(WatersPath::Join(0));
    Succeed(DojoCups::Join(team));
    Play(GameMode::Normal, kLevel);
    // The path already reads as failed while the level is under way; the win turns it back to
    // Active.
    EXPECT_TRUE(WatersPath::isWatersPathFailed());
    Win();
    EXPECT_EQ(WatersPath::state(), RaceState::Active);
    EXPECT_EQ(WatersPath::curWatersPath()->Me()->curLevel, kLevel + 1);

    // A challenge counts five times, except in the weekly contest, and is no part of the race.
    Play(GameMode::ChallengeLevel, kLevel + 1);
    Win();
    EXPECT_EQ(WatersPath::state(), RaceState::Active);
    // The weekly contest has now seen three wins at one point each. The events joined after the
    // first win have seen two: the hard level for 2 and the challenge for 5.
    EXPECT_EQ(WeeklyContests::curWeeklyContest()->Me()->score, 3);
    EXPECT_EQ(BadgeRun::curBadgeRun()->Me()->score, 2 + 5);
    EXPECT_EQ(HomeButtonRewardCalculator_BadgeRun::badgeToAdd, 2 + 5);
    EXPECT_EQ(DojoCups::curDojoCup()->myTeam->totalScore, 2 + 5);
    EXPECT_EQ(HomeButtonRewardCalculator_DojoCup::beltsToAdd, 2 + 5);
}

}  // namespace
}  // namespace kio
